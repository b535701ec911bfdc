/*
 * Converts the radio's channel table to and from CHIRP's CSV channel lists. Export maps each
 * channel's frequencies, tones, width, scan flag and power onto CHIRP's columns, choosing the
 * duplex and tone mode that state the channel exactly. It lists every channel it has to leave out,
 * with the reason. Import parses the CSV, finds the header and reads each data row through a
 * RowReader, which collects the row's problems and notes of values taken without the file giving
 * them. A row is stored into its channel only when no problem was raised, every value having
 * passed the checks a typed cell passes. The result carries the new table, which channels changed,
 * the problems, and notes grouped by column with their line numbers.
 */
#include "model/ChirpCsv.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include "model/CellRules.h"
#include "model/Codecs.h"
#include "model/CsvText.h"
#include "model/ImageLayout.h"
#include "model/SafeFile.h"
#include "model/ToneTable.h"
#include "model/TrNoop.h"

namespace mr {
namespace {

// Values a row takes for a column the file does not have.
constexpr double kDefaultToneHz = 88.5;
constexpr int kDefaultDcsCode = 23;
// The Offset taken when a repeater row has no Offset column.
constexpr std::uint64_t kDefaultOffsetHz = 600000;
constexpr const char* kDefaultCrossMode = "Tone->Tone";

// Export: a transmit frequency up to this far from the receive one is a repeater offset.
constexpr std::uint32_t kMaxOffsetUnits = 7000000;  // 70 MHz
// Table frequencies are whole 10 Hz units; Hz values are the units times this, and units are Hz
// divided by it.
constexpr std::uint64_t kHzPerUnit = 10;
constexpr const char* kHighPowerText = "5.0W";
constexpr const char* kLowPowerText = "1.0W";
// Import maps watts to the two levels with this: "5.0W" is high, while "2" and "1.0W" are low.
constexpr double kHighPowerWatts = 3.0;  // at least this much counts as high power

// Tones CHIRP's files take besides the 50 of the radio's list, in tenths of a hertz.
constexpr int kChirpExtraTenths[] = {560, 570, 580, 590, 600, 610, 620, 625, 630, 640};
constexpr int kMaxChirpDcsCode = 777;  // three octal digits

// snprintf cuts any result longer than 63 characters to fit the 64-byte buffer.
std::string Format(const char* format, auto... values)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

// Hz as MHz with six decimals: 146520000 gives "146.520000".
std::string HzText(std::uint64_t hz)
{
    return Format("%llu.%06llu", static_cast<unsigned long long>(hz / 1000000),
                  static_cast<unsigned long long>(hz % 1000000));
}

// Tenths of a hertz as text with one decimal: 885 gives "88.5".
std::string TenthsText(int tenths)
{
    return Format("%d.%d", tenths / 10, tenths % 10);
}

// Three digits with leading zeros: 23 gives "023".
std::string CodeText(int code)
{
    return Format("%03d", code);
}

// Strips only spaces and tabs from both ends; an all-blank field becomes empty.
std::string Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

// The empty string does not count as digits, so an empty field fails every check that uses this.
bool AllDigits(const std::string& s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// Lowers ASCII letters only; other bytes are kept as they are.
std::string Lowered(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

// Each row holds the cell texts ChannelRowTexts gives for that channel of the image.
ChannelTable ChannelTableOf(const RadioImage& image)
{
    ChannelTable table;
    for (int channel = 1; channel <= kChannelCount; ++channel)
        table[static_cast<std::size_t>(channel - 1)] = ChannelRowTexts(image, channel);
    return table;
}

bool LoadChirpCsvFile(const std::filesystem::path& path, std::string& text, Message& error)
{
    // A channel list is a few kilobytes; anything this large is not one. A pipe or a device
    // is refused unread: never a wait for a writer.
    constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
    // Reading one byte past the limit is enough to tell an oversized file from one exactly at the
    // limit, without reading all of it.
    if (!ReadRegularFile(path, kMaxBytes + 1, text, error))
        return false;
    if (text.size() > kMaxBytes) {
        error = Message::Of("File", MR_TR_NOOP("File", "文件“%1”太大，不是信道表。"), {path.string()});
        return false;
    }
    return true;
}

// ---- export ----

Message LeftOutMessage(const ChirpLeftOut& leftOut)
{
    const std::string channel = std::to_string(leftOut.channel);
    switch (leftOut.why) {
        case ChirpLeftOut::kRxTone:
            return Message::Of(
                "Csv", MR_TR_NOOP("Csv", "channel %1 has a receive tone (%2) a CHIRP file cannot hold: left out"),
                {channel, leftOut.tone});
        case ChirpLeftOut::kTxTone:
            return Message::Of(
                "Csv", MR_TR_NOOP("Csv", "channel %1 has a transmit tone (%2) a CHIRP file cannot hold: left out"),
                {channel, leftOut.tone});
        // For this case the tone field carries the frequency bytes in hex, as
        // ExportChirpCsv(image) fills it.
        case ChirpLeftOut::kOddFrequency:
            return Message::Of(
                "Csv", MR_TR_NOOP("Csv", "channel %1 has frequency bytes (%2) that are no decimal number: left out"),
                {channel, leftOut.tone});
        // Goes on to the transmit-only message after the switch.
        case ChirpLeftOut::kTransmitOnly:
            break;
    }
    return Message::Of("Csv", MR_TR_NOOP("Csv", "channel %1 has a transmit but no receive frequency: left out"),
                       {channel});
}

namespace {

// Whether a CHIRP file can state the tone. A CTCSS tone must sit at an index from 1 to kCtcssCount
// of the radio's list, or be one of kChirpExtraTenths. A DCS code counts when its decimal digits
// are all octal and it is at most 777: 23 passes, 28 does not.
bool ChirpHoldsTone(const ToneSignal& tone)
{
    switch (tone.kind) {
        case ToneSignal::kNone:
            return true;
        case ToneSignal::kCtcss: {
            const int index = ToneTable::Instance().FindNoCase(TenthsText(tone.tenths));
            return (index >= 1 && index <= kCtcssCount) ||
                   std::find(std::begin(kChirpExtraTenths), std::end(kChirpExtraTenths), tone.tenths) !=
                       std::end(kChirpExtraTenths);
        }
        case ToneSignal::kDcs: {
            const std::string digits = std::to_string(tone.code);
            return tone.code <= kMaxChirpDcsCode && digits.find_first_not_of("01234567") == std::string::npos;
        }
    }
    return false;
}

}  // namespace

ChirpExport ExportChirpCsv(const ChannelTable& table)
{
    ChirpExport result;
    // The header names the columns in kChirpColumns' order, which the fields of every row below
    // follow.
    result.text = CsvLine(std::vector<std::string>(std::begin(kChirpColumns), std::end(kChirpColumns)));
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const ChannelRow& row = table[static_cast<std::size_t>(channel - 1)];
        const std::uint32_t rx = TextToUnits(row[kColRxFreq]);
        const std::uint32_t tx = TextToUnits(row[kColTxFreq]);
        // A channel without a receive frequency writes no row. It is reported only when it still
        // has a transmit frequency, so an empty channel passes silently.
        if (rx == 0) {
            if (tx != 0)
                result.leftOut.push_back({ChirpLeftOut::kTransmitOnly, channel, {}});
            continue;
        }

        // The tones as the radio decodes them: the kind comes from the tone, never from
        // the cell's text read back as bytes (an odd CTCSS byte reads as a DCS code that way).
        const std::optional<ToneSignal> rxTone = ToneOfText(row[kColRxTone]);
        const std::optional<ToneSignal> txTone = ToneOfText(row[kColTxTone]);
        const bool rxOk = rxTone && ChirpHoldsTone(*rxTone);
        const bool txOk = txTone && ChirpHoldsTone(*txTone);
        // Both tones are checked before the row is skipped, so a channel with two tones CHIRP
        // cannot hold gets two entries.
        if (!rxOk)
            result.leftOut.push_back({ChirpLeftOut::kRxTone, channel, row[kColRxTone]});
        if (!txOk)
            result.leftOut.push_back({ChirpLeftOut::kTxTone, channel, row[kColTxTone]});
        if (!rxOk || !txOk)
            continue;
        const ToneSignal& rxSig = *rxTone;
        const ToneSignal& txSig = *txTone;

        std::string duplex;
        std::uint64_t offsetHz = 0;
        // A tx of 0 is receive-only (duplex off). A tx up to 70 MHz from rx is an offset: rx
        // 14550000 with tx 14490000 is 60000 units, written as duplex "-" with Offset 0.600000.
        // Farther apart, split writes the transmit frequency itself in Offset. Equal frequencies
        // leave duplex empty and Offset 0.000000.
        if (tx == 0) {
            duplex = "off";
        } else if (tx != rx) {
            const std::uint32_t distance = tx > rx ? tx - rx : rx - tx;
            if (distance <= kMaxOffsetUnits) {
                duplex = tx > rx ? "+" : "-";
                offsetHz = distance * kHzPerUnit;
            } else {
                duplex = "split";
                offsetHz = tx * kHzPerUnit;
            }
        }

        // The simplest tone mode that states both directions exactly.
        std::string mode;
        std::string crossMode = kDefaultCrossMode;
        // rToneFreq carries the transmit CTCSS and cToneFreq the receive one. A side without CTCSS
        // keeps 88.5 Hz (885 tenths), so neither field is left empty; the DCS fields likewise keep
        // 023.
        int rTone = static_cast<int>(kDefaultToneHz * 10);
        int cTone = rTone;
        int dcs = kDefaultDcsCode;
        int rxDcs = kDefaultDcsCode;
        if (txSig.kind == ToneSignal::kCtcss)
            rTone = txSig.tenths;
        if (rxSig.kind == ToneSignal::kCtcss)
            cTone = rxSig.tenths;
        if (txSig.kind == ToneSignal::kDcs)
            dcs = txSig.code;
        if (rxSig.kind == ToneSignal::kDcs)
            rxDcs = rxSig.code;
        const bool sameDcs =
            txSig.kind == ToneSignal::kDcs && rxSig.kind == ToneSignal::kDcs && txSig.code == rxSig.code;
        // Modes are tried in order. No tones gives an empty mode, and transmit CTCSS alone is
        // Tone. The same CTCSS both ways is TSQL, and the same DCS code both ways is DTCS,
        // whatever the polarities, which the polarity pair carries. Anything else is Cross, with
        // CrossMode "tx->rx" and an empty part for no tone: receive-only CTCSS gives "->Tone".
        if (txSig.kind == ToneSignal::kNone && rxSig.kind == ToneSignal::kNone) {
            mode = "";
        } else if (txSig.kind == ToneSignal::kCtcss && rxSig.kind == ToneSignal::kNone) {
            mode = "Tone";
        } else if (txSig.kind == ToneSignal::kCtcss && txSig == rxSig) {
            mode = "TSQL";
        } else if (sameDcs) {
            mode = "DTCS";
        } else {
            const auto part = [](const ToneSignal& s) {
                return s.kind == ToneSignal::kCtcss ? "Tone" : s.kind == ToneSignal::kDcs ? "DTCS" : "";
            };
            mode = "Cross";
            crossMode = std::string(part(txSig)) + "->" + part(rxSig);
        }
        // One letter per direction, transmit first: R only for an inverted DCS code, N otherwise.
        std::string polarity;
        polarity += txSig.kind == ToneSignal::kDcs && txSig.inverted ? 'R' : 'N';
        polarity += rxSig.kind == ToneSignal::kDcs && rxSig.inverted ? 'R' : 'N';

        // TStep is 6.25 only when rx is a multiple of kStep6k25 and not of kStep5k. Every other
        // frequency, a multiple of neither included, gets 5.00.
        const bool step5k = rx % kStep5k == 0 || rx % kStep6k25 != 0;
        result.text += CsvLine({
            std::to_string(channel),
            "",  // the radio stores no channel names
            HzText(rx * kHzPerUnit),
            duplex,
            HzText(offsetHz),
            mode,
            TenthsText(rTone),
            TenthsText(cTone),
            CodeText(dcs),
            polarity,
            CodeText(rxDcs),
            crossMode,
            row[kColWidth] == kWide ? "FM" : "NFM",
            step5k ? "5.00" : "6.25",
            row[kColScanAdd] == kYes ? "" : "S",
            row[kColPower] == kHigh ? kHighPowerText : kLowPowerText,
            "",
            "",
            "",
            "",
            "",
        });
    }
    return result;
}

ChirpExport ExportChirpCsv(const RadioImage& image)
{
    ChannelTable table = ChannelTableOf(image);
    std::vector<ChirpLeftOut> odd;
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const std::uint8_t* record = image.data() + ChannelOffset(channel);
        const std::uint8_t* rx = record + kRecRxFreq;
        const std::uint8_t* tx = record + kRecTxFreq;
        // A channel passes when both frequency fields are decimal. Otherwise the bytes of both
        // fields are listed as two-digit hex, separated by spaces.
        if (FrequencyDecimal(rx) && FrequencyDecimal(tx))
            continue;
        std::string bytes;
        for (const std::uint8_t* field : {rx, tx})
            for (std::size_t i = 0; i < kFreqLength; ++i)
                bytes += Format(bytes.empty() ? "%02X" : " %02X", field[i]);
        odd.push_back({ChirpLeftOut::kOddFrequency, channel, bytes});
        // Its frequency cells are cleared so that the table export below does not write a row for
        // it.
        ChannelRow& row = table[static_cast<std::size_t>(channel - 1)];
        row[kColRxFreq].clear();
        row[kColTxFreq].clear();
    }
    ChirpExport result = ExportChirpCsv(table);
    result.leftOut.insert(result.leftOut.end(), odd.begin(), odd.end());
    // A stable sort by channel: the odd-frequency entries, appended last, move into channel order,
    // while the receive-then-transmit order within a channel stays.
    std::stable_sort(result.leftOut.begin(), result.leftOut.end(),
                     [](const ChirpLeftOut& a, const ChirpLeftOut& b) { return a.channel < b.channel; });
    return result;
}

// ---- import ----

namespace {

// A text of the CSV import's, with its values.
Message Csv(const char* pattern, std::vector<Message> args = {})
{
    return Message::Of("Csv", pattern, std::move(args));
}

}  // namespace

Message ProblemMessage(const ChirpProblem& problem)
{
    return Csv(MR_TR_NOOP("Csv", "line %1, %2: %3"), {std::to_string(problem.line), problem.column, problem.reason});
}

std::string ProblemText(const ChirpProblem& problem)
{
    return CanonicalText(ProblemMessage(problem));
}

Message NoteMessage(const ChirpNote& note)
{
    // Runs of consecutive lines as ranges: "lines 2-4, 7".
    std::string lines;
    // Each pass takes one run: end moves on while the next line is one more than the last, and a
    // run of one line is written without a dash.
    for (std::size_t i = 0; i < note.lines.size();) {
        std::size_t end = i;
        while (end + 1 < note.lines.size() && note.lines[end + 1] == note.lines[end] + 1)
            ++end;
        lines += (lines.empty() ? "" : ", ") + std::to_string(note.lines[i]);
        if (end > i)
            lines += "-" + std::to_string(note.lines[end]);
        i = end + 1;
    }
    // The singular form is used only when the note has exactly one line.
    return note.lines.size() == 1 ? Csv(MR_TR_NOOP("Csv", "%1: %2 (line %3)"), {note.column, note.text, lines})
                                  : Csv(MR_TR_NOOP("Csv", "%1: %2 (lines %3)"), {note.column, note.text, lines});
}

std::string NoteText(const ChirpNote& note)
{
    return CanonicalText(NoteMessage(note));
}

namespace {

// The columns the import reads; any other column is reported when it holds a value.
constexpr const char* kReadColumns[] = {"Location",  "Frequency", "Duplex",   "Offset",       "Tone",
                                        "rToneFreq", "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode",
                                        "CrossMode", "Mode",      "Skip",     "Power"};

// Why a column of CHIRP's is not read.
Message IgnoredReason(const std::string& column)
{
    // Known CHIRP columns get a specific reason; any other name gets the general one.
    if (column == "Name")
        return Csv(MR_TR_NOOP("Csv", "not imported, the radio stores no channel names"));
    if (column == "Comment")
        return Csv(MR_TR_NOOP("Csv", "not imported, the radio stores no comments"));
    if (column == "TStep")
        return Csv(MR_TR_NOOP("Csv", "not imported, the radio takes the channel step from the frequency"));
    if (column == "URCALL" || column == "RPT1CALL" || column == "RPT2CALL" || column == "DVCODE")
        return Csv(MR_TR_NOOP("Csv", "not imported, the radio has no digital voice"));
    return Csv(MR_TR_NOOP("Csv", "not imported, the radio has no such setting"));
}

// What the import took for a column the file does not have.
Message NoColumn(const Message& what)
{
    return Csv(MR_TR_NOOP("Csv", "no such column; %1"), {what});
}
// Only the untranslated pattern is kept here; it is wrapped into a message where the busy-lock
// note is made.
const char* const kBusyLockLabel = MR_TR_NOOP("Csv", "busy-channel lockout");

// A frequency as CHIRP writes and reads it: MHz with up to six decimals, or with a " MHz"
// or " kHz" unit. Returns false for anything else.
bool ParseFrequencyHz(const std::string& field, std::uint64_t& hz)
{
    std::string text = Trim(field);
    // An empty field is 0 Hz and valid: a row without a frequency.
    if (text.empty()) {
        hz = 0;
        return true;
    }
    std::uint64_t scale = 1000000;
    // A " MHz" suffix is dropped and the number read as MHz below. A " kHz" value must be whole
    // digits, at most nine, so "12.5 kHz" fails.
    if (text.size() > 4 && text.compare(text.size() - 4, 4, " MHz") == 0) {
        text = Trim(text.substr(0, text.size() - 4));
    } else if (text.size() > 4 && text.compare(text.size() - 4, 4, " kHz") == 0) {
        text = Trim(text.substr(0, text.size() - 4));
        scale = 1000;
        if (!AllDigits(text) || text.size() > 9)
            return false;
        hz = std::stoull(text) * scale;
        return true;
    }
    const auto dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
    // ".5" is read as "0.5".
    if (whole.empty() && dot != std::string::npos)
        whole = "0";
    // At most six digits on each side of the dot, which also keeps stoull in range. "146.52" pads
    // its fraction to "520000", giving 146520000 Hz; a seventh decimal fails rather than being
    // rounded.
    if (!AllDigits(whole) || whole.size() > 6 || fraction.size() > 6 || (!fraction.empty() && !AllDigits(fraction)))
        return false;
    fraction.resize(6, '0');
    hz = std::stoull(whole) * scale + std::stoull(fraction);
    return true;
}

bool ParseNumber(const std::string& field, double& value)
{
    const std::string text = Trim(field);
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtod must consume the whole trimmed text: "5x" fails because end stops at the x.
    value = std::strtod(text.c_str(), &end);
    return end && *end == '\0';
}

bool ParseWhole(const std::string& field, int& value)
{
    std::string text = Trim(field);
    // An optional leading '+' is allowed, but a '-' fails the digit check, so negative numbers are
    // refused. The nine-digit limit keeps stoi within int range.
    if (!text.empty() && text[0] == '+')
        text.erase(0, 1);
    if (!AllDigits(text) || text.size() > 9)
        return false;
    value = std::stoi(text);
    return true;
}

// One data row being read: its fields by column name, the problems found so far and what
// was taken without the file saying it.
class RowReader {
public:
    // Holds references to the record, the column map and the import's problem list, so it must not
    // outlive them; each data row gets its own reader.
    RowReader(const CsvRecord& record, const std::map<std::string, std::size_t>& columns,
              std::vector<ChirpProblem>& problems)
        : m_record(record), m_columns(columns), m_problems(problems)
    {
    }

