#pragma once
// The 16 channels as the channel-list files of CHIRP, the programmer every radio owner has:
// its generic comma-separated format, one row per channel in use. Both directions work on
// the channel table's texts, so the window exports what its table shows and imports into
// it, and the command-line tool does the same through the texts of an image.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/FormTexts.h"
#include "model/Message.h"

namespace mr {

using ChannelTable = std::array<ChannelRow, kChannelCount>;  // channel n at index n - 1

// The table's rows of an image (column 0 holds the channel number).
ChannelTable ChannelTableOf(const RadioImage& image);

// The header line CHIRP writes, in its order.
inline constexpr const char* kChirpColumns[] = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

// Reads a channel list file whole. A file larger than any channel list (4 MiB) is refused.
// On failure returns false with error naming the file and the reason.
bool LoadChirpCsvFile(const std::filesystem::path& path, std::string& text, Message& error);

// A channel the file cannot hold.
struct ChirpLeftOut {
    enum Why { kTransmitOnly, kRxTone, kTxTone, kOddFrequency } why = kTransmitOnly;
    int channel = 0;
    std::string tone;  // the tone cell's text, for kRxTone and kTxTone; the bytes, for kOddFrequency
};
// "channel N has ...: left out"
Message LeftOutMessage(const ChirpLeftOut& leftOut);

struct ChirpExport {
    std::string text;                   // UTF-8, no byte-order mark, CR LF line ends
    std::vector<ChirpLeftOut> leftOut;  // in channel order; a channel twice when both tones are odd
};
// Every channel with a receive frequency, in channel order. The tone fields are built from
// the tone each cell decodes to; a channel with a tone CHIRP's list does not hold (odd bytes
// read from a radio) is left out rather than written as something else.
ChirpExport ExportChirpCsv(const ChannelTable& table);
// The channels of an image as above; a channel whose frequency bytes hold a digit other than
// 0 to 9 is left out too, as its text stands for other bytes than its own.
ChirpExport ExportChirpCsv(const RadioImage& image);

// A row the radio cannot hold: "line N, COLUMN: reason", in the program's own words
// (ProblemText) or as a message to show in the interface language.
struct ChirpProblem {
    int line = 0;
    Message column;  // a CHIRP column as the file names it, or a column of the table
    Message reason;
};
Message ProblemMessage(const ChirpProblem& problem);
std::string ProblemText(const ChirpProblem& problem);

// What the import took without the file saying it (a value for a missing column or an
// empty field), or a column it did not read, with the lines of the rows taken that it
// concerns: "COLUMN: what (lines 2-4, 7)".
struct ChirpNote {
    Message column;
    Message text;
    std::vector<int> lines;  // ascending
};
Message NoteMessage(const ChirpNote& note);
std::string NoteText(const ChirpNote& note);

struct ChirpImport {
    Message fileError;                          // the file as a whole cannot be read; nothing else is set
    ChannelTable table;                         // the table after the import
    std::array<bool, kChannelCount> changed{};  // rows the import wrote (taken or cleared)
    int taken = 0;                              // rows taken from the file
    std::vector<ChirpProblem> problems;         // rows left out, in file order
    std::vector<ChirpNote> assumed;             // each assumption once, in the order first made
    std::vector<ChirpNote> ignored;             // each column not read that holds a value, in header order
};

// Reads CHIRP rows into a copy of table. Every value passes the checks of typing it into
// the table (the bands' ranges for bandIndex, the channel step, the tone list, exactly). A
// row with a problem, or naming a channel an earlier row names, is left out and its channel
// keeps what it had. With replace, the channels no row names are cleared. Busy-channel
// lockout, which the file does not hold, stays as it was; a new channel gets the table's
// default. Tones a row does not set are absent (""), as a loaded file shows them. A row that
// gives a channel exactly what it shows already leaves the channel unchanged (its bytes stay).
ChirpImport ImportChirpCsv(std::string_view text, const ChannelTable& table, int bandIndex, bool replace);

}  // namespace mr
