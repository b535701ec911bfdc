// Channel lists in CHIRP's CSV format: the text layer, export, import and the round trip.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "model/ChirpCsv.h"
#include "model/Codecs.h"
#include "model/CsvText.h"

namespace mr {
namespace {

// The header the export writes, in its order, with 21 names. The message "the header 21" counts
// these names.
const std::string kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,"
    "Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";
// Band index passed to every import; the messages expected for it name the band 136-174MHz.
constexpr int kBand136 = 0;

// Same layout as the rows the table shows: channel number first, then the given cells from index 1
// in order.
ChannelRow Row(int channel, std::initializer_list<const char*> cells)
{
    ChannelRow row;
    row[kColChannel] = std::to_string(channel);
    int i = 1;
    for (const char* c : cells)
        row[static_cast<std::size_t>(i++)] = c;
    return row;
}

// A new document's table, used as the set of empty channels that imports start from.
ChannelTable EmptyTable()
{
    return ChannelTableOf(NewDocumentImage());
}

// A row of the full header with the given tone columns; other fields as CHIRP writes them.
std::string ChirpRow(const std::string& location, const std::string& freq, const std::string& duplex,
                     const std::string& offset, const std::string& tone, const std::string& rTone,
                     const std::string& cTone, const std::string& dcs, const std::string& polarity,
                     const std::string& rxDcs, const std::string& cross, const std::string& mode = "FM",
                     const std::string& skip = "", const std::string& power = "5.0W")
{
    // Builds a full 21-field row. Name is empty, TStep is 5.00, and five empty fields follow
    // Power: Comment, URCALL, RPT1CALL, RPT2CALL and DVCODE. Each row ends with CR LF.
    return location + ",," + freq + "," + duplex + "," + offset + "," + tone + "," + rTone + "," + cTone + "," + dcs +
           "," + polarity + "," + rxDcs + "," + cross + "," + mode + ",5.00," + skip + "," + power + ",,,,,\r\n";
}

// ---- the text layer ----

TEST(CsvText, QuotesOnlyWhatMustBeQuoted)
{
    // A field is quoted only when it holds a comma, a quote or a line break, and inner quotes are
    // doubled. Blanks alone, as in "a b", need no quotes.
    EXPECT_EQ(CsvLine({"1", "", "a b", "x,y", "say \"hi\"", "two\nlines"}),
              "1,,a b,\"x,y\",\"say \"\"hi\"\"\",\"two\nlines\"\r\n");
}

TEST(CsvText, ReadsQuotedFieldsLineEndsAndByteOrderMark)
{
    // The byte order mark is skipped. The blank line gives no record. Quoted fields keep their
    // comma or line break, and "" inside quotes reads as one quote. A trailing comma gives an
    // empty last field, and a final line without a line end is still read.
    const CsvParse parsed = ParseCsv(
        "\xEF\xBB\xBF"
        "a,\"b,c\"\r\n\r\n\"multi\nline\",\"q\"\"q\"\nlast,");
    ASSERT_TRUE(parsed.error.empty());
    ASSERT_EQ(parsed.records.size(), 3u);
    EXPECT_EQ(parsed.records[0].fields, (std::vector<std::string>{"a", "b,c"}));
    EXPECT_EQ(parsed.records[1].fields, (std::vector<std::string>{"multi\nline", "q\"q"}));
    EXPECT_EQ(parsed.records[2].fields, (std::vector<std::string>{"last", ""}));
    // Line numbers count text lines: the blank line and the line break inside quotes too.
    EXPECT_EQ(parsed.records[0].line, 1);
    EXPECT_EQ(parsed.records[1].line, 3);
    EXPECT_EQ(parsed.records[2].line, 5);
}

TEST(CsvText, UnclosedQuoteIsAnErrorAtItsLine)
{
    const CsvParse parsed = ParseCsv("a,b\n1,\"open\n2,3\n");
    EXPECT_EQ(parsed.error, "a quoted field is not closed");
    EXPECT_EQ(parsed.errorLine, 2);
}

// ---- export ----

TEST(ChirpExport, WritesCHIRPsHeaderAndFormats)
{
    ChannelTable table = EmptyTable();
    // Receive has no tone (OFF) and transmit has 67.0, which makes CHIRP's Tone mode with
    // rToneFreq 67.0. 145.0125 is not a multiple of 5 kHz, so TStep is 6.25.
    table[0] = Row(1, {"145.01250", "145.01250", "OFF", "67.0", "是", "高", "宽", "是"});
    // 146.94 received and 146.34 sent gives Duplex "-" and Offset 0.6. D023I received and D023N
    // sent give DTCS with polarity NR: the first letter is transmit, the second receive. 低 becomes
    // 1.0W, 窄 becomes NFM, and 否 for scan add becomes Skip "S".
    table[2] = Row(3, {"146.94000", "146.34000", "D023I", "D023N", "否", "低", "窄", "否"});
    table[4] = Row(5, {"", "145.50000", "", "", "否", "高", "宽", "是"});  // transmit only
    // Fields not in use are filled with CHIRP's defaults (88.5, 023, NN, Tone->Tone), as the
    // expected lines show. Empty channels are not written.
    const ChirpExport exported = ExportChirpCsv(table);
    EXPECT_EQ(exported.text, kHeader + "\r\n" +
                                 "1,,145.012500,,0.000000,Tone,67.0,88.5,023,NN,023,Tone->Tone,FM,6.25,,5.0W,,,,,\r\n"
                                 "3,,146.940000,-,0.600000,DTCS,88.5,88.5,023,NR,023,Tone->Tone,NFM,5.00,S,1.0W,,,,,"
                                 "\r\n");
    ASSERT_EQ(exported.leftOut.size(), 1u);
    EXPECT_EQ(LeftOutMessage(exported.leftOut[0]), "channel 5 has a transmit but no receive frequency: left out");
}

// fields is the expected text of the nine fields from Duplex to CrossMode; the loop below cuts
// exactly that much out of the exported line.
struct ExportCase {
    const char* name;
    const char* rx;
    const char* tx;
    const char* rxTone;
    const char* txTone;
    // Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode
    const char* fields;
};

// Exactly 70 MHz apart still uses "-" with Offset 70.000000, while a larger gap becomes split with
// the transmit frequency in Offset. One tone both ways is TSQL. Two different tones are Cross,
// with the transmit tone in rToneFreq and the receive tone in cToneFreq. One code with two
// polarities is DTCS, not Cross.
TEST(ChirpExport, PicksTheSimplestModeAndDuplex)
{
    const ExportCase cases[] = {
        {"simplex, no tones", "145.00000", "145.00000", "OFF", "", ",0.000000,,88.5,88.5,023,NN,023,Tone->Tone"},
        {"plus offset", "145.00000", "145.60000", "", "", "+,0.600000,,88.5,88.5,023,NN,023,Tone->Tone"},
        {"offset of 70 MHz", "200.00000", "130.00000", "", "", "-,70.000000,,88.5,88.5,023,NN,023,Tone->Tone"},
        {"beyond 70 MHz is split", "145.00000", "440.00000", "", "",
         "split,440.000000,,88.5,88.5,023,NN,023,Tone->Tone"},
        {"no transmit", "145.00000", "", "", "", "off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone"},
        {"tone squelch", "145.00000", "145.00000", "100.0", "100.0",
         ",0.000000,TSQL,100.0,100.0,023,NN,023,Tone->Tone"},
        {"two tones", "145.00000", "145.00000", "71.9", "100.0", ",0.000000,Cross,100.0,71.9,023,NN,023,Tone->Tone"},
        {"receive tone only", "145.00000", "145.00000", "71.9", "", ",0.000000,Cross,88.5,71.9,023,NN,023,->Tone"},
        {"receive code only", "145.00000", "145.00000", "D754I", "OFF", ",0.000000,Cross,88.5,88.5,023,NR,754,->DTCS"},
        {"transmit code only", "145.00000", "145.00000", "", "D754I", ",0.000000,Cross,88.5,88.5,754,RN,023,DTCS->"},
        {"code and tone", "145.00000", "145.00000", "67.0", "D025N", ",0.000000,Cross,88.5,67.0,025,NN,023,DTCS->Tone"},
        {"tone and code", "145.00000", "145.00000", "D025N", "67.0", ",0.000000,Cross,67.0,88.5,023,NN,025,Tone->DTCS"},
        {"two codes", "145.00000", "145.00000", "D025N", "D026N", ",0.000000,Cross,88.5,88.5,026,NN,025,DTCS->DTCS"},
        {"one code, two polarities", "145.00000", "145.00000", "D645I", "D645N",
         ",0.000000,DTCS,88.5,88.5,645,NR,645,Tone->Tone"},
    };
    for (const ExportCase& c : cases) {
        ChannelTable table = EmptyTable();
        table[0] = Row(1, {c.rx, c.tx, c.rxTone, c.txTone, "是", "高", "宽", "是"});
        const std::string text = ExportChirpCsv(table).text;
        // The skipped part is the header line and its CR LF, which leaves channel 1's line.
        const std::string line = text.substr(kHeader.size() + 2);
        // The field text starts after the third comma. For "1,,145.000000,..." find(',', 2)
        // returns 2, the next comma is at 13, and Duplex starts at 14. This relies on a one-digit
        // Location.
        EXPECT_EQ(line.substr(line.find(',', line.find(',', 2) + 1) + 1, std::string(c.fields).size()), c.fields)
            << c.name << ": " << line;
    }
}

// An odd tone byte pair decodes to a tone no list has: tone bytes 23 7E show as CTCSS 842.3,
// and read back through the text as bytes they would be DCS 423. The file states the decoded
// tone or leaves the channel out.
TEST(ChirpExport, ToneFieldsComeFromTheDecodedTone)
{
    RadioImage image = NewDocumentImage();
    // Stores a plain simplex channel, then overwrites its two tone byte pairs, putting the first
    // byte of each pair at the lower offset.
    const auto channel = [&image](int n, std::uint8_t rxLow, std::uint8_t rxHigh, std::uint8_t txLow,
                                  std::uint8_t txHigh) {
        StoreChannelRow(image, n, Row(n, {"145.00000", "145.00000", "", "", "否", "高", "宽", "是"}));
        const std::size_t at = ChannelOffset(n);
        image[at + kRecRxTone] = rxLow;
        image[at + kRecRxTone + 1] = rxHigh;
        image[at + kRecTxTone] = txLow;
        image[at + kRecTxTone + 1] = txHigh;
    };
    channel(1, 0x23, 0x7E, 0xFF, 0xFF);  // receive CTCSS 842.3
    channel(2, 0xFF, 0xFF, 0x23, 0x8A);  // transmit DCS 1023, no octal code
    channel(3, 0x23, 0x7E, 0x70, 0x06);  // both directions: the receive tone is the odd one
    channel(4, 0xFF, 0xFF, 0x17, 0x80);  // DCS 017: off the radio's list, but a code CHIRP holds
    channel(5, 0x25, 0x06, 0x25, 0x06);  // CTCSS 62.5: CHIRP's list has it beside the radio's 50
    // The export reads the tones through the table, so the decoded text decides what it writes.
    const ChirpExport exported = ExportChirpCsv(ChannelTableOf(image));

    std::vector<std::string> leftOut;
    // Channel 3 is reported once, for its receive tone, although both of its directions carry
    // tones.
    for (const ChirpLeftOut& item : exported.leftOut)
        leftOut.push_back(CanonicalText(LeftOutMessage(item)));
    EXPECT_EQ(leftOut, (std::vector<std::string>{
                           "channel 1 has a receive tone (842.3) a CHIRP file cannot hold: left out",
                           "channel 2 has a transmit tone (D1023N) a CHIRP file cannot hold: left out",
                           "channel 3 has a receive tone (842.3) a CHIRP file cannot hold: left out",
                       }));
    // Channels 4 and 5 are written although their tones are off the radio's list, because CHIRP's
    // columns can hold them. The import refuses the same values (see RowsTheRadioCannotHold).
    EXPECT_EQ(exported.text, kHeader + "\r\n" +
                                 "4,,145.000000,,0.000000,Cross,88.5,88.5,017,NN,023,DTCS->,FM,5.00,,5.0W,,,,,\r\n" +
                                 "5,,145.000000,,0.000000,TSQL,62.5,62.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n");
}

// ---- import ----

std::string ReadFixture()
{
    // Reads the whole file named by MR_CHIRP_FIXTURE in binary mode, so its CR LF line ends reach
    // the parser as written.
    std::ifstream in(MR_CHIRP_FIXTURE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ChirpImport, ReadsAFileAsCHIRPWritesIt)
{
    // Without replace, channels the file does not name keep what they had.
    const ChirpImport imported = ImportChirpCsv(ReadFixture(), EmptyTable(), kBand136, false);
    ASSERT_EQ(imported.fileError, "");
    // The text after << is built only when the check fails, so front() is read only when problems
    // holds an entry.
    EXPECT_TRUE(imported.problems.empty()) << ProblemText(imported.problems.front());
    // A new channel gets busy lock 否, since CHIRP files carry no lockout. Channel 2 has a transmit
    // tone only, CHIRP's Tone mode.
    EXPECT_EQ(imported.taken, 7);
    const ChannelRow expected[] = {
        Row(1, {"146.52000", "146.52000", "", "", "否", "高", "宽", "是"}),
        Row(2, {"146.94000", "146.34000", "", "100.0", "否", "高", "宽", "是"}),
        Row(3, {"147.06000", "147.66000", "123.0", "123.0", "否", "低", "窄", "否"}),
        Row(4, {"145.23000", "144.63000", "D754I", "D754N", "否", "高", "宽", "是"}),
        Row(5, {"145.50000", "155.50000", "88.5", "67.0", "否", "低", "宽", "是"}),
        Row(6, {"162.55000", "", "", "", "否", "高", "窄", "否"}),
        Row(7, {"146.00000", "146.00000", "127.3", "D065I", "否", "高", "宽", "是"}),
    };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(imported.table[static_cast<std::size_t>(i)], expected[i]) << "channel " << i + 1;
    // Channel 8 is not in the file: it equals the empty table's channel and is not flagged as
    // changed.
    EXPECT_EQ(imported.table[7], EmptyTable()[7]);
    EXPECT_FALSE(imported.changed[7]);
}

struct ImportCase {
    const char* name;
    std::string row;
    const char* rx;
    const char* tx;
    const char* rxTone;
    const char* txTone;
};

// With Duplex empty, Offset is ignored, so 0.600000 still gives simplex. "split" takes Offset as
// the transmit frequency, and "off" leaves transmit empty.
TEST(ChirpImport, EveryDuplexAndToneMode)
{
    // In DtcsPolarity the first letter is the transmit code's and the second the receive code's; R
    // shows as a trailing I. TSQL takes cToneFreq both ways, and DTCS takes DtcsCode both ways.
    // Cross sends rToneFreq or DtcsCode and listens with cToneFreq or RxDtcsCode, as CrossMode's
    // two sides say, and an empty side leaves that direction without a tone.
    const ImportCase cases[] = {
        {"simplex", ChirpRow("1", "145.000000", "", "0.600000", "", "88.5", "88.5", "023", "NN", "023", "Tone->Tone"),
         "145.00000", "145.00000", "", ""},
        {"plus", ChirpRow("1", "145.000000", "+", "0.600000", "", "88.5", "88.5", "023", "NN", "023", "Tone->Tone"),
         "145.00000", "145.60000", "", ""},
        {"minus", ChirpRow("1", "145.000000", "-", "1.000000", "", "88.5", "88.5", "023", "NN", "023", "Tone->Tone"),
         "145.00000", "144.00000", "", ""},
        {"split", ChirpRow("1", "145.000000", "split", "170.000000", "", "", "", "", "", "", ""), "145.00000",
         "170.00000", "", ""},
        {"off", ChirpRow("1", "145.000000", "off", "0.000000", "", "", "", "", "", "", ""), "145.00000", "", "", ""},
        {"Tone", ChirpRow("1", "145.000000", "", "0", "Tone", "67.0", "88.5", "023", "NN", "023", "Tone->Tone"),
         "145.00000", "145.00000", "", "67.0"},
        {"TSQL uses cToneFreq", ChirpRow("1", "145.000000", "", "0", "TSQL", "67.0", "250.3", "023", "NN", "023", ""),
         "145.00000", "145.00000", "250.3", "250.3"},
        {"DTCS uses DtcsCode both ways",
         ChirpRow("1", "145.000000", "", "0", "DTCS", "88.5", "88.5", "114", "RN", "754", "Tone->Tone"), "145.00000",
         "145.00000", "D114N", "D114I"},
        {"Tone->Tone", ChirpRow("1", "145.000000", "", "0", "Cross", "67.0", "71.9", "023", "NN", "023", "Tone->Tone"),
         "145.00000", "145.00000", "71.9", "67.0"},
        {"Tone->DTCS", ChirpRow("1", "145.000000", "", "0", "Cross", "67.0", "71.9", "023", "NR", "645", "Tone->DTCS"),
         "145.00000", "145.00000", "D645I", "67.0"},
        {"DTCS->Tone", ChirpRow("1", "145.000000", "", "0", "Cross", "67.0", "71.9", "025", "RN", "645", "DTCS->Tone"),
         "145.00000", "145.00000", "71.9", "D025I"},
        {"->Tone", ChirpRow("1", "145.000000", "", "0", "Cross", "67.0", "71.9", "025", "NN", "645", "->Tone"),
         "145.00000", "145.00000", "71.9", ""},
        {"->DTCS", ChirpRow("1", "145.000000", "", "0", "Cross", "67.0", "71.9", "025", "NN", "645", "->DTCS"),
         "145.00000", "145.00000", "D645N", ""},
        {"DTCS->", ChirpRow("1", "145.000000", "", "0", "Cross", "67.0", "71.9", "025", "NN", "645", "DTCS->"),
         "145.00000", "145.00000", "", "D025N"},
        {"DTCS->DTCS", ChirpRow("1", "145.000000", "", "0", "Cross", "67.0", "71.9", "025", "RR", "645", "DTCS->DTCS"),
         "145.00000", "145.00000", "D645I", "D025I"},
        {"Tone->", ChirpRow("1", "145.000000", "", "0", "Cross", "67.0", "71.9", "025", "NN", "645", "Tone->"),
         "145.00000", "145.00000", "", "67.0"},
    };
    for (const ImportCase& c : cases) {
        const ChirpImport imported = ImportChirpCsv(kHeader + "\r\n" + c.row, EmptyTable(), kBand136, false);
        ASSERT_TRUE(imported.problems.empty()) << c.name << ": " << ProblemText(imported.problems.front());
        // Each case's other cells are those of a new channel from ChirpRow's defaults: 否, 5.0W as
        // 高, FM as 宽 and an empty Skip as 是.
        EXPECT_EQ(imported.table[0], Row(1, {c.rx, c.tx, c.rxTone, c.txTone, "否", "高", "宽", "是"})) << c.name;
    }
}

TEST(ChirpImport, RowsTheRadioCannotHold)
{
    const std::pair<std::string, std::string> cases[] = {
        {ChirpRow("17", "145.000000", "", "0", "", "", "", "", "", "", ""),
         "line 2, Location: 17 is not a channel of the radio (1 to 16)"},
        {ChirpRow("0", "145.000000", "", "0", "", "", "", "", "", "", ""),
         "line 2, Location: 0 is not a channel of the radio (1 to 16)"},
        {ChirpRow("x", "145.000000", "", "0", "", "", "", "", "", "", ""),
         "line 2, Location: \"x\" is not a channel number"},
        {ChirpRow("1", "440.000000", "", "0", "", "", "", "", "", "", ""),
         "line 2, Frequency: 440.000000 MHz is outside the band 136-174MHz"},
        {ChirpRow("1", "50.000000", "", "0", "", "", "", "", "", "", ""),
         "line 2, Frequency: 50.000000 MHz is outside 60 to 600 MHz"},
        {ChirpRow("1", "145.002500", "", "0", "", "", "", "", "", "", ""),
         "line 2, Frequency: 145.002500 MHz is not a multiple of 6.25 kHz or 5 kHz"},
        {ChirpRow("1", "145.006251", "", "0", "", "", "", "", "", "", ""),
         "line 2, Frequency: 145.006251 MHz is not a multiple of 6.25 kHz or 5 kHz"},
        {ChirpRow("1", "14a.0", "", "0", "", "", "", "", "", "", ""),
         "line 2, Frequency: \"14a.0\" is not a frequency"},
        {ChirpRow("1", "170.000000", "+", "5.000000", "", "", "", "", "", "", ""),
         "line 2, Offset: 175.000000 MHz is outside the band 136-174MHz"},
        {ChirpRow("1", "145.000000", "x", "0", "", "", "", "", "", "", ""), "line 2, Duplex: unknown duplex \"x\""},
        {ChirpRow("1", "145.000000", "", "0", "Tone", "88.0", "", "", "", "", ""),
         "line 2, rToneFreq: 88.0 Hz is not in the radio's tone list"},
        {ChirpRow("1", "145.000000", "", "0", "TSQL", "88.5", "62.5", "", "", "", ""),
         "line 2, cToneFreq: 62.5 Hz is not in the radio's tone list"},
        {ChirpRow("1", "145.000000", "", "0", "DTCS", "88.5", "88.5", "017", "NN", "023", ""),
         "line 2, DtcsCode: DCS code 017 is not in the radio's tone list"},
        {ChirpRow("1", "145.000000", "", "0", "Cross", "88.5", "88.5", "023", "NN", "777", "->DTCS"),
         "line 2, RxDtcsCode: DCS code 777 is not in the radio's tone list"},
        {ChirpRow("1", "145.000000", "", "0", "DTCS", "88.5", "88.5", "023", "NX", "023", ""),
         "line 2, DtcsPolarity: \"NX\" is not a polarity pair (NN, NR, RN or RR)"},
        {ChirpRow("1", "145.000000", "", "0", "Cross", "88.5", "88.5", "023", "NN", "023", "Tone=>Tone"),
         "line 2, CrossMode: unknown cross mode \"Tone=>Tone\""},
        {ChirpRow("1", "145.000000", "", "0", "TSQL-R", "88.5", "88.5", "023", "NN", "023", ""),
         "line 2, Tone: the radio has no reverse tone squelch (TSQL-R)"},
        {ChirpRow("1", "145.000000", "", "0", "Squelch", "88.5", "88.5", "023", "NN", "023", ""),
         "line 2, Tone: unknown tone mode \"Squelch\""},
        {ChirpRow("1", "145.000000", "", "0", "", "", "", "", "", "", "", "AM"),
         "line 2, Mode: the radio has no mode \"AM\" (FM or NFM)"},
        {ChirpRow("1", "145.000000", "", "0", "", "", "", "", "", "", "", "FM", "P"),
         "line 2, Skip: unknown skip value \"P\" (empty or S)"},
        {ChirpRow("1", "145.000000", "", "0", "", "", "", "", "", "", "", "FM", "", "5 dBm"),
         "line 2, Power: \"5 dBm\" is not a power level"},
        {"1,,145.000000,,0.000000\r\n", "line 2, Tone: missing: the row has 5 fields, the header 21"},
    };
    // Channel 1 is in use, and replace is on. A bad row must still leave channel 1 alone.
    ChannelTable table = EmptyTable();
    table[0] = Row(1, {"150.00000", "150.00000", "OFF", "OFF", "是", "低", "窄", "否"});
    for (const auto& [row, message] : cases) {
        const ChirpImport imported = ImportChirpCsv(kHeader + "\r\n" + row, table, kBand136, true);
        ASSERT_EQ(imported.problems.size(), 1u) << message;
        EXPECT_EQ(ProblemText(imported.problems[0]), message);
        EXPECT_EQ(imported.taken, 0);
        // A channel whose row is bad keeps what it had, even with replace.
        if (message.find("Location") == std::string::npos) {
            // A row with a bad Location names no channel, so it cannot keep channel 1 either, and
            // that case skips the check.
            EXPECT_EQ(imported.table[0], table[0]) << message;
        }
    }
}

TEST(ChirpImport, ColumnsByNameWithCHIRPsDefaults)
{
    ChannelTable table = EmptyTable();
    // Channel 2 is in use, and channel 3 is empty.
    table[1] = Row(2, {"150.00000", "150.00000", "OFF", "OFF", "是", "低", "窄", "否"});
    // Any order, unknown columns ignored; without Tone, Duplex, Mode, Skip or Power a row is a
    // simplex wide channel in the scan list without signalling; lockout and power stay.
    const std::string text =
        "Extra,Frequency,Location\n"
        "a,146.000000,2\n"
        "b,147.000000,3\n";
    // Columns are found by name: Location comes last here and Extra is skipped.
    const ChirpImport imported = ImportChirpCsv(text, table, kBand136, false);
    ASSERT_TRUE(imported.problems.empty());
    ASSERT_EQ(imported.ignored.size(), 1u);
    // An unknown column is noted once, with the lines of the rows that were taken.
    EXPECT_EQ(NoteText(imported.ignored[0]), "Extra: not imported, the radio has no such setting (lines 2-3)");
    // Channel 2 keeps its busy lock 是 and power 低, which the file does not give. Width and scan
    // add take CHIRP's defaults, and the tones are empty cells, not "OFF".
    EXPECT_EQ(imported.table[1], Row(2, {"146.00000", "146.00000", "", "", "是", "低", "宽", "是"}));
    // New channel 3 gets busy lock 否 and power 高.
    EXPECT_EQ(imported.table[2], Row(3, {"147.00000", "147.00000", "", "", "否", "高", "宽", "是"}));

    // Plus without an Offset column is CHIRP's 600 kHz; a lone rToneFreq serves TSQL too.
    const ChirpImport plus = ImportChirpCsv("Location,Frequency,Duplex,Tone,rToneFreq\r\n4,146.000000,+,TSQL,77.0\r\n",
                                            table, kBand136, false);
    ASSERT_TRUE(plus.problems.empty());
    // "+" with no Offset column adds 0.6 MHz: 146.0 becomes 146.6. TSQL with only rToneFreq uses
    // 77.0 both ways.
    EXPECT_EQ(plus.table[3], Row(4, {"146.00000", "146.60000", "77.0", "77.0", "否", "高", "宽", "是"}));
}

TEST(ChirpImport, PowerTexts)
{
    // A number with or without "W", and with a blank before it, is read as watts. In these cases 3
    // and above gives 高 and 2.9 and below gives 低. The words High and low are taken in any case.
    const std::pair<const char*, const char*> cases[] = {
        {"5.0W", "高"}, {"3", "高"}, {"50W", "高"}, {"2.9W", "低"}, {"0.5 W", "低"}, {"High", "高"}, {"low", "低"},
    };
    for (const auto& [power, level] : cases) {
        const ChirpImport imported = ImportChirpCsv(
            "Location,Frequency,Power\r\n1,145.000000," + std::string(power) + "\r\n", EmptyTable(), kBand136, false);
        ASSERT_TRUE(imported.problems.empty()) << power;
        EXPECT_EQ(imported.table[0][kColPower], level) << power;
    }
}

TEST(ChirpImport, ReplaceClearsOnlyTheChannelsNotNamed)
{
    ChannelTable table = EmptyTable();
    for (int n = 1; n <= 3; ++n)
        table[static_cast<std::size_t>(n - 1)] =
            Row(n, {"150.00000", "150.00000", "OFF", "OFF", "是", "高", "宽", "是"});
    // The "#" line is skipped as a comment. Channel 3's row has no frequency, and channel 2 has no
    // row at all.
    const std::string text = "Location,Frequency\r\n1,146.000000\r\n# a comment\r\n3,\r\n";
    const ChirpImport kept = ImportChirpCsv(text, table, kBand136, false);
    // Without replace, the unnamed channel 2 keeps its row, and so does channel 3, whose row has
    // no frequency. Only channel 1 is taken.
    EXPECT_EQ(kept.table[1], table[1]);
    EXPECT_EQ(kept.table[2], table[2]);
    EXPECT_EQ(kept.taken, 1);

    const ChirpImport replaced = ImportChirpCsv(text, table, kBand136, true);
    EXPECT_EQ(replaced.table[0][kColRxFreq], "146.00000");
    // With replace, an unnamed channel is cleared: every cell is empty, the flag columns too.
    EXPECT_EQ(replaced.table[1], Row(2, {"", "", "", "", "", "", "", ""}));
    EXPECT_EQ(replaced.table[2], Row(3, {"", "", "", "", "", "", "", ""}));  // a row without a frequency
    EXPECT_TRUE(replaced.changed[1]);
    // Channel 4 was empty and stays empty, so nothing is flagged for it.
    EXPECT_FALSE(replaced.changed[3]);  // empty before and after
}

TEST(ChirpImport, FileErrors)
{
    EXPECT_EQ(ImportChirpCsv("", EmptyTable(), kBand136, false).fileError, "the file has no header line");
    EXPECT_EQ(ImportChirpCsv("Location,Name\r\n1,x\r\n", EmptyTable(), kBand136, false).fileError,
              "line 1: the header has no Frequency column");
    EXPECT_EQ(ImportChirpCsv("Location,Frequency\r\n1,\"145\r\n", EmptyTable(), kBand136, false).fileError,
              "line 2: a quoted field is not closed");
}

// Two rows for one channel: the first stands, a later one is reported by its line like any
// other row the radio cannot take, whether it holds a frequency or not.
TEST(ChirpImport, ARepeatedLocationIsABadRow)
{
    ChannelTable table = EmptyTable();
    table[8] = Row(9, {"150.00000", "150.00000", "", "", "是", "低", "窄", "否"});
    const std::string text =
        "Location,Frequency\r\n"
        "7,146.000000\r\n"
        "8,147.000000\r\n"
        "7,146.500000\r\n"
        "07,\r\n"
        "9,\r\n"
        "9,148.000000\r\n";
    for (const bool replace : {false, true}) {
        const ChirpImport imported = ImportChirpCsv(text, table, kBand136, replace);
        std::vector<std::string> problems;
        for (const ChirpProblem& problem : imported.problems)
            problems.push_back(ProblemText(problem));
        EXPECT_EQ(problems, (std::vector<std::string>{
                                "line 4, Location: channel 7 is already given on line 2",
                                "line 5, Location: channel 7 is already given on line 2",
                                "line 7, Location: channel 9 is already given on line 6",
                            }));
        // Channels 7 and 8 are taken. Channel 9's rows count for nothing.
        EXPECT_EQ(imported.taken, 2);
        EXPECT_EQ(imported.table[6][kColRxFreq], "146.00000");
        EXPECT_EQ(imported.table[7][kColRxFreq], "147.00000");
        // Channel 9's rows disagree: it keeps what it had, even with replace.
        EXPECT_EQ(imported.table[8], table[8]) << replace;
    }
}

// A tone is taken only when it is exactly an entry of the radio's list, however it is written.
TEST(ChirpImport, TonesMustBeExactlyOnTheList)
{
    // An entry is matched by value, not by text: "67" and "67.00" are written as the list's
    // "67.0", and blanks are trimmed. Values near an entry are not rounded onto it, and texts such
    // as "67.0.0", "6 7" or "1e2" are no number here.
    const std::pair<const char*, const char*> cases[] = {
        {"67.0", "67.0"},   {"67", "67.0"},      {"67.00", "67.0"},  {" 100.0 ", "100.0"},
        {"66.96", nullptr}, {"67.05", nullptr},  {"67.01", nullptr}, {"254.10001", nullptr},
        {"66.9", nullptr},  {"67.0.0", nullptr}, {"6 7", nullptr},   {"1e2", nullptr},
    };
    for (const auto& [field, entry] : cases) {
        const ChirpImport imported = ImportChirpCsv(
            "Location,Frequency,Tone,rToneFreq,cToneFreq\r\n1,145.000000,Tone," + std::string(field) + ",88.5\r\n",
            EmptyTable(), kBand136, false);
        if (entry) {
            ASSERT_TRUE(imported.problems.empty()) << field << ": " << ProblemText(imported.problems.front());
            // Under Tone the rToneFreq value is the transmit tone, so an accepted value shows up
            // in the transmit tone column.
            EXPECT_EQ(imported.table[0][kColTxTone], entry) << field;
        } else {
            ASSERT_EQ(imported.problems.size(), 1u) << field;
            EXPECT_EQ(imported.problems[0].line, 2) << field;
            EXPECT_EQ(imported.problems[0].column, "rToneFreq") << field;
            EXPECT_EQ(imported.taken, 0) << field;
        }
    }
    // Under TSQL with only cToneFreq, that column is checked the same way and named in the
    // message.
    const ChirpImport near = ImportChirpCsv("Location,Frequency,Tone,cToneFreq\r\n1,145.000000,TSQL,67.05\r\n",
                                            EmptyTable(), kBand136, false);
    ASSERT_EQ(near.problems.size(), 1u);
    EXPECT_EQ(ProblemText(near.problems[0]), "line 2, cToneFreq: 67.05 Hz is not in the radio's tone list");
}

std::vector<std::string> NoteTexts(const std::vector<ChirpNote>& notes)
{
    std::vector<std::string> texts;
    for (const ChirpNote& note : notes)
        texts.push_back(NoteText(note));
    return texts;
}

// Consecutive lines collapse into a range: 2, 3 and 4 become "2-4", and 9 and 10 become "9-10".
// One line is written as "line", more as "lines".
TEST(ChirpImport, NoteListsItsLinesAsRanges)
{
    EXPECT_EQ(NoteText({"Name", "not imported", {2}}), "Name: not imported (line 2)");
    EXPECT_EQ(NoteText({"Mode", "x", {2, 3, 4, 7, 9, 10}}), "Mode: x (lines 2-4, 7, 9-10)");
}

// A file as older CHIRP versions write it: no RxDtcsCode, CrossMode or Power column. What the
// import takes without the file saying it, and the columns it leaves, are each named once with
// the lines of the rows taken; the rows come in as before.
TEST(ChirpImport, NamesEachAssumptionAndEachIgnoredColumnOnce)
{
    ChannelTable table = EmptyTable();
    table[0] = Row(1, {"150.00000", "150.00000", "", "", "是", "低", "窄", "否"});
    const std::string text =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,"
        "Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"
        "1,CALL,146.520000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,National calling,,,,\r\n"
        "2,RPT,146.940000,-,0.600000,Cross,100.0,88.5,023,NN,FM,5.00,,,,,,\r\n"
        "3,,147.000000,,0.000000,Cross,88.5,71.9,023,NN,FM,5.00,S,,,,,\r\n"
        "4,BAD,147.500000,,0.000000,Cross,88.5,88.5,023,NN,AM,5.00,,left out,,,,\r\n";
    const ChirpImport imported = ImportChirpCsv(text, table, kBand136, false);
    ASSERT_EQ(imported.problems.size(), 1u);
    // The refused row's lines appear in no note below. Notes list only the rows that were taken.
    EXPECT_EQ(imported.taken, 3);
    EXPECT_EQ(NoteTexts(imported.assumed), (std::vector<std::string>{
                                               "Power: no such column; the channel keeps its power (line 2)",
                                               "CrossMode: no such column; Tone->Tone (lines 3-4)",
                                               "Power: no such column; a new channel gets high power (lines 3-4)",
                                               "busy-channel lockout: not in CHIRP files; a new channel gets off "
                                               "(lines 3-4)",
                                           }));
    EXPECT_EQ(NoteTexts(imported.ignored),
              (std::vector<std::string>{
                  "Name: not imported, the radio stores no channel names (lines 2-3)",
                  "TStep: not imported, the radio takes the channel step from the frequency (lines 2-4)",
                  "Comment: not imported, the radio stores no comments (line 2)",
              }));
    // The assumptions are what was taken: Tone->Tone sends rToneFreq and listens for cToneFreq.
    EXPECT_EQ(imported.table[0], Row(1, {"146.52000", "146.52000", "", "", "是", "低", "宽", "是"}));
    EXPECT_EQ(imported.table[1], Row(2, {"146.94000", "146.34000", "88.5", "100.0", "否", "高", "宽", "是"}));
    EXPECT_EQ(imported.table[2], Row(3, {"147.00000", "147.00000", "71.9", "88.5", "否", "高", "宽", "否"}));

    // A file as this program writes it says everything but the step, which the radio takes
    // from the frequency, and the lockout of a new channel.
    const std::string own = ExportChirpCsv(imported.table).text;
    const ChirpImport again = ImportChirpCsv(own, table, kBand136, false);
    EXPECT_EQ(
        NoteTexts(again.assumed),
        (std::vector<std::string>{"busy-channel lockout: not in CHIRP files; a new channel gets off (lines 3-4)"}));
    EXPECT_EQ(NoteTexts(again.ignored),
              (std::vector<std::string>{
                  "TStep: not imported, the radio takes the channel step from the frequency (lines 2-4)"}));
}

// Every column a row uses and the file lacks is named with the value taken in its place.
TEST(ChirpImport, NamesTheValueTakenForEachMissingColumn)
{
    struct Case {
        const char* text;
        std::vector<std::string> assumed;
    };
    const std::string simplex = "Duplex: no such column; transmit on the receive frequency (line 2)";
    const std::string wide = "Mode: no such column; FM, a wide channel (line 2)";
    const std::string scanned = "Skip: no such column; the channel is scanned (line 2)";
    const std::string power = "Power: no such column; a new channel gets high power (line 2)";
    const std::string lockout = "busy-channel lockout: not in CHIRP files; a new channel gets off (line 2)";
    // Only the columns the row's own values need are noted. Offset is noted only with "+", and
    // DtcsCode and DtcsPolarity only with DTCS. A missing rToneFreq takes cToneFreq's tone when
    // that column exists, and 88.5 otherwise. An empty Power field is noted as "empty", not as a
    // missing column. Notes are compared as ordered lists.
    const Case cases[] = {
        {"Location,Frequency\r\n1,146.000000\r\n",
         {simplex, "Tone: no such column; no signalling (line 2)", wide, scanned, power, lockout}},
        {"Location,Frequency,Duplex,Tone,Mode,Skip,Power\r\n1,146.000000,+,Tone,FM,,5.0W\r\n",
         {"Offset: no such column; 0.600000 MHz (line 2)", "rToneFreq: no such column; 88.5 Hz (line 2)", lockout}},
        {"Location,Frequency,Duplex,Tone,cToneFreq,Mode,Skip,Power\r\n1,146.000000,,Tone,100.0,FM,,5.0W\r\n",
         {"rToneFreq: no such column; cToneFreq's tone (line 2)", lockout}},
        {"Location,Frequency,Duplex,Tone,rToneFreq,Mode,Skip,Power\r\n1,146.000000,,TSQL,100.0,FM,,\r\n",
         {"cToneFreq: no such column; rToneFreq's tone (line 2)",
          "Power: empty; a new channel gets high power (line 2)", lockout}},
        {"Location,Frequency,Duplex,Tone,Mode,Skip,Power\r\n1,146.000000,,DTCS,FM,,5.0W\r\n",
         {"DtcsPolarity: no such column; NN (line 2)", "DtcsCode: no such column; DCS code 023 (line 2)", lockout}},
        {"Location,Frequency,Duplex,Tone,DtcsCode,DtcsPolarity,CrossMode,Mode,Skip,Power\r\n"
         "1,146.000000,,Cross,025,NN,->DTCS,FM,,5.0W\r\n",
         {"RxDtcsCode: no such column; DCS code 023 (line 2)", lockout}},
    };
    for (const Case& c : cases) {
        const ChirpImport imported = ImportChirpCsv(c.text, EmptyTable(), kBand136, false);
        ASSERT_TRUE(imported.problems.empty()) << c.text << ProblemText(imported.problems.front());
        EXPECT_EQ(NoteTexts(imported.assumed), c.assumed) << c.text;
        // Every column in these headers is one the import uses, so nothing is ignored.
        EXPECT_TRUE(imported.ignored.empty()) << c.text;
    }
}

// An imported row reads as the same channel does once stored and loaded: an absent tone is
// an empty cell, never "OFF".
TEST(ChirpImport, RowsShowAsTheStoredChannelShows)
{
    ChannelTable table = EmptyTable();
    table[0] = Row(1, {"150.00000", "150.00000", "", "", "是", "低", "窄", "否"});
    // With replace, the fixture's seven rows fill channels 1 to 7 and clear the rest, channel 1's
    // old row included.
    const ChirpImport imported = ImportChirpCsv(ReadFixture(), table, kBand136, true);
    ASSERT_TRUE(imported.problems.empty());
    RadioImage image = NewDocumentImage();
    for (int n = 1; n <= kChannelCount; ++n) {
        const ChannelRow& row = imported.table[static_cast<std::size_t>(n - 1)];
        StoreChannelRow(image, n, row);
        // Storing each row and reading it back must give the same texts. An import never yields a
        // text that storing would change, such as "OFF" where the stored channel shows an empty
        // cell.
        EXPECT_EQ(ChannelRowTexts(image, n), row) << "channel " << n;
    }
}

// ---- round trip ----

RadioImage ImageWithChannels()
{
    RadioImage image = NewDocumentImage();
    // The rows cover the band edges 136 and 174 MHz, a 6.25 kHz step, a receive-only channel, each
    // one-way and cross tone form, and busy lock on in channels 2 and 7.
    const ChannelRow rows[] = {
        Row(1, {"145.01250", "145.01250", "OFF", "D023N", "否", "高", "宽", "是"}),
        Row(2, {"146.94000", "146.34000", "", "100.0", "是", "低", "窄", "否"}),
        Row(3, {"147.06000", "147.66000", "123.0", "123.0", "否", "高", "窄", "是"}),
        Row(4, {"145.23000", "144.63000", "D754I", "D754N", "否", "高", "宽", "否"}),
        Row(5, {"136.00000", "174.00000", "88.5", "67.0", "否", "低", "宽", "是"}),
        Row(6, {"162.55000", "", "", "", "否", "高", "窄", "否"}),
        Row(7, {"146.00625", "146.00625", "127.3", "D645I", "是", "高", "宽", "是"}),
        Row(8, {"150.00000", "150.00000", "D025N", "", "否", "高", "宽", "是"}),
        Row(9, {"150.00000", "150.00000", "", "D025I", "否", "高", "宽", "是"}),
        Row(10, {"150.00000", "150.00000", "71.9", "", "否", "高", "宽", "是"}),
        Row(11, {"150.00000", "150.00000", "D026N", "D025N", "否", "低", "窄", "否"}),
        Row(12, {"150.00000", "150.00000", "D026N", "67.0", "否", "低", "窄", "否"}),
    };
    for (const ChannelRow& row : rows)
        StoreChannelRow(image, std::stoi(row[kColChannel]), row);
    image[ChannelOffset(2) + 13] = 0x5A;  // bytes the radio keeps for itself
    return image;
}

TEST(ChirpRoundTrip, OwnExportComesBackToTheSameChannelBytes)
{
    const RadioImage original = ImageWithChannels();
    const std::string text = ExportChirpCsv(ChannelTableOf(original)).text;

    // Into the image it came from: nothing changes at all.
    RadioImage same = original;
    // Importing into the same table with replace, and storing only the rows flagged as changed,
    // must leave every byte as it was. That includes channel 2's byte 13, which no row writes.
    const ChirpImport again = ImportChirpCsv(text, ChannelTableOf(same), kBand136, true);
    ASSERT_TRUE(again.problems.empty()) << ProblemText(again.problems.front());
    for (int n = 1; n <= kChannelCount; ++n)
        if (again.changed[static_cast<std::size_t>(n - 1)])
            StoreChannelRow(same, n, again.table[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(same, original);

    // Into a new document: the same frequencies, tones and flags, lockout aside.
    RadioImage fresh = NewDocumentImage();
    // Into a new document every row is stored, flagged or not. Only channels 1 to 12 are compared
    // afterwards.
    const ChirpImport imported = ImportChirpCsv(text, ChannelTableOf(fresh), kBand136, true);
    for (int n = 1; n <= kChannelCount; ++n)
        StoreChannelRow(fresh, n, imported.table[static_cast<std::size_t>(n - 1)]);
    for (int n = 1; n <= 12; ++n) {
        const std::size_t at = ChannelOffset(n);
        for (std::size_t b = 0; b < kRecFlags; ++b)
            EXPECT_EQ(fresh[at + b], original[at + b]) << "channel " << n << " byte " << b;
        // The busy-lock bit is masked out of the flags byte. CHIRP files carry no lockout, so
        // channels 2 and 7, which had it on, come back with it off.
        EXPECT_EQ(fresh[at + kRecFlags] & ~kFlagBusyLockOff, original[at + kRecFlags] & ~kFlagBusyLockOff)
            << "channel " << n;
    }
}

}  // namespace
}  // namespace mr
