#include "model/ChirpCsv.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include "model/CellRules.h"
#include "model/Codecs.h"
#include "model/CsvText.h"
#include "model/SafeFile.h"
#include "model/ToneTable.h"

namespace mr {
namespace {

constexpr std::size_t kColumnCount = std::size(kChirpColumns);

// Values a row takes for a column the file does not have.
constexpr double kDefaultToneHz = 88.5;
constexpr int kDefaultDcsCode = 23;
constexpr std::uint64_t kDefaultOffsetHz = 600000;
constexpr const char* kDefaultCrossMode = "Tone->Tone";

// Export: a transmit frequency up to this far from the receive one is a repeater offset.
constexpr std::uint32_t kMaxOffsetUnits = 7000000;  // 70 MHz
constexpr std::uint64_t kHzPerUnit = 10;
constexpr const char* kHighPowerText = "5.0W";
constexpr const char* kLowPowerText = "1.0W";
constexpr double kHighPowerWatts = 3.0;  // at least this much counts as high power

// Signalling of one direction, as the radio stores it.
struct Signal {
    enum Kind { kNone, kCtcss, kDcs } kind = kNone;
    int tenths = 0;         // CTCSS tone in tenths of a hertz
    int code = 0;           // DCS code, its octal digits read as decimal
    bool inverted = false;  // DCS polarity: CHIRP calls it reversed, "R"
};

bool operator==(const Signal& a, const Signal& b)
{
    return a.kind == b.kind && a.tenths == b.tenths && a.code == b.code && a.inverted == b.inverted;
}

Signal SignalOf(const std::string& cell)
{
    const auto [high, low] = TextToTone(cell);
    Signal s;
    if (high == 0xFF || high == 0x00)
        return s;
    if (high < 0x80) {
        s.kind = Signal::kCtcss;
        s.tenths = BcdRead(high) * 100 + BcdRead(low);
    } else {
        s.kind = Signal::kDcs;
        s.inverted = high >= 0xC0;
        s.code = (high - (s.inverted ? 0xC0 : 0x80)) * 100 + BcdRead(low);
    }
    return s;
}

std::string Format(const char* format, auto... values)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

std::string HzText(std::uint64_t hz)
{
    return Format("%llu.%06llu", static_cast<unsigned long long>(hz / 1000000),
                  static_cast<unsigned long long>(hz % 1000000));
}

std::string TenthsText(int tenths)
{
    return Format("%d.%d", tenths / 10, tenths % 10);
}

std::string CodeText(int code)
{
    return Format("%03d", code);
}

std::string Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

bool AllDigits(const std::string& s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

std::string Lowered(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

ChannelTable ChannelTableOf(const RadioImage& image)
{
    ChannelTable table;
    for (int channel = 1; channel <= kChannelCount; ++channel)
        table[static_cast<std::size_t>(channel - 1)] = ChannelRowTexts(image, channel);
    return table;
}

bool LoadChirpCsvFile(const std::filesystem::path& path, std::string& text, std::string& error)
{
    // A channel list is a few kilobytes; anything this large is not one. A pipe or a device
    // is refused unread: never a wait for a writer.
    constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
    if (!ReadRegularFile(path, kMaxBytes + 1, text, error))
        return false;
    if (text.size() > kMaxBytes) {
        error = "文件“" + path.string() + "”太大，不是信道表。";
        return false;
    }
    return true;
}

// ---- export ----

ChirpExport ExportChirpCsv(const ChannelTable& table)
{
    ChirpExport result;
    result.text = CsvLine(std::vector<std::string>(std::begin(kChirpColumns), std::end(kChirpColumns)));
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const ChannelRow& row = table[static_cast<std::size_t>(channel - 1)];
        const std::uint32_t rx = TextToUnits(row[kColRxFreq]);
        const std::uint32_t tx = TextToUnits(row[kColTxFreq]);
        if (rx == 0) {
            if (tx != 0)
                result.leftOut.push_back(channel);
            continue;
        }

        std::string duplex;
        std::uint64_t offsetHz = 0;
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
        const Signal txSig = SignalOf(row[kColTxTone]);
        const Signal rxSig = SignalOf(row[kColRxTone]);
        std::string mode;
        std::string crossMode = kDefaultCrossMode;
        int rTone = static_cast<int>(kDefaultToneHz * 10);
        int cTone = rTone;
        int dcs = kDefaultDcsCode;
        int rxDcs = kDefaultDcsCode;
        if (txSig.kind == Signal::kCtcss)
            rTone = txSig.tenths;
        if (rxSig.kind == Signal::kCtcss)
            cTone = rxSig.tenths;
        if (txSig.kind == Signal::kDcs)
            dcs = txSig.code;
        if (rxSig.kind == Signal::kDcs)
            rxDcs = rxSig.code;
        const bool sameDcs = txSig.kind == Signal::kDcs && rxSig.kind == Signal::kDcs && txSig.code == rxSig.code;
        if (txSig.kind == Signal::kNone && rxSig.kind == Signal::kNone) {
            mode = "";
        } else if (txSig.kind == Signal::kCtcss && rxSig.kind == Signal::kNone) {
            mode = "Tone";
        } else if (txSig.kind == Signal::kCtcss && txSig == rxSig) {
            mode = "TSQL";
        } else if (sameDcs) {
            mode = "DTCS";
        } else {
            const auto part = [](const Signal& s) {
                return s.kind == Signal::kCtcss ? "Tone" : s.kind == Signal::kDcs ? "DTCS" : "";
            };
            mode = "Cross";
            crossMode = std::string(part(txSig)) + "->" + part(rxSig);
        }
        std::string polarity;
        polarity += txSig.kind == Signal::kDcs && txSig.inverted ? 'R' : 'N';
        polarity += rxSig.kind == Signal::kDcs && rxSig.inverted ? 'R' : 'N';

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

// ---- import ----

std::string ProblemText(const ChirpProblem& problem)
{
    return "line " + std::to_string(problem.line) + ", " + problem.column + ": " + problem.reason;
}

namespace {

// A frequency as CHIRP writes and reads it: MHz with up to six decimals, or with a " MHz"
// or " kHz" unit. Returns false for anything else.
bool ParseFrequencyHz(const std::string& field, std::uint64_t& hz)
{
    std::string text = Trim(field);
    if (text.empty()) {
        hz = 0;
        return true;
    }
    std::uint64_t scale = 1000000;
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
    if (whole.empty() && dot != std::string::npos)
        whole = "0";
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
    value = std::strtod(text.c_str(), &end);
    return end && *end == '\0';
}

bool ParseWhole(const std::string& field, int& value)
{
    std::string text = Trim(field);
    if (!text.empty() && text[0] == '+')
        text.erase(0, 1);
    if (!AllDigits(text) || text.size() > 9)
        return false;
    value = std::stoi(text);
    return true;
}

// One data row being read: its fields by column name and the problems found so far.
class RowReader {
public:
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
    void Problem(const std::string& column, const std::string& reason)
    {
        // A field both directions use is reported once.
        const ChirpProblem problem{m_record.line, column, reason};
        if (!m_bBad || m_problems.back().column != column || m_problems.back().reason != reason)
            m_problems.push_back(problem);
        m_bBad = true;
    }
    bool Bad() const { return m_bBad; }

private:
    const CsvRecord& m_record;
    const std::map<std::string, std::size_t>& m_columns;
    std::vector<ChirpProblem>& m_problems;
    bool m_bBad = false;
};

// The table's text for a frequency, after the checks a typed frequency passes.
std::optional<std::string> ChannelFrequency(RowReader& row, const std::string& column, std::uint64_t hz, int bandIndex)
{
    const std::string shown = HzText(hz) + " MHz";
    const std::uint64_t units = hz / kHzPerUnit;
    if (units < kGlobalLow || units > kGlobalHigh) {
        row.Problem(column, shown + " is outside 60 to 600 MHz");
        return std::nullopt;
    }
    const FrequencyCheck check = CheckFrequency(Format("%llu.%05llu", static_cast<unsigned long long>(units / 100000),
                                                       static_cast<unsigned long long>(units % 100000)),
                                                bandIndex);
    if (!check.bandOk) {
        const std::string band = bandIndex >= 0 && bandIndex < kBandCount ? kBandItems[bandIndex] : "none";
        row.Problem(column, shown + " is outside the band " + band);
        return std::nullopt;
    }
    if (!check.stepOk || hz % kHzPerUnit != 0) {
        row.Problem(column, shown + " is not a multiple of 6.25 kHz or 5 kHz");
        return std::nullopt;
    }
    return check.text;
}

// The tone list's entry for a CTCSS tone given in hertz.
std::optional<std::string> CtcssEntry(RowReader& row, const std::string& column, const std::string& field)
{
    double hz = 0;
    if (!ParseNumber(field, hz) || hz <= 0 || hz >= 1000) {
        row.Problem(column, "\"" + field + "\" is not a tone frequency");
        return std::nullopt;
    }
    const std::string text = Format("%.1f", hz);
    const int index = ToneTable::Instance().FindNoCase(text);
    if (index < 1 || index > kCtcssCount) {
        row.Problem(column, text + " Hz is not in the radio's tone list");
        return std::nullopt;
    }
    return ToneTable::Instance().At(index);
}

// The tone list's entry for a DCS code with its polarity letter (N normal, R reversed).
std::optional<std::string> DcsEntry(RowReader& row, const std::string& column, const std::string& field, char polarity)
{
    int code = 0;
    if (!ParseWhole(field, code) || code > 777) {
        row.Problem(column, "\"" + field + "\" is not a DCS code");
        return std::nullopt;
    }
    const std::string text = "D" + CodeText(code) + (polarity == 'R' ? "I" : "N");
    const int index = ToneTable::Instance().FindNoCase(text);
    if (index < 0) {
        row.Problem(column, "DCS code " + CodeText(code) + " is not in the radio's tone list");
        return std::nullopt;
    }
    return ToneTable::Instance().At(index);
}

struct Tones {
    std::string rx = "OFF";
    std::string tx = "OFF";
};

// Receive and transmit signalling from Tone and the columns its mode uses.
std::optional<Tones> ReadTones(RowReader& row)
{
    const std::string toneMode = Trim(row.Get("Tone"));
    // A file with only one of the two tone columns means the same tone for both.
    std::string rTone = row.Get("rToneFreq", row.Get("cToneFreq", Format("%.1f", kDefaultToneHz)));
    std::string cTone = row.Get("cToneFreq", rTone);
    const std::string dcs = row.Get("DtcsCode", CodeText(kDefaultDcsCode));
    const std::string rxDcs = row.Get("RxDtcsCode", CodeText(kDefaultDcsCode));

    std::string txKind, rxKind;
    std::string rxDcsField = dcs;
    std::string txToneColumn = "rToneFreq", rxToneColumn = "cToneFreq", rxDcsColumn = "DtcsCode";
    std::string txToneField = rTone, rxToneField = cTone;
    if (toneMode == "Tone") {
        txKind = "Tone";
    } else if (toneMode == "TSQL") {
        txKind = rxKind = "Tone";
        txToneField = cTone;
        txToneColumn = "cToneFreq";
    } else if (toneMode == "DTCS") {
        txKind = rxKind = "DTCS";
    } else if (toneMode == "Cross") {
        const std::string cross = Trim(row.Get("CrossMode", kDefaultCrossMode));
        const auto arrow = cross.find("->");
        if (arrow != std::string::npos) {
            txKind = cross.substr(0, arrow);
            rxKind = cross.substr(arrow + 2);
        }
        const auto known = [](const std::string& k) { return k.empty() || k == "Tone" || k == "DTCS"; };
        if (arrow == std::string::npos || !known(txKind) || !known(rxKind) || (txKind.empty() && rxKind.empty())) {
            row.Problem("CrossMode", "unknown cross mode \"" + cross + "\"");
            return std::nullopt;
        }
        rxDcsField = rxDcs;
        rxDcsColumn = "RxDtcsCode";
    } else if (toneMode.empty()) {
        // no signalling either way
    } else if (toneMode == "TSQL-R" || toneMode == "DTCS-R") {
        row.Problem("Tone", "the radio has no reverse tone squelch (" + toneMode + ")");
        return std::nullopt;
    } else {
        row.Problem("Tone", "unknown tone mode \"" + toneMode + "\"");
        return std::nullopt;
    }

    std::string polarity = "NN";
    if (txKind == "DTCS" || rxKind == "DTCS") {
        polarity = row.Get("DtcsPolarity", "NN");
        const auto letter = [](char c) { return c == 'N' || c == 'R'; };
        if (polarity.size() != 2 || !letter(polarity[0]) || !letter(polarity[1])) {
            row.Problem("DtcsPolarity", "\"" + polarity + "\" is not a polarity pair (NN, NR, RN or RR)");
            return std::nullopt;
        }
    }

    Tones tones;
    bool ok = true;
    const auto take = [&](std::optional<std::string> entry, std::string& into) {
        if (entry)
            into = *entry;
        else
            ok = false;
    };
    if (txKind == "Tone")
        take(CtcssEntry(row, txToneColumn, txToneField), tones.tx);
    else if (txKind == "DTCS")
        take(DcsEntry(row, "DtcsCode", dcs, polarity[0]), tones.tx);
    if (rxKind == "Tone")
        take(CtcssEntry(row, rxToneColumn, rxToneField), tones.rx);
    else if (rxKind == "DTCS")
        take(DcsEntry(row, rxDcsColumn, rxDcsField, polarity[1]), tones.rx);
    if (!ok)
        return std::nullopt;
    return tones;
}

// Power column: watts as CHIRP writes them ("5.0W", "50W", "2"), or the words High and Low.
// Empty keeps what the channel had.
std::optional<std::string> ReadPower(RowReader& row, const std::string& current)
{
    const std::string field = Trim(row.Get("Power"));
    if (field.empty())
        return current;
    const std::string word = Lowered(field);
    if (word == "high")
        return std::string(kHigh);
    if (word == "low")
        return std::string(kLow);
    std::string number = field;
    if (number.back() == 'W' || number.back() == 'w')
        number = Trim(number.substr(0, number.size() - 1));
    double watts = 0;
    if (number.empty() || number.find_first_not_of("0123456789.") != std::string::npos || !ParseNumber(number, watts)) {
        row.Problem("Power", "\"" + field + "\" is not a power level");
        return std::nullopt;
    }
    return std::string(watts >= kHighPowerWatts ? kHigh : kLow);
}

}  // namespace

ChirpImport ImportChirpCsv(std::string_view text, const ChannelTable& table, int bandIndex, bool replace)
{
    ChirpImport result;
    result.table = table;
    const CsvParse parsed = ParseCsv(text);
    if (!parsed.error.empty()) {
        result.fileError = "line " + std::to_string(parsed.errorLine) + ": " + parsed.error;
        return result;
    }

    // Lines whose first field starts with '#' are comments.
    std::vector<const CsvRecord*> records;
    for (const CsvRecord& record : parsed.records)
        if (record.fields.empty() || record.fields[0].empty() || record.fields[0][0] != '#')
            records.push_back(&record);
    if (records.empty()) {
        result.fileError = "the file has no header line";
        return result;
    }
    const CsvRecord& header = *records.front();
    std::map<std::string, std::size_t> columns;
    for (std::size_t k = 0; k < header.fields.size(); ++k)
        columns.emplace(Trim(header.fields[k]), k);
    for (const char* required : {"Location", "Frequency"}) {
        if (!columns.count(required)) {
            result.fileError = "line " + std::to_string(header.line) + ": the header has no " + required + " column";
            return result;
        }
    }

    std::array<bool, kChannelCount> named{};
    ChannelRow defaults;
    FillNewChannelDefaults(defaults);
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = *records[r];
        RowReader row(record, columns, result.problems);
        int channel = 0;
        if (record.fields.size() < header.fields.size()) {
            row.Problem(header.fields[record.fields.size()],
                        "missing: the row has " + std::to_string(record.fields.size()) + " fields, the header " +
                            std::to_string(header.fields.size()));
            const std::size_t at = columns.at("Location");
            if (at < record.fields.size() && ParseWhole(record.fields[at], channel) && channel >= 1 &&
                channel <= kChannelCount)
                named[static_cast<std::size_t>(channel - 1)] = true;
            continue;
        }

        const std::string location = row.Get("Location");
        if (!ParseWhole(location, channel)) {
            row.Problem("Location", "\"" + location + "\" is not a channel number");
            continue;
        }
        if (channel < 1 || channel > kChannelCount) {
            row.Problem("Location", std::to_string(channel) + " is not a channel of the radio (1 to 16)");
            continue;
        }
        const std::size_t slot = static_cast<std::size_t>(channel - 1);
        std::uint64_t rxHz = 0;
        const std::string frequency = row.Get("Frequency");
        const bool parsed = ParseFrequencyHz(frequency, rxHz);
        if (parsed && rxHz == 0)
            continue;  // a row without a frequency holds no channel
        // A channel the file names keeps what it had when its row cannot be taken.
        named[slot] = true;
        if (!parsed) {
            row.Problem("Frequency", "\"" + frequency + "\" is not a frequency");
            continue;
        }
        const std::optional<std::string> rxText = ChannelFrequency(row, "Frequency", rxHz, bandIndex);

        std::optional<std::string> txText;
        const std::string duplex = Trim(row.Get("Duplex"));
        if (duplex == "+" || duplex == "-" || duplex == "split") {
            const std::string offset = row.Get("Offset", HzText(kDefaultOffsetHz));
            std::uint64_t offsetHz = 0;
            if (!ParseFrequencyHz(offset, offsetHz)) {
                row.Problem("Offset", "\"" + offset + "\" is not a frequency");
            } else {
                std::uint64_t txHz = offsetHz;
                if (duplex == "+")
                    txHz = rxHz + offsetHz;
                else if (duplex == "-")
                    txHz = rxHz > offsetHz ? rxHz - offsetHz : 0;
                txText = ChannelFrequency(row, "Offset", txHz, bandIndex);
            }
        } else if (duplex.empty()) {
            txText = rxText;
        } else if (duplex == "off") {
            txText = std::string();
        } else {
            row.Problem("Duplex", "unknown duplex \"" + duplex + "\"");
        }

        const std::optional<Tones> tones = ReadTones(row);

        std::string width;
        const std::string mode = Trim(row.Get("Mode", "FM"));
        if (mode == "FM")
            width = kWide;
        else if (mode == "NFM")
            width = kNarrow;
        else
            row.Problem("Mode", "the radio has no mode \"" + mode + "\" (FM or NFM)");

        std::string scan;
        const std::string skip = Trim(row.Get("Skip"));
        if (skip.empty())
            scan = kYes;
        else if (skip == "S")
            scan = kNo;
        else
            row.Problem("Skip", "unknown skip value \"" + skip + "\" (empty or S)");

        const ChannelRow& before = table[slot];
        const std::optional<std::string> power =
            ReadPower(row, before[kColPower].empty() ? defaults[kColPower] : before[kColPower]);

        if (row.Bad())
            continue;
        ChannelRow after = before;
        after[kColRxFreq] = *rxText;
        after[kColTxFreq] = *txText;
        after[kColRxTone] = tones->rx;
        after[kColTxTone] = tones->tx;
        if (after[kColBusyLock].empty())
            after[kColBusyLock] = defaults[kColBusyLock];
        after[kColPower] = *power;
        after[kColWidth] = width;
        after[kColScanAdd] = scan;
        result.table[slot] = after;
        result.changed[slot] = true;
        ++result.taken;
    }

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
