/*
 * Holds the image with its editable table and header, plus undo and redo stacks of whole
 * snapshots. An edit runs Record, the change, then Settle. Display reloads the working copy from
 * the image and forgets all history, while Store only writes the working copy back.
 */
#include "PageDocument.h"

namespace mr::web {

namespace {

// Undo steps kept; the oldest go first.
constexpr std::size_t kUndoSteps = 100;

bool Same(const PageSnapshot& a, const PageSnapshot& b)
{
    return a.image == b.image && a.rows == b.rows && a.header == b.header;
}

}  // namespace

PageSnapshot PageDocument::Snapshot() const
{
    return PageSnapshot{image, rows, header};
}

void PageDocument::Restore(const PageSnapshot& snapshot)
{
    image = snapshot.image;
    rows = snapshot.rows;
    header = snapshot.header;
}

void PageDocument::Record()
{
    m_undo.push_back(Snapshot());
    // Past 100 steps the oldest snapshot is erased from the front, so the 101st Record still
    // leaves 100.
    if (m_undo.size() > kUndoSteps)
        m_undo.erase(m_undo.begin());
}

void PageDocument::Settle()
{
    // A commit that changed nothing, such as retyping a cell's own value, removes its own step and
    // keeps redo intact; any real change makes the redo steps stale.
    if (!m_undo.empty() && Same(m_undo.back(), Snapshot()))
        m_undo.pop_back();
    else
        m_redo.clear();
}

bool PageDocument::Undo()
{
    if (m_undo.empty())
        return false;
    m_redo.push_back(Snapshot());
    Restore(m_undo.back());
    m_undo.pop_back();
    return true;
}

bool PageDocument::Redo()
{
    if (m_redo.empty())
        return false;
    m_undo.push_back(Snapshot());
    Restore(m_redo.back());
    m_redo.pop_back();
    return true;
}

void PageDocument::Display()
{
    m_undo.clear();
    m_redo.clear();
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
    // Out-of-range cells return an empty commit without recording a step.
    if (ch < 1 || ch > kChannels || col < kColRxFreq || col > kColScanAdd)
        return commit;
    document.Record();
    ChannelRow& row = document.rows[static_cast<std::size_t>(ch - 1)];
    const CommitPath path = enter ? CommitPath::kEnter : CommitPath::kLeave;
    if (col == kColRxFreq || col == kColTxFreq) {
        // The frequency is committed into a copy, and the row takes it only when the editor may
        // close; a rejected entry leaves the row as it was, and Settle then drops the step.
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
    document.Settle();
    return commit;
}

}  // namespace mr::web
