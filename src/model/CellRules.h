#pragma once
// What happens to a row of the channel table when an editor closes over one of its cells,
// and what an editor shows when it opens. Pure functions over the row's texts: the view
// only moves texts between its editors, the grid and these functions, then shows the
// messages they return, in order.
#include <cstdint>
#include <string>
#include <vector>

#include "model/FormTexts.h"

namespace mr {

// How the editor is being closed: by leaving the cell, or by the Enter key.
enum class CommitPath { kLeave, kEnter };

enum class CellMessage {
    kGlobalRange,       // outside 60..600 MHz
    kOutOfRange,        // outside the selected band
    kStepLeave,         // not a multiple of 6.25 or 5 kHz, editor closed by leaving the cell
    kStepEnter,         // the same, editor closed by Enter
    kEnterData,         // a non-digit typed on a frequency cell
    kDoubleClickTable,  // the Edit Channel command
};

enum class MessageIcon { kExclamation, kInformation };

// A message box's words, marked with the "Channel" context (shown with DisplayWord).
struct MessageSpec {
    const char* text;
    const char* caption;  // nullptr: the application name
    MessageIcon icon;
};
MessageSpec CellMessageSpec(CellMessage message);

// Frequencies any channel may hold, and the channel steps, in 10 Hz units.
inline constexpr std::uint32_t kGlobalLow = 6000000;    // 60 MHz
inline constexpr std::uint32_t kGlobalHigh = 60000000;  // 600 MHz
inline constexpr std::uint32_t kStep6k25 = 625;
inline constexpr std::uint32_t kStep5k = 500;

// Outcome of the frequency checks on a typed text.
struct FrequencyCheck {
    bool globalOk = false;
    bool bandOk = false;
    bool stepOk = false;
    std::string text;  // the checked value, truncated to 10 Hz, with five decimals
};
FrequencyCheck CheckFrequency(const std::string& typed, int bandIndex);

struct CommitResult {
    std::vector<CellMessage> messages;
    // Enter with a value outside the band: the editor stays open over the same cell,
    // emptied, and the row is not changed.
    bool keepEditorOpen = false;
};

// What a channel gets when its first frequency is entered: no signalling, busy lock off,
// high power, wide, in the scan list. Columns 1 and 2 are not touched.
void FillNewChannelDefaults(ChannelRow& row);

// Commits typed text into frequency column col (1 or 2) of row.
CommitResult CommitFrequency(ChannelRow& row, int col, const std::string& typed, int bandIndex, CommitPath path);

// The tone list's entry a text matches ignoring case, else "OFF": what the tone editor picks.
std::string ToneListValue(const std::string& typed);

// Value a tone editor commits into column 3 or 4: empty on a row without a frequency,
// else ToneListValue of the text.
std::string ToneCommitValue(const ChannelRow& row, const std::string& typed);

// Commits a flag list's text into column 5..8. Leaving the cell empties it on a row
// without a frequency; Enter leaves such a cell as it was.
void CommitFlag(ChannelRow& row, int col, const std::string& listText, CommitPath path);

// Item a list editor preselects for a cell's text: the first item that begins with the
// text ignoring case; item 0 when none does or the text is empty.
int PreloadIndex(const std::vector<std::string>& items, const std::string& cellText);

// What an editor holds when it opens. ch is the typed character, 0 for a mouse action,
// 13 for an Enter from the previous cell.
struct EditorOpening {
    std::string text;
    bool selectAll = false;  // otherwise the caret stands after the text
    bool alertEnterData = false;
};
EditorOpening OpenEditField(int ch, int col, const std::string& editorText, const std::string& cellText);
// For the tone combo box's edit field; the drop-down lists keep their preselected item.
EditorOpening OpenToneEditor(int ch, const std::string& editorText);

}  // namespace mr
