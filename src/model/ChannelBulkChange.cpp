/*
 * Works on a copy of the table. The column is checked first, then the value once with
 * CheckCellValue; on a refusal, error is set and the copy is returned as given, otherwise every
 * listed channel in use gets the same text.
 */
#include "model/ChannelBulkChange.h"

#include "model/CellValue.h"
#include "model/TrNoop.h"

namespace mr {

BulkChange SetColumnOfChannels(const ChannelTable& table, const std::vector<int>& channels, int column,
                               const std::string& value)
{
    BulkChange result;
    result.table = table;
    if (column < kColRxTone || column > kColScanAdd) {
        result.error = Message::Of(
            "Channel", MR_TR_NOOP("Channel", "only a tone or a list column can be set in several channels at once"));
        return result;
    }
    // The band index does not matter here, since frequency columns were refused above.
    const CellValue checked = CheckCellValue(column, value, 0);
    if (!checked.ok) {
        result.error = Message::Of("Channel", MR_TR_NOOP("Channel", "%1: %2"),
                                   {Message::Of("Channel", kColumnHeaders[column]), checked.reason});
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
        // Set only when the text differs, so a row that already held the value is not marked.
        result.changed[slot] = cell != checked.text;
        cell = checked.text;
    }
    return result;
}

}  // namespace mr
