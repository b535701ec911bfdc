#include "PageDocument.h"

namespace mr::web {

void PageDocument::Display()
{
    for (int ch = 1; ch <= kChannels; ++ch)
        rows[static_cast<std::size_t>(ch - 1)] = ChannelRowTexts(image, ch);
    header = HeaderFromImage(image);
}

void PageDocument::Store()
{
    for (int ch = 1; ch <= kChannels; ++ch)
        StoreChannelRow(image, ch, rows[static_cast<std::size_t>(ch - 1)]);
    StoreHeader(image, header);
}

CellCommit CommitCell(PageDocument& document, int ch, int col, const std::string& text, bool enter)
{
    CellCommit commit;
    if (ch < 1 || ch > kChannels || col < kColRxFreq || col > kColScanAdd)
        return commit;
    ChannelRow& row = document.rows[static_cast<std::size_t>(ch - 1)];
    const CommitPath path = enter ? CommitPath::kEnter : CommitPath::kLeave;
    if (col == kColRxFreq || col == kColTxFreq) {
        ChannelRow changed = row;
        const CommitResult result = CommitFrequency(changed, col, text, document.header.bandIndex, path);
        commit.messages = result.messages;
        commit.keepEditorOpen = result.keepEditorOpen;
        if (!result.keepEditorOpen)
            row = changed;
    } else if (col == kColRxTone || col == kColTxTone) {
        row[static_cast<std::size_t>(col)] = ToneCommitValue(row, text);
    } else {
        CommitFlag(row, col, text, path);
    }
    return commit;
}

}  // namespace mr::web
