#pragma once
// One value for a cell of the channel table that did not come from typing into the cell (a
// paste, a change of many channels at once), checked as strictly as the cell's own editor
// checks what is typed or picked, with the reason in words when it is refused.
#include <string>
#include <vector>

#include "model/FormTexts.h"
#include "model/Message.h"
#include "model/WordSpellings.h"

namespace mr {

struct CellValue {
    bool ok = false;
    std::string text;  // the cell's text for the value, in the table's own spelling
    Message reason;    // why the value is refused, when it is
};

// Columns 1 to 8 of the table. A frequency must be a number of MHz within 60 to 600 MHz and
// the band of bandIndex, on the 6.25 kHz or 5 kHz steps; "" is no frequency. A tone must
// be an entry of the tone list (any case); "" and "OFF" are no signalling. A flag must be
// one of its list's two items, or one of their spellings in spellings (the words as a language
// shows them; the value is then the item itself). Leading and trailing blanks are ignored.
CellValue CheckCellValue(int column, const std::string& text, int bandIndex, const WordSpellings& spellings = {});

// The items the list of a flag column (5 to 8) offers, in the list's order.
std::vector<std::string> FlagItems(int column);

}  // namespace mr