    bool Has(const std::string& column) const { return m_columns.count(column) != 0; }
    // The field of column, or fallback when the file has no such column.
    std::string Get(const std::string& column, const std::string& fallback = "") const
    {
        const auto it = m_columns.find(column);
        return it == m_columns.end() ? fallback : m_record.fields[it->second];
    }
    // The field of column; when the file has no such column, fallback, noted as assumed.
    std::string GetOrAssume(const std::string& column, const std::string& fallback, const Message& what)
    {
        if (Has(column))
            return m_record.fields[m_columns.at(column)];
        Assume(column, NoColumn(what));
        return fallback;
    }
    void Assume(const Message& column, const Message& what) { m_assumed.push_back({column, what}); }
    const std::vector<std::pair<Message, Message>>& Assumed() const { return m_assumed; }

    void Problem(const std::string& column, const Message& reason)
    {
        // A field both directions use is reported once.
        const ChirpProblem problem{m_record.line, column, reason};
        // m_bBad makes sure the list's last problem is this row's own, so the comparison never
        // looks at another row's problem. TSQL reads cToneFreq for both directions, and a bad
        // value there is listed once.
        if (!m_bBad || m_problems.back().column != column || m_problems.back().reason != reason)
            m_problems.push_back(problem);
        m_bBad = true;
    }
    bool Bad() const { return m_bBad; }

private:
    const CsvRecord& m_record;
    // Header name to field index; the first column of a name wins.
    const std::map<std::string, std::size_t>& m_columns;
    std::vector<ChirpProblem>& m_problems;
    std::vector<std::pair<Message, Message>> m_assumed;  // column, what
    bool m_bBad = false;
};

// Adds line to the note of column and text, made at the end of notes when new.
void AddNote(std::vector<ChirpNote>& notes, const Message& column, const Message& text, int line)
{
    // Notes are matched on column and text. A line already last in the note is not added again,
    // since one row may assume the same thing more than once.
    auto it = std::find_if(notes.begin(), notes.end(),
                           [&](const ChirpNote& note) { return note.column == column && note.text == text; });
    if (it == notes.end())
        it = notes.insert(notes.end(), ChirpNote{column, text, {}});
    if (it->lines.empty() || it->lines.back() != line)
        it->lines.push_back(line);
}

// The table's text for a frequency, after the checks a typed frequency passes.
std::optional<std::string> ChannelFrequency(RowReader& row, const std::string& column, std::uint64_t hz, int bandIndex)
{
    const std::string shown = HzText(hz);
    const std::uint64_t units = hz / kHzPerUnit;
    // The wide range is checked first, so a value far outside it gets that message rather than a
    // band one.
    if (units < kGlobalLow || units > kGlobalHigh) {
        row.Problem(column, Csv(MR_TR_NOOP("Csv", "%1 MHz is outside 60 to 600 MHz"), {shown}));
        return std::nullopt;
    }
    // CheckFrequency gets the units as MHz with five decimals, the way a typed cell is written:
    // 44600625 units become "446.00625".
    const FrequencyCheck check = CheckFrequency(Format("%llu.%05llu", static_cast<unsigned long long>(units / 100000),
                                                       static_cast<unsigned long long>(units % 100000)),
                                                bandIndex);
    if (!check.bandOk) {
        const Message band =
            bandIndex >= 0 && bandIndex < kBandCount ? Message(kBandItems[bandIndex]) : Csv(MR_TR_NOOP("Csv", "none"));
        row.Problem(column, Csv(MR_TR_NOOP("Csv", "%1 MHz is outside the band %2"), {shown, band}));
        return std::nullopt;
    }
    // Hz were cut to 10 Hz units above, so a remainder is refused here rather than rounded:
    // 146520005 Hz fails.
    if (!check.stepOk || hz % kHzPerUnit != 0) {
        row.Problem(column, Csv(MR_TR_NOOP("Csv", "%1 MHz is not a multiple of 6.25 kHz or 5 kHz"), {shown}));
        return std::nullopt;
    }
    // The text CheckFrequency gives, so imported cells are written as typed ones are.
    return check.text;
}

// The tone list's entry for a CTCSS tone given in hertz. The value must be the entry's
// exactly ("67", "67.0" and "67.00" are 67.0 Hz; 66.96 and 67.05 are no tone of the list),
// as the table's list takes only its own entries.
std::optional<std::string> CtcssEntry(RowReader& row, const std::string& column, const std::string& field)
{
    const std::string text = Trim(field);
    const auto dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
    // Up to four whole digits, digits only. An empty field or ".5" fails here because the whole
    // part is empty.
    if (!AllDigits(whole) || whole.size() > 4 || (dot != std::string::npos && !AllDigits(fraction))) {
        row.Problem(column, Csv(MR_TR_NOOP("Csv", "\"%1\" is not a tone frequency"), {field}));
        return std::nullopt;
    }
    // "67.00" counts as whole tenths because every digit after the first decimal is zero, and it
    // becomes 670 tenths, "67.0". "66.96" does not count and fails without a lookup (index -1).
    // Only the first decimal digit is used.
    const bool wholeTenths = fraction.size() <= 1 || fraction.find_first_not_of('0', 1) == std::string::npos;
    const int index = wholeTenths ? ToneTable::Instance().FindNoCase(
                                        TenthsText(std::stoi(whole) * 10 + (fraction.empty() ? 0 : fraction[0] - '0')))
                                  : -1;
    if (index < 1 || index > kCtcssCount) {
        row.Problem(column, Csv(MR_TR_NOOP("Csv", "%1 Hz is not in the radio's tone list"), {text}));
        return std::nullopt;
    }
    return ToneTable::Instance().At(index);
}

// The tone list's entry for a DCS code with its polarity letter (N normal, R reversed).
std::optional<std::string> DcsEntry(RowReader& row, const std::string& column, const std::string& field, char polarity)
{
    int code = 0;
    if (!ParseWhole(field, code) || code > kMaxChirpDcsCode) {
        row.Problem(column, Csv(MR_TR_NOOP("Csv", "\"%1\" is not a DCS code"), {field}));
        return std::nullopt;
    }
    const std::string text = "D" + CodeText(code) + (polarity == 'R' ? "I" : "N");
    const int index = ToneTable::Instance().FindNoCase(text);
    if (index < 0) {
        row.Problem(column, Csv(MR_TR_NOOP("Csv", "DCS code %1 is not in the radio's tone list"), {CodeText(code)}));
        return std::nullopt;
    }
    return ToneTable::Instance().At(index);
}

// No signalling is an empty cell, as a loaded file shows it.
struct Tones {
    std::string rx;
    std::string tx;
};

// Receive and transmit signalling from Tone and the columns its mode uses.
std::optional<Tones> ReadTones(RowReader& row)
{
    // A file without a Tone column has no signalling either way, and that is noted as assumed.
    const std::string toneMode = Trim(row.GetOrAssume("Tone", "", Csv(MR_TR_NOOP("Csv", "no signalling"))));
    // A file with only one of the two tone columns means the same tone for both.
    const auto toneField = [&row](const std::string& column, const std::string& other) {
        if (row.Has(column) || !row.Has(other))
            return row.GetOrAssume(
                column, TenthsText(static_cast<int>(kDefaultToneHz * 10)),
                Csv(MR_TR_NOOP("Csv", "%1 Hz"), {TenthsText(static_cast<int>(kDefaultToneHz * 10))}));
        row.Assume(column, NoColumn(Csv(MR_TR_NOOP("Csv", "%1's tone"), {other})));
        return row.Get(other);
    };
    const auto dcsField = [&row](const std::string& column) {
        return row.GetOrAssume(column, CodeText(kDefaultDcsCode),
                               Csv(MR_TR_NOOP("Csv", "DCS code %1"), {CodeText(kDefaultDcsCode)}));
    };

    std::string txKind, rxKind;
    // The defaults here are transmit CTCSS from rToneFreq and receive DCS from DtcsCode. TSQL
    // moves transmit to cToneFreq, so both directions read one field, and Cross moves receive DCS
    // to RxDtcsCode.
    std::string txToneColumn = "rToneFreq", rxDcsColumn = "DtcsCode";
    if (toneMode == "Tone") {
        txKind = "Tone";
    } else if (toneMode == "TSQL") {
        txKind = rxKind = "Tone";
        txToneColumn = "cToneFreq";
    } else if (toneMode == "DTCS") {
        txKind = rxKind = "DTCS";
    } else if (toneMode == "Cross") {
        // CrossMode is split at "->" into transmit and receive parts, each empty, Tone or DTCS.
        // "->" alone, with no tone either way, is refused.
        const std::string cross = Trim(row.GetOrAssume("CrossMode", kDefaultCrossMode, kDefaultCrossMode));
        const auto arrow = cross.find("->");
        if (arrow != std::string::npos) {
            txKind = cross.substr(0, arrow);
            rxKind = cross.substr(arrow + 2);
        }
        const auto known = [](const std::string& k) { return k.empty() || k == "Tone" || k == "DTCS"; };
        if (arrow == std::string::npos || !known(txKind) || !known(rxKind) || (txKind.empty() && rxKind.empty())) {
            row.Problem("CrossMode", Csv(MR_TR_NOOP("Csv", "unknown cross mode \"%1\""), {cross}));
            return std::nullopt;
        }
        rxDcsColumn = "RxDtcsCode";
    } else if (toneMode.empty()) {
        // no signalling either way
    } else if (toneMode == "TSQL-R" || toneMode == "DTCS-R") {
        // TSQL-R and DTCS-R get their own message, and any other word is unknown; mode names must
        // match exactly, case included.
        row.Problem("Tone", Csv(MR_TR_NOOP("Csv", "the radio has no reverse tone squelch (%1)"), {toneMode}));
        return std::nullopt;
    } else {
        row.Problem("Tone", Csv(MR_TR_NOOP("Csv", "unknown tone mode \"%1\""), {toneMode}));
        return std::nullopt;
    }

    std::string polarity = "NN";
    // The polarity pair is read only when a DCS code is used. It must be exactly two letters, each
    // N or R, transmit first.
    if (txKind == "DTCS" || rxKind == "DTCS") {
        polarity = row.GetOrAssume("DtcsPolarity", "NN", "NN");
        const auto letter = [](char c) { return c == 'N' || c == 'R'; };
        if (polarity.size() != 2 || !letter(polarity[0]) || !letter(polarity[1])) {
            row.Problem("DtcsPolarity",
                        Csv(MR_TR_NOOP("Csv", "\"%1\" is not a polarity pair (NN, NR, RN or RR)"), {polarity}));
            return std::nullopt;
        }
    }

    Tones tones;
    bool ok = true;
    // take records a failed lookup instead of returning, so both directions are checked and each
    // problem is reported.
    const auto take = [&](std::optional<std::string> entry, std::string& into) {
        if (entry)
            into = *entry;
        else
            ok = false;
    };
    // For TSQL the transmit field is cToneFreq, so its fallback partner is rToneFreq, and the
    // other way round.
    const auto otherTone = [](const std::string& column) { return column == "rToneFreq" ? "cToneFreq" : "rToneFreq"; };
    if (txKind == "Tone")
        take(CtcssEntry(row, txToneColumn, toneField(txToneColumn, otherTone(txToneColumn))), tones.tx);
    else if (txKind == "DTCS")
        take(DcsEntry(row, "DtcsCode", dcsField("DtcsCode"), polarity[0]), tones.tx);
    if (rxKind == "Tone")
        take(CtcssEntry(row, "cToneFreq", toneField("cToneFreq", "rToneFreq")), tones.rx);
    else if (rxKind == "DTCS")
        take(DcsEntry(row, rxDcsColumn, dcsField(rxDcsColumn), polarity[1]), tones.rx);
    if (!ok)
        return std::nullopt;
    return tones;
}

// Power column: watts as CHIRP writes them ("5.0W", "50W", "2"), or the words High and Low.
// Without a value the channel keeps its power, and a new channel gets newPower.
std::optional<std::string> ReadPower(RowReader& row, const std::string& current, const std::string& newPower)
{
    const std::string field = Trim(row.Get("Power"));
    // With no value, a channel whose power cell is empty (a new one) gets newPower, and one that
    // has a power keeps it. Either way a note says which, and whether the column was empty or
    // missing.
    if (field.empty()) {
        const auto why = [&row](const Message& what) {
            return row.Has("Power") ? Csv(MR_TR_NOOP("Csv", "empty; %1"), {what}) : NoColumn(what);
        };
        if (current.empty()) {
            row.Assume("Power", why(newPower == kHigh ? Csv(MR_TR_NOOP("Csv", "a new channel gets high power"))
                                                      : Csv(MR_TR_NOOP("Csv", "a new channel gets low power"))));
            return newPower;
        }
        row.Assume("Power", why(Csv(MR_TR_NOOP("Csv", "the channel keeps its power"))));
        return current;
    }
    // High and Low are taken in any case. Otherwise the value is a number of watts with an
    // optional W or w: "5.0W" and "50W" are high, while "2" and "1.0W" are low.
    const std::string word = Lowered(field);
    if (word == "high")
        return std::string(kHigh);
    if (word == "low")
        return std::string(kLow);
    std::string number = field;
    if (number.back() == 'W' || number.back() == 'w')
        number = Trim(number.substr(0, number.size() - 1));
    double watts = 0;
    // Only digits and dots may remain, which rules out signs, exponents and inner spaces before
    // strtod reads the number.
    if (number.empty() || number.find_first_not_of("0123456789.") != std::string::npos || !ParseNumber(number, watts)) {
        row.Problem("Power", Csv(MR_TR_NOOP("Csv", "\"%1\" is not a power level"), {field}));
        return std::nullopt;
    }
    return std::string(watts >= kHighPowerWatts ? kHigh : kLow);
}

}  // namespace

ChirpImport ImportChirpCsv(std::string_view text, const ChannelTable& table, int bandIndex, bool replace)
{
    ChirpImport result;
    // Starts from a copy, so every channel not taken keeps its row unless replace clears it below.
    result.table = table;
    const CsvParse parsed = ParseCsv(text);
    if (!parsed.error.empty()) {
        // A CSV syntax error refuses the whole file, with the parser's line.
        result.fileError = Csv(MR_TR_NOOP("Csv", "line %1: %2"), {std::to_string(parsed.errorLine), parsed.error});
        return result;
    }

    // Lines whose first field starts with '#' are comments.
    std::vector<const CsvRecord*> records;
    // Records with no fields or an empty first field are kept; only a first field starting with
    // '#' marks a comment.
    for (const CsvRecord& record : parsed.records)
        if (record.fields.empty() || record.fields[0].empty() || record.fields[0][0] != '#')
            records.push_back(&record);
    if (records.empty()) {
        result.fileError = Csv(MR_TR_NOOP("Csv", "the file has no header line"));
        return result;
    }
    // The first record that is not a comment is the header; all later ones are data rows.
    const CsvRecord& header = *records.front();
    std::map<std::string, std::size_t> columns;
    // emplace keeps the first index of a repeated name, so a second column of that name is never
    // read.
    for (std::size_t k = 0; k < header.fields.size(); ++k)
        columns.emplace(Trim(header.fields[k]), k);
    for (const char* required : {"Location", "Frequency"}) {
        if (!columns.count(required)) {
            result.fileError =
                Csv(MR_TR_NOOP("Csv", "line %1: the header has no %2 column"), {std::to_string(header.line), required});
            return result;
        }
    }
    // Columns not read: CHIRP's that the radio has no place for, others, and a second column
    // of a name already given. Each gets its note, in the header's order; a note is kept
    // when a row taken holds a value in its column.
    std::vector<std::size_t> ignoredColumns;
    // result.ignored and ignoredColumns are filled side by side, so index i of each refers to the
    // same column. The data-row loop relies on this until the unused notes are erased after it.
    for (std::size_t k = 0; k < header.fields.size(); ++k) {
        const std::string name = Trim(header.fields[k]);
        const Message label =
            name.empty() ? Csv(MR_TR_NOOP("Csv", "column %1"), {std::to_string(k + 1)}) : Message(name);
        // An empty header name is labelled by its position from 1: the third column is "column 3".
        if (columns.at(name) != k)
            result.ignored.push_back(
                {label, Csv(MR_TR_NOOP("Csv", "not imported, the column is named a second time")), {}});
        else if (std::find(std::begin(kReadColumns), std::end(kReadColumns), name) == std::end(kReadColumns))
            result.ignored.push_back({label, IgnoredReason(name), {}});
        else
            continue;
        ignoredColumns.push_back(k);
    }

    // named marks the channels the file speaks for, so replace leaves them; firstLine detects a
    // second row for a channel.
    std::array<bool, kChannelCount> named{};
    std::array<int, kChannelCount> firstLine{};  // the line of the first row naming each channel
    // The values a new channel takes, used for power and busy-channel lockout.
    ChannelRow defaults;
    FillNewChannelDefaults(defaults);
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = *records[r];
        RowReader row(record, columns, result.problems);
        int channel = 0;
        // A short row is refused, naming its first missing column. When its Location reads as a
        // channel, it still marks that channel as named and given, so replace keeps the channel
        // and a later row for it counts as a repeat.
        if (record.fields.size() < header.fields.size()) {
            row.Problem(header.fields[record.fields.size()],
                        Csv(MR_TR_NOOP("Csv", "missing: the row has %1 fields, the header %2"),
                            {std::to_string(record.fields.size()), std::to_string(header.fields.size())}));
            const std::size_t at = columns.at("Location");
            if (at < record.fields.size() && ParseWhole(record.fields[at], channel) && channel >= 1 &&
                channel <= kChannelCount) {
                const std::size_t slot = static_cast<std::size_t>(channel - 1);
                named[slot] = true;
                if (firstLine[slot] == 0)
                    firstLine[slot] = record.line;
            }
            continue;
        }

        const std::string location = row.Get("Location");
        if (!ParseWhole(location, channel)) {
            row.Problem("Location", Csv(MR_TR_NOOP("Csv", "\"%1\" is not a channel number"), {location}));
            continue;
        }
        if (channel < 1 || channel > kChannelCount) {
            row.Problem("Location", Csv(MR_TR_NOOP("Csv", "%1 is not a channel of the radio (1 to 16)"),
                                        {std::to_string(channel)}));
            continue;
        }
        const std::size_t slot = static_cast<std::size_t>(channel - 1);
        std::uint64_t rxHz = 0;
        const std::string frequency = row.Get("Frequency");
        const bool parsed = ParseFrequencyHz(frequency, rxHz);
        // An unreadable frequency still counts as holding a channel, so the channel keeps its row
        // and the row is reported. An empty or zero frequency does not, and unless another row for
        // the channel has one, replace empties it.
        const bool holdsChannel = !parsed || rxHz != 0;  // a row without a frequency holds no channel
        // A channel the file names keeps what it had when its row cannot be taken.
        if (holdsChannel)
            named[slot] = true;
        // Two rows for one channel leave its meaning open: the first stands, a later one is bad.
        if (firstLine[slot] != 0) {
            row.Problem("Location", Csv(MR_TR_NOOP("Csv", "channel %1 is already given on line %2"),
                                        {std::to_string(channel), std::to_string(firstLine[slot])}));
            continue;
        }
        // Set even for a row without a frequency, so a later row for the same channel is a repeat.
        firstLine[slot] = record.line;
        if (!holdsChannel)
            continue;
        if (!parsed) {
            row.Problem("Frequency", Csv(MR_TR_NOOP("Csv", "\"%1\" is not a frequency"), {frequency}));
            continue;
        }
        // Reading goes on after a failed value so that each row reports all its problems; nothing
        // is stored until the Bad check below.
        const std::optional<std::string> rxText = ChannelFrequency(row, "Frequency", rxHz, bandIndex);

        std::optional<std::string> txText;
        const std::string duplex =
            Trim(row.GetOrAssume("Duplex", "", Csv(MR_TR_NOOP("Csv", "transmit on the receive frequency"))));
        // + adds the offset and - subtracts it, an offset larger than the receive frequency giving
        // 0 Hz; split takes Offset as the transmit frequency itself. For example, 145.500000 with
        // - and 0.600000 transmits on 144.900000.
        if (duplex == "+" || duplex == "-" || duplex == "split") {
            const std::string offset = row.GetOrAssume("Offset", HzText(kDefaultOffsetHz),
                                                       Csv(MR_TR_NOOP("Csv", "%1 MHz"), {HzText(kDefaultOffsetHz)}));
            std::uint64_t offsetHz = 0;
            // An empty Offset parses as 0 Hz: with + or - the radio transmits on the receive
            // frequency, and with split 0 Hz goes to the range check.
            if (!ParseFrequencyHz(offset, offsetHz)) {
                row.Problem("Offset", Csv(MR_TR_NOOP("Csv", "\"%1\" is not a frequency"), {offset}));
            } else {
                std::uint64_t txHz = offsetHz;
                if (duplex == "+")
                    txHz = rxHz + offsetHz;
                else if (duplex == "-")
                    txHz = rxHz > offsetHz ? rxHz - offsetHz : 0;
                // Problems of the transmit frequency are filed under Offset.
                txText = ChannelFrequency(row, "Offset", txHz, bandIndex);
            }
        } else if (duplex.empty()) {
            // No duplex transmits on the receive frequency; off leaves the transmit cell empty,
            // making a receive-only channel.
            txText = rxText;
        } else if (duplex == "off") {
            txText = std::string();
        } else {
            row.Problem("Duplex", Csv(MR_TR_NOOP("Csv", "unknown duplex \"%1\""), {duplex}));
        }

        const std::optional<Tones> tones = ReadTones(row);

        std::string width;
        // Mode must be FM or NFM exactly; a missing column means FM.
        const std::string mode = Trim(row.GetOrAssume("Mode", "FM", Csv(MR_TR_NOOP("Csv", "FM, a wide channel"))));
        if (mode == "FM")
            width = kWide;
        else if (mode == "NFM")
            width = kNarrow;
        else
            row.Problem("Mode", Csv(MR_TR_NOOP("Csv", "the radio has no mode \"%1\" (FM or NFM)"), {mode}));

        std::string scan;
        // Skip must be empty or S exactly.
        const std::string skip = Trim(row.GetOrAssume("Skip", "", Csv(MR_TR_NOOP("Csv", "the channel is scanned"))));
        if (skip.empty())
            scan = kYes;
        else if (skip == "S")
            scan = kNo;
        else
            row.Problem("Skip", Csv(MR_TR_NOOP("Csv", "unknown skip value \"%1\" (empty or S)"), {skip}));

        const ChannelRow& before = table[slot];
        // An empty power cell marks the channel as new to ReadPower.
        const std::optional<std::string> power = ReadPower(row, before[kColPower], defaults[kColPower]);

        // Every path above that leaves a value unset also raises a problem. So past this check,
        // rxText, txText, tones, power, width and scan all hold values.
        if (row.Bad())
            continue;
        // Starting from the channel's row keeps the columns CHIRP has no field for.
        ChannelRow after = before;
        after[kColRxFreq] = *rxText;
        after[kColTxFreq] = *txText;
        after[kColRxTone] = tones->rx;
        after[kColTxTone] = tones->tx;
        // A channel in the table keeps its lockout; a new one gets the table's default.
        if (after[kColBusyLock].empty()) {
            after[kColBusyLock] = defaults[kColBusyLock];
            row.Assume(Csv(kBusyLockLabel), after[kColBusyLock] == kYes
                                                ? Csv(MR_TR_NOOP("Csv", "not in CHIRP files; a new channel gets on"))
                                                : Csv(MR_TR_NOOP("Csv", "not in CHIRP files; a new channel gets off")));
        }
        after[kColPower] = *power;
        after[kColWidth] = width;
        after[kColScanAdd] = scan;
        result.table[slot] = after;
        // A row that says what the channel shows leaves its bytes alone: an absent frequency
        // stored as 00 00 FF FF, say, stays so.
        result.changed[slot] = after != before;
        ++result.taken;

        // Notes and ignored-column lines are recorded only for rows taken.
        for (const auto& [column, what] : row.Assumed())
            AddNote(result.assumed, column, what, record.line);
        for (std::size_t i = 0; i < ignoredColumns.size(); ++i)
            if (!Trim(record.fields[ignoredColumns[i]]).empty())
                result.ignored[i].lines.push_back(record.line);
    }
    // A column's note is kept only when some taken row had a value in it.
    std::erase_if(result.ignored, [](const ChirpNote& note) { return note.lines.empty(); });

    // With replace, every channel the file does not name becomes an empty row that keeps only its
    // channel number; changed compares that row against what the channel held.
    if (replace) {
        for (std::size_t slot = 0; slot < kChannelCount; ++slot) {
            if (named[slot])
                continue;
            ChannelRow cleared;
            cleared[kColChannel] = table[slot][kColChannel];
            result.changed[slot] = result.table[slot] != cleared;
            result.table[slot] = cleared;
        }
    }
    return result;
}

}  // namespace mr
