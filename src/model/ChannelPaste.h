#pragma once
// Whole channels as text, to and from the clipboard or a file: tab-separated rows of the
// table's eight columns (what a spreadsheet copies and pastes), or CHIRP CSV. Pasted channels
// go into consecutive channels from a given one on, whatever channel numbers the text holds.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ChirpCsv.h"
#include "model/WordSpellings.h"

namespace mr {

// The channels (numbers 1 to 16, in the order given) as tab-separated text: a header row
// with the eight column titles, then one row per channel of its eight cells as the table
// shows them: titles and cell words as shown spells them (the table's own words where it
// does not). Lines end in LF.
std::string ChannelsAsText(const ChannelTable& table, const std::vector<int>& channels,
                           const WordSpellings& shown = {});

// The same channels as CHIRP CSV: the rows ExportChirpCsv writes for them (a channel
// without a receive frequency has none).
std::string ChannelsAsChirpCsv(const ChannelTable& table, const std::vector<int>& channels);

// Reads pasted channels into a copy of table, the first into firstChannel, the next into
// the channel after it, and so on. The text is either tab-separated rows of the eight
// columns, with or without the header row (a row of eight empty cells is an empty channel),
// or CHIRP CSV with its header (each row with a frequency is one channel; Location is not
// read). Every value passes CheckCellValue for the band of bandIndex, or the import's
// checks for CHIRP rows. In tab-separated rows the header's titles and the cells' words may
// also be any spelling in spellings (Latin letters in any case); they are taken as the
// table's own words, so the channels stored do not depend on the language of the text. A
// row that fails is left out, its channel keeps what it had, and
// problems says which row and why (line is the text's line, from 1). A text with more
// channels than fit from firstChannel to channel 16 is refused whole (fileError), as is a
// text that holds neither kind of rows.
ChirpImport PasteChannels(std::string_view text, const ChannelTable& table, int firstChannel, int bandIndex,
                          const WordSpellings& spellings = {});

// CHIRP CSV rows placed in order from firstChannel on, their Location ignored; otherwise as
// ImportChirpCsv without replace. Refused whole (fileError) when they run past channel 16.
ChirpImport PlaceChirpCsv(std::string_view text, const ChannelTable& table, int firstChannel, int bandIndex);

// The one value a text holds when it is a single cell (no tab, no line break inside, a
// trailing line break allowed), for pasting into the current cell; nothing otherwise.
std::optional<std::string> SingleClipboardValue(std::string_view text);

}  // namespace mr
