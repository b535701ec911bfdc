#include "model/ChannelBulkChange.h"

#include "model/CellValue.h"

namespace mr {

BulkChange SetColumnOfChannels(const ChannelTable& table, const std::vector<int>& channels, int column,
                               const std::string& value)
{
    BulkChange result;
    result.table = table;
    if (column < kColRxTone || column > kColScanAdd) {
        result.error = "only a tone or a list column can be set in several channels at once";
        return result;
    }
    const CellValue checked = CheckCellValue(column, value, 0);
    if (!checked.ok) {
        result.error = std::string(kColumnHeaders[column]) + ": " + checked.reason;
        return result;
    }
    for (int channel : channels) {
        if (channel < 1 || channel > kChannelCount)
            continue;
        const std::size_t slot = static_cast<std::size_t>(channel - 1);
        ChannelRow& row = result.table[slot];
        if (row[kColRxFreq].empty() && row[kColTxFreq].empty())
            continue;
        std::string& cell = row[static_cast<std::size_t>(column)];
        result.changed[slot] = cell != checked.text;
        cell = checked.text;
    }
    return result;
}

}  // namespace mr
