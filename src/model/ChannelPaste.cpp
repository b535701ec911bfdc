/*
 * Turns channel rows into clipboard text and back. Copying writes either tab-separated rows of the
 * eight cell columns under a header line, spelled through SpelledWord, or CHIRP CSV of the chosen
 * channels. Pasting looks at the first non-blank line: a tab sends the text to PasteTabSeparated,
 * which checks each cell with CheckCellValue; otherwise a CSV whose first non-comment record names
 * Location and Frequency goes to PlaceChirpCsv, which renumbers its rows from the target channel
 * before ImportChirpCsv. Both change a copy of the table and report problems by lines of the
 * pasted text.
 */
#include "model/ChannelPaste.h"

#include <algorithm>
#include <map>

#include "model/CellValue.h"
#include "model/CsvText.h"
#include "model/TrNoop.h"

namespace mr {
namespace {

constexpr int kCellColumns = kTableColumns - 1;  // the eight columns after the channel number

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// Each separator starts a new part, so "a\t\tb" gives three parts with an empty middle one, a
// trailing separator gives a last empty part, and empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// CHIRP files may hold comment lines: their first field starts with '#'.
bool IsComment(const CsvRecord& record)
{
    return !record.fields.empty() && !record.fields[0].empty() && record.fields[0][0] == '#';
}

bool IsChannel(int channel)
{
    return channel >= 1 && channel <= kChannelCount;
}

Message PasteText(const char* pattern, std::vector<Message> args = {})
{
    return Message::Of("Channel", pattern, std::move(args));
}

Message PastEndText(int count, int firstChannel)
{
    return PasteText(MR_TR_NOOP("Channel", "%1 channel(s) from channel %2 run past channel 16; none is placed"),
                     {std::to_string(count), std::to_string(firstChannel)});
}

// The eight cells of a pasted line, the channel-number column dropped when the line has it.
struct PastedLine {
    int line = 0;
    std::vector<std::string> cells;
};

bool IsHeader(const std::vector<std::string>& cells, const WordSpellings& spellings)
{
    // Each of the eight cells, mapped by OwnWord and then trimmed, must equal the header of column
    // k+1 exactly; the caller has made sure there are eight cells.
    for (int k = 0; k < kCellColumns; ++k)
        if (Trimmed(OwnWord(spellings, cells[static_cast<std::size_t>(k)])) != kColumnHeaders[k + 1])
            return false;
    return true;
}

ChirpImport PasteTabSeparated(std::string_view text, const ChannelTable& table, int firstChannel, int bandIndex,
                              const WordSpellings& spellings)
{
    ChirpImport result;
    result.table = table;
    std::vector<PastedLine> lines;
    const std::vector<std::string> rawLines = Split(text, '\n');
    for (std::size_t i = 0; i < rawLines.size(); ++i) {
        std::string line = rawLines[i];
        // The CR of CRLF text is dropped, so the last cell and the blank-line test read the same
        // as with LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A line of blanks holding tabs is kept as a row of empty cells, which then empties its
        // channel.
        if (Trimmed(line).empty() && line.find('\t') == std::string::npos)
            continue;  // a blank line, such as the one after the last row
        std::vector<std::string> cells = Split(line, '\t');
        // A copy that took the channel numbers along has them in front.
        if (cells.size() == kTableColumns)
            cells.erase(cells.begin());
        // Line numbers count from 1 in the given text, skipped lines included, so problems point
        // at the user's own line.
        lines.push_back({static_cast<int>(i) + 1, std::move(cells)});
    }
    if (!lines.empty() && lines.front().cells.size() == kCellColumns && IsHeader(lines.front().cells, spellings))
        lines.erase(lines.begin());
    if (lines.empty()) {
        result.fileError = PasteText(MR_TR_NOOP("Channel", "the text holds no channel rows"));
        return result;
    }
    const int count = static_cast<int>(lines.size());
    // The whole block must fit: e.g. 5 rows pasted at channel 13 would need channels 13 to 17, so
    // nothing is placed.
    if (!IsChannel(firstChannel) || firstChannel + count - 1 > kChannelCount) {
        result.fileError = PastEndText(count, firstChannel);
        return result;
    }

    for (int k = 0; k < count; ++k) {
        const PastedLine& pasted = lines[static_cast<std::size_t>(k)];
        const std::size_t slot = static_cast<std::size_t>(firstChannel + k - 1);
        // A row with the wrong cell count is reported, but the other rows are still placed.
        if (pasted.cells.size() != kCellColumns) {
            result.problems.push_back(
                {pasted.line, "",
                 PasteText(MR_TR_NOOP("Channel", "the row has %1 cells; a channel has the table's 8 columns"),
                           {std::to_string(pasted.cells.size())})});
            continue;
        }
        const auto cell = [&](int column) {
            return CheckCellValue(column, pasted.cells[static_cast<std::size_t>(column - 1)], bandIndex, spellings);
        };
        ChannelRow row;
        // The channel-number column keeps the target channel's own number.
        row[kColChannel] = table[slot][kColChannel];
        // A row without frequencies is an empty channel, whatever its other cells say, as
        // typing leaves them.
        const bool empty = cell(kColRxFreq).text.empty() && cell(kColTxFreq).text.empty() && cell(kColRxFreq).ok &&
                           cell(kColTxFreq).ok;
        bool ok = true;
        // Every column is checked even after a failure, so each bad cell gets its own problem; a
        // row with any problem leaves its channel as it was.
        for (int column = kColRxFreq; column <= kColScanAdd && !empty; ++column) {
            const CellValue value = cell(column);
            if (!value.ok) {
                ok = false;
                result.problems.push_back({pasted.line, Message::Of("Channel", kColumnHeaders[column]), value.reason});
            }
            row[static_cast<std::size_t>(column)] = value.text;
        }
        if (!ok)
            continue;
        result.table[slot] = row;
        result.changed[slot] = true;
        ++result.taken;
    }
    return result;
}

}  // namespace

std::string ChannelsAsText(const ChannelTable& table, const std::vector<int>& channels, const WordSpellings& shown)
{
    std::string text;
    // Each line joins the eight columns with tabs and ends in '\n'; the first line holds the
    // column headers.
    const auto line = [&text](auto cell) {
        for (int column = kColRxFreq; column <= kColScanAdd; ++column)
            text += std::string(column == kColRxFreq ? "" : "\t") + cell(column);
        text += '\n';
    };
    line([&shown](int column) { return SpelledWord(shown, kColumnHeaders[column]); });
    for (int channel : channels) {
        if (!IsChannel(channel))
            continue;
        const ChannelRow& row = table[static_cast<std::size_t>(channel - 1)];
        // Cell texts are spelled too, so list words appear as the language shows them; numbers
        // outside 1..16 are skipped, and a repeated channel is copied twice.
        line([&](int column) { return SpelledWord(shown, row[static_cast<std::size_t>(column)]); });
    }
    return text;
}

std::string ChannelsAsChirpCsv(const ChannelTable& table, const std::vector<int>& channels)
{
    // Channels not chosen stay default rows, so only the chosen ones carry data, each at its own
    // number.
    ChannelTable chosen;
    for (int channel : channels)
        if (IsChannel(channel))
            chosen[static_cast<std::size_t>(channel - 1)] = table[static_cast<std::size_t>(channel - 1)];
    return ExportChirpCsv(chosen).text;
}

ChirpImport PlaceChirpCsv(std::string_view text, const ChannelTable& table, int firstChannel, int bandIndex)
{
    const CsvParse parsed = ParseCsv(text);
    if (!parsed.error.empty())
        return ImportChirpCsv(text, table, bandIndex, false);  // which tells what is wrong
    // The rows are written out again with their channel numbers as Location, one record a
    // line; problems are then told by the lines of the text given.
    const CsvRecord* header = nullptr;
    std::map<std::string, std::size_t> columns;
    std::string placed;
    std::vector<int> lineOf = {0};  // line of the placed text -> line of the given text
    int next = firstChannel;
    for (const CsvRecord& record : parsed.records) {
        if (IsComment(record))
            continue;
        std::vector<std::string> fields = record.fields;
        // The first non-comment record is the header; its trimmed names map to field indexes, and
        // emplace keeps the first index of a repeated name.
        if (!header) {
            header = &record;
            for (std::size_t k = 0; k < fields.size(); ++k)
                columns.emplace(Trimmed(fields[k]), k);
        } else if (columns.count("Location") && columns.count("Frequency")) {
            const std::size_t location = columns.at("Location");
            const std::size_t frequency = columns.at("Frequency");
            // A record with a Frequency, or too short to hold that field, takes the next channel
            // number; one with an empty Frequency uses none. E.g. three such rows pasted at
            // channel 5 get Locations 5, 6 and 7, and next ends at 8.
            const bool channel = frequency < fields.size() ? !Trimmed(fields[frequency]).empty() : true;
            if (channel) {
                if (location < fields.size())
                    fields[location] = std::to_string(next);
                ++next;
            }
        }
        // The header is written out too, so lineOf, indexed by placed line from 1, gives each
        // placed line's record line in the given text.
        placed += CsvLine(fields);
        lineOf.push_back(record.line);
    }
    const int count = next - firstChannel;
    // The fit check needs both columns named; without them, the text goes on to ImportChirpCsv as
    // written out.
    if (header && columns.count("Location") && columns.count("Frequency") &&
        (!IsChannel(firstChannel) || firstChannel + count - 1 > kChannelCount)) {
        ChirpImport refused;
        refused.table = table;
        refused.fileError = PastEndText(count, firstChannel);
        return refused;
    }
    ChirpImport result = ImportChirpCsv(placed, table, bandIndex, false);
    // Lines outside the map, such as 0, are kept as they are.
    const auto given = [&lineOf](int& line) {
        if (line > 0 && line < static_cast<int>(lineOf.size()))
            line = lineOf[static_cast<std::size_t>(line)];
    };
    for (ChirpProblem& problem : result.problems)
        given(problem.line);
    for (std::vector<ChirpNote>* notes : {&result.assumed, &result.ignored})
        for (ChirpNote& note : *notes)
            std::for_each(note.lines.begin(), note.lines.end(), given);
    return result;
}

ChirpImport PasteChannels(std::string_view text, const ChannelTable& table, int firstChannel, int bandIndex,
                          const WordSpellings& spellings)
{
    // The first line is found after leading spaces, CRs and LFs; a tab anywhere in it means
    // tab-separated rows.
    const std::size_t start = text.find_first_not_of(" \r\n");
    const std::size_t end = text.find('\n', start == std::string_view::npos ? 0 : start);
    const std::string_view firstLine =
        start == std::string_view::npos ? std::string_view() : text.substr(start, end - start);
    if (firstLine.find('\t') != std::string_view::npos)
        return PasteTabSeparated(text, table, firstChannel, bandIndex, spellings);
    // CHIRP CSV: its header, after any comment lines, names Location and Frequency.
    const CsvParse parsed = ParseCsv(text);
    const auto header =
        std::find_if(parsed.records.begin(), parsed.records.end(), [](const CsvRecord& r) { return !IsComment(r); });
    // A CSV syntax error, text with only comment records, or a header missing either name ends in
    // the single file error below.
    if (parsed.error.empty() && header != parsed.records.end()) {
        const auto names = [&](const char* column) {
            return std::any_of(header->fields.begin(), header->fields.end(),
                               [column](const std::string& field) { return Trimmed(field) == column; });
        };
        if (names("Location") && names("Frequency"))
            return PlaceChirpCsv(text, table, firstChannel, bandIndex);
    }
    ChirpImport result;
    result.table = table;
    result.fileError = PasteText(MR_TR_NOOP(
        "Channel",
        "the text holds no channels: tab-separated rows of the table's 8 columns, or CHIRP CSV with its header"));
    return result;
}

std::optional<std::string> SingleClipboardValue(std::string_view text)
{
    // One trailing LF, CR or CRLF is allowed; any other tab, CR or LF means several cells, so no
    // single value is returned.
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    if (text.find_first_of("\t\r\n") != std::string_view::npos)
        return std::nullopt;
    return std::string(text);
}

}  // namespace mr
