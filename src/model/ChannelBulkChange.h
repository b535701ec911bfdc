#pragma once
// One column of several channels set to one value at once, as picking that value in the
// column's list of each channel's row would set it.
#include <array>
#include <string>
#include <vector>

#include "model/ChirpCsv.h"

namespace mr {

struct BulkChange {
    Message error;                              // the column or the value is refused; table unchanged
    ChannelTable table;                         // the table after the change
    std::array<bool, kChannelCount> changed{};  // rows whose cell changed
};

// column is a tone column (3, 4) or a flag column (5 to 8): frequencies are typed into one
// channel at a time and are refused here. value passes CheckCellValue. A channel without a
// frequency keeps its empty cells, as picking a value in its row leaves them.
BulkChange SetColumnOfChannels(const ChannelTable& table, const std::vector<int>& channels, int column,
                               const std::string& value);

}  // namespace mr
