#pragma once
// The page's one document: the image, and the form's working copy of it (the channel table's
// texts and the five header fields). As in the window, the table is shown from the image after
// a new image, an open and a completed read, and stored back into it when a file is saved and
// when a write starts.
#include <array>
#include <string>
#include <vector>

#include "model/CellRules.h"
#include "model/FormTexts.h"
#include "model/Message.h"
#include "model/RadioImage.h"

namespace mr::web {

inline constexpr int kChannels = kTableRows - 1;

// What one undo step brings back: the image with the form's working copy.
struct PageSnapshot {
    RadioImage image{};
    std::array<ChannelRow, kChannels> rows;
    HeaderFields header;
};

struct PageDocument {
    RadioImage image = NewDocumentImage();
    std::array<ChannelRow, kChannels> rows;
    HeaderFields header;

    PageDocument() { Display(); }
    // The table and the header from the image; the undo history starts afresh.
    void Display();
    // The table and the header into the image.
    void Store();

    // Every change is an undoable step: Record before changing; a change that turns out to
    // change nothing is dropped by Settle.
    void Record();
    void Settle();
    bool Undo();
    bool Redo();

private:
    PageSnapshot Snapshot() const;
    void Restore(const PageSnapshot& snapshot);
    std::vector<PageSnapshot> m_undo;
    std::vector<PageSnapshot> m_redo;
};

// What a cell's editor gives back when it closes.
struct CellCommit {
    std::vector<CellMessage> messages;
    bool keepEditorOpen = false;
};

// Commits text typed or picked into column col (1..8) of channel ch (1..16), with the cell
// rules of the window's editors; enter: closed by the Enter key, else by leaving the cell.
CellCommit CommitCell(PageDocument& document, int ch, int col, const std::string& text, bool enter);

}  // namespace mr::web
