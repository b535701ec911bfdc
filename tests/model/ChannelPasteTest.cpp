// Channels pasted as a spreadsheet's tab-separated rows or as CHIRP CSV, copied back out,
// and one column set in several channels at once.
#include <gtest/gtest.h>

#include "model/CellValue.h"
#include "model/ChannelBulkChange.h"
#include "model/ChannelPaste.h"

namespace mr {
namespace {

// Band index handed to every paste and check in this file; the problem texts these tests expect
// name the band 136-174MHz for it.
constexpr int kBand136 = 0;

// Builds the row a channel is expected to show. The channel column holds the number, and the given
// cells fill the following columns in order from index 1. Cells not given keep their default
// value, so Row(3, {}) is the row of an empty channel 3.
ChannelRow Row(int channel, std::vector<std::string> cells)
{
    ChannelRow row;
    row[kColChannel] = std::to_string(channel);
    for (std::size_t k = 0; k < cells.size(); ++k)
        row[k + 1] = cells[k];
    return row;
}

// Channels 1 and 2 in use, the rest empty; every record has bytes of its own in 13 to 15.
RadioImage FixtureImage()
{
    // Bytes 13 to the end of each record get channel * 16 + b, kept to its low byte by the cast.
    // For example, channel 2 byte 13 gets 45, and channel 16 byte 13 gets 269, which is stored as
    // 13. Each record's tail therefore differs from every other, and a store that touched it would
    // show.
    RadioImage image = NewDocumentImage();
    for (int channel = 1; channel <= kChannelCount; ++channel)
        for (std::size_t b = 13; b < kChannelRecordSize; ++b)
            image[ChannelOffset(channel) + b] = static_cast<std::uint8_t>(channel * 16 + b);
    // Channels 1 and 2 are written through StoreChannelRow, the same path a save takes, so they
    // read back as these texts while their patterned tails stay.
    StoreChannelRow(image, 1, Row(1, {"145.50000", "145.50000", "D023N", "88.5", "否", "高", "宽", "是"}));
    StoreChannelRow(image, 2, Row(2, {"146.02500", "146.62500", "", "", "否", "低", "窄", "否"}));
    return image;
}

// The rows the paste changed, stored as saving the table stores them.
RadioImage Stored(RadioImage image, const ChirpImport& pasted)
{
    // Only rows flagged in pasted.changed are written; slot channel - 1 holds channel's row. A row
    // the paste did not touch therefore keeps its bytes exactly, pattern included.
    for (int channel = 1; channel <= kChannelCount; ++channel)
        if (pasted.changed[static_cast<std::size_t>(channel - 1)])
            StoreChannelRow(image, channel, pasted.table[static_cast<std::size_t>(channel - 1)]);
    return image;
}

// Keeps the order in which the paste reported its problems, so a test can compare the whole list
// of shown texts at once.
std::vector<std::string> Problems(const ChirpImport& pasted)
{
    std::vector<std::string> texts;
    for (const ChirpProblem& problem : pasted.problems)
        texts.push_back(ProblemText(problem));
    return texts;
}

TEST(ChannelPaste, SpreadsheetRowsWithHeaderFromTheCurrentChannelOn)
{
    const RadioImage before = FixtureImage();
    const ChannelTable table = ChannelTableOf(before);
    // The first line is the table's own header, so it is recognised and not taken as a channel.
    // The third row has blanks around its first cell and a lower-case code, which the paste must
    // trim and upper-case.
    const std::string text =
        "接收频率(MHz)\t发射频率(MHz)\t接收信令\t发射信令\t繁忙锁定\t发射功率\t宽/窄\t扫描添加\n"
        "145.5\t146.1\t67.0\toff\t是\t低\t窄\t否\n"
        "\t\t\t\t\t\t\t\n"  // an empty channel
        " 144.8 \t144.8\td023n\t\t否\t高\t宽\t是\n";
    // Pasting from channel 2 puts the first data row in slot 1 (channel 2), the empty row in
    // channel 3 and the last row in channel 4.
    const ChirpImport pasted = PasteChannels(text, table, 2, kBand136);
    ASSERT_EQ(pasted.fileError, "");
    EXPECT_TRUE(pasted.problems.empty());
    // taken counts all three data rows, the empty one too, since it clears channel 3. The header
    // row is not counted.
    EXPECT_EQ(pasted.taken, 3);
    // The cells come out in the table's spelling: "145.5" is padded to five decimals as
    // "145.50000", and "off" is upper-cased to "OFF".
    EXPECT_EQ(pasted.table[1], Row(2, {"145.50000", "146.10000", "67.0", "OFF", "是", "低", "窄", "否"}));
    EXPECT_EQ(pasted.table[2], Row(3, {}));
    EXPECT_EQ(pasted.table[3], Row(4, {"144.80000", "144.80000", "D023N", "", "否", "高", "宽", "是"}));

    // Saved, channels 2 to 4 change only in the bytes the table owns; the others not at all.
    const RadioImage after = Stored(before, pasted);
    // A channel outside 2 to 4 must match byte for byte. A pasted channel is compared only from
    // byte 13 on, which holds FixtureImage's pattern, a part the table does not own and the store
    // must keep.
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const auto first = after.begin() + static_cast<long>(ChannelOffset(channel));
        const auto was = before.begin() + static_cast<long>(ChannelOffset(channel));
        if (channel < 2 || channel > 4)
            EXPECT_TRUE(std::equal(first, first + kChannelRecordSize, was)) << channel;
        else
            EXPECT_TRUE(std::equal(first + 13, first + kChannelRecordSize, was + 13)) << channel;
    }
    // Everything from ChannelOffset(kChannelCount + 1) to the end of the image must also be
    // untouched by storing channel rows.
    EXPECT_TRUE(std::equal(after.begin() + static_cast<long>(ChannelOffset(kChannelCount + 1)), after.end(),
                           before.begin() + static_cast<long>(ChannelOffset(kChannelCount + 1))));
    // Reading the saved image back gives the pasted row, so the bytes written decode to the same
    // texts.
    EXPECT_EQ(ChannelTableOf(after)[3], pasted.table[3]);
}

TEST(ChannelPaste, BadRowsAreLeftOutWithTheirReasons)
{
    const ChannelTable table = ChannelTableOf(FixtureImage());
    // No header, CR LF line ends, the channel numbers in front as a copy with them has.
    const std::string text =
        "1\t146.52\t146.52\t\t\t否\t高\t宽\t是\r\n"
        "2\t146.523\t146.52\t\t\t否\t高\t宽\t是\r\n"
        "3\t450.0\t\t\t\t否\t高\t宽\t是\r\n"
        "4\t146.52\t146.52\t66.9\t\t否\t高\t宽\t是\r\n"
        "5\t146.52\t146.52\t\t\tmaybe\t高\t宽\t是\r\n"
        "6\t146.52\t146.52\r\n"
        "7\t14x\t\t\t\t否\t高\t宽\t是\r\n";
    const ChirpImport pasted = PasteChannels(text, table, 1, kBand136);
    ASSERT_EQ(pasted.fileError, "");
    EXPECT_EQ(pasted.taken, 1);
    EXPECT_EQ(pasted.table[0], Row(1, {"146.52000", "146.52000", "", "", "否", "高", "宽", "是"}));
    // Every slot past channel 1 still equals the table before the paste, so no refused row changed
    // any channel.
    for (std::size_t slot = 1; slot < kChannelCount; ++slot)
        EXPECT_EQ(pasted.table[slot], table[slot]) << slot;
    const std::vector<std::string> expected = {
        "line 2, 接收频率(MHz): \"146.523\" is not a multiple of 6.25 kHz or 5 kHz",
        "line 3, 接收频率(MHz): \"450.0\" is outside the band 136-174MHz",
        "line 4, 接收信令: \"66.9\" is not in the radio's tone list",
        "line 5, 繁忙锁定: \"maybe\" is not 是 or 否",
        "line 6, : the row has 3 cells; a channel has the table's 8 columns",
        "line 7, 接收频率(MHz): \"14x\" is not a frequency in MHz",
    };
    EXPECT_EQ(Problems(pasted), expected);
}

TEST(ChannelPaste, ChirpCsvIsPlacedInOrderWhateverItsLocations)
{
    const ChannelTable table = ChannelTableOf(FixtureImage());
    const std::string text =
        "# from another radio\r\n"
        "Location,Frequency,Tone,rToneFreq,Mode\r\n"
        "9,145.500000,,,NFM\r\n"
        "1,146.520000,Tone,101.0,FM\r\n"
        "9,147.000000,Tone,100.0,FM\r\n";
    const ChirpImport pasted = PasteChannels(text, table, 5, kBand136);
    ASSERT_EQ(pasted.fileError, "");
    EXPECT_EQ(pasted.taken, 2);
    // The first row, Location 9, lands in channel 5; its Mode NFM becomes the narrow width.
    EXPECT_EQ(pasted.table[4][kColRxFreq], "145.50000");
    EXPECT_EQ(pasted.table[4][kColWidth], kNarrow);
    // The refused second row leaves channel 6 as it was, yet it still uses up its position: the
    // third row goes to channel 7, not 6.
    EXPECT_EQ(pasted.table[5], table[5]);
    EXPECT_EQ(pasted.table[6][kColRxFreq], "147.00000");
    EXPECT_EQ(pasted.table[6][kColTxTone], "100.0");
    // Channel 9, the Location both rows named, is untouched.
    EXPECT_EQ(pasted.table[8], table[8]);
    EXPECT_EQ(Problems(pasted),
              std::vector<std::string>{"line 4, rToneFreq: 101.0 Hz is not in the radio's tone list"});
}

// Each case refuses the whole paste: fileError is set, the table is unchanged and nothing is
// taken. The first two cases run past channel 16: three rows from 15 would need 15 to 17, and two
// CSV rows from 16 would need 16 and 17. A lone "146.52" is neither an 8-column row nor CHIRP CSV.
// A header alone holds no rows.
TEST(ChannelPaste, RowsPastChannel16AndOtherTextsAreRefusedWhole)
{
    const ChannelTable table = ChannelTableOf(FixtureImage());
    const struct {
        std::string text;
        int first;
        std::string error;
    } cases[] = {
        {"146.52\t\t\t\t否\t高\t宽\t是\n146.52\t\t\t\t否\t高\t宽\t是\n146.52\t\t\t\t否\t高\t宽\t是\n", 15,
         "3 channel(s) from channel 15 run past channel 16; none is placed"},
        {"Location,Frequency\n1,146.52\n2,146.52\n", 16,
         "2 channel(s) from channel 16 run past channel 16; none is placed"},
        {"146.52", 1,
         "the text holds no channels: tab-separated rows of the table's 8 columns, or CHIRP CSV with its header"},
        {"接收频率(MHz)\t发射频率(MHz)\t接收信令\t发射信令\t繁忙锁定\t发射功率\t宽/窄\t扫描添加\n", 1,
         "the text holds no channel rows"},
    };
    for (const auto& c : cases) {
        const ChirpImport pasted = PasteChannels(c.text, table, c.first, kBand136);
        EXPECT_EQ(pasted.fileError, c.error) << c.text;
        EXPECT_EQ(pasted.table, table);
        EXPECT_EQ(pasted.taken, 0);
    }
    // Sixteen rows fit exactly from channel 1.
    std::string sixteen;
    // Sixteen empty rows from channel 1 end exactly on channel 16, the edge the refusal above must
    // not reach.
    for (int k = 0; k < kChannelCount; ++k)
        sixteen += "\t\t\t\t\t\t\t\n";
    EXPECT_EQ(PasteChannels(sixteen, table, 1, kBand136).taken, kChannelCount);
}

TEST(ChannelPaste, CopiedChannelsPasteBackAsTheyWere)
{
    const ChannelTable table = ChannelTableOf(FixtureImage());
    // The rows come out in the order of the list given, channel 2 before channel 1, under the
    // table's header. The channel column is not written, and the texts are as the table shows
    // them.
    const std::string text = ChannelsAsText(table, {2, 1});
    EXPECT_EQ(text,
              "接收频率(MHz)\t发射频率(MHz)\t接收信令\t发射信令\t繁忙锁定\t发射功率\t宽/窄\t扫描添加\n"
              "146.02500\t146.62500\t\t\t否\t低\t窄\t否\n"
              "145.50000\t145.50000\tD023N\t88.5\t否\t高\t宽\t是\n");
    // Pasted into channels 10 and 11 and saved, their bytes up to the flags are those of the
    // channels copied (CHIRP CSV keeps the channel order, the text the order of the copy).
    const RadioImage before = FixtureImage();
    const struct {
        std::string copied;
        // first and second are the source channels whose bytes channels 10 and 11 must end up with
        // for that form of the copy.
        int first, second;
    } copies[] = {{text, 2, 1}, {ChannelsAsChirpCsv(table, {2, 1}), 1, 2}};
    for (const auto& c : copies) {
        const ChirpImport pasted = PasteChannels(c.copied, table, 10, kBand136);
        ASSERT_EQ(pasted.fileError, "") << c.copied;
        EXPECT_TRUE(pasted.problems.empty()) << c.copied;
        const RadioImage after = Stored(before, pasted);
        // The comparison runs from the start of the record through the kRecFlags byte. The bytes
        // from 13 on keep the destination's own pattern (see the first test), so they are no part
        // of what a copy carries.
        const auto record = [](const RadioImage& image, int channel) {
            const auto first = image.begin() + static_cast<long>(ChannelOffset(channel));
            return std::vector<std::uint8_t>(first, first + kRecFlags + 1);
        };
        EXPECT_EQ(record(after, 10), record(before, c.first)) << c.copied;
        EXPECT_EQ(record(after, 11), record(before, c.second)) << c.copied;
    }
}

// The table's words as another language spells them, as the front end takes them from its
// catalogue (only some of them: a word without a spelling stays the table's own).
const WordSpellings kEnglish = {
    {"接收频率(MHz)", "Receive frequency (MHz)"},
    {"发射频率(MHz)", "Transmit frequency (MHz)"},
    {"接收信令", "Receive tone"},
    {"发射信令", "Transmit tone"},
    {"繁忙锁定", "Busy lock"},
    {"发射功率", "Power"},
    {"宽/窄", "Wide/narrow"},
    {"扫描添加", "Scan add"},
    {"是", "Yes"},
    {"否", "No"},
    {"高", "High"},
    {"低", "Low"},
    {"宽", "Wide"},
};

// OwnWord turns another language's spelling back into the table's word. It ignores case and
// surrounding blanks, so " high\t" becomes 高, and it passes the table's own words through. A word
// with no match is returned unchanged, including "Narrow" (窄 has no spelling here), a prefix such
// as "Hig" and the empty text. SpelledWord goes the other way and also returns any word it has no
// spelling for.
TEST(WordSpellings, MapBothWaysIgnoringCaseAndBlanks)
{
    const struct {
        const char* text;
        const char* own;
    } read[] = {{"High", "高"},       {" high\t", "高"}, {"WIDE", "宽"}, {"高", "高"},  {"窄", "窄"},
                {"Narrow", "Narrow"}, {"Hoch", "Hoch"},  {"", ""},       {"Hig", "Hig"}};
    for (const auto& r : read)
        EXPECT_EQ(OwnWord(kEnglish, r.text), r.own) << r.text;
    EXPECT_EQ(SpelledWord(kEnglish, "否"), "No");
    EXPECT_EQ(SpelledWord(kEnglish, "窄"), "窄");
    EXPECT_EQ(SpelledWord(kEnglish, "146.52000"), "146.52000");
    EXPECT_EQ(OwnWord({}, "High"), "High");
}

// Copied with the English words, the rows paste back as the table's own words, so the bytes
// stored are those of the Chinese round trip; a word of neither language is still refused,
// and a word of another column's list is no value here.
TEST(WordSpellings, EnglishRowsPasteAsTheTablesOwnWords)
{
    const RadioImage before = FixtureImage();
    const ChannelTable table = ChannelTableOf(before);
    // The header and flag words come out in English. 窄 has no English spelling, so it is written
    // as the table's word; frequencies and tones are not words and stay as they are.
    const std::string english = ChannelsAsText(table, {1, 2}, kEnglish);
    EXPECT_EQ(english,
              "Receive frequency (MHz)\tTransmit frequency (MHz)\tReceive tone\tTransmit tone\tBusy lock\tPower\t"
              "Wide/narrow\tScan add\n"
              "145.50000\t145.50000\tD023N\t88.5\tNo\tHigh\tWide\tYes\n"
              "146.02500\t146.62500\t\t\tNo\tLow\t窄\tNo\n");
    // The same two rows copied and pasted with no spellings give the reference: the English paste
    // must yield the same table and the same stored bytes.
    const ChirpImport chinese = PasteChannels(ChannelsAsText(table, {1, 2}), table, 7, kBand136);
    const ChirpImport pasted = PasteChannels(english, table, 7, kBand136, kEnglish);
    ASSERT_EQ(pasted.fileError, "");
    EXPECT_TRUE(pasted.problems.empty());
    EXPECT_EQ(pasted.taken, 2);  // the header row was known as one
    EXPECT_EQ(pasted.table, chinese.table);
    EXPECT_EQ(Stored(before, pasted), Stored(before, chinese));

    // Typed by hand: any case, the channel number in front, and Chinese words beside English.
    const ChirpImport typed =
        PasteChannels("1\t146.52\t146.52\toff\t\tno\tHIGH\t窄\tyes\n", table, 3, kBand136, kEnglish);
    // The typed row starts with channel number 1 yet lands in channel 3, the paste's start. The
    // leading number only widens the row to 9 cells and does not choose the channel.
    ASSERT_EQ(typed.taken, 1);
    // "off" becomes "OFF". "no", "HIGH" and "yes" become 否, 高 and 是 whatever their case, and the
    // Chinese 窄 stands beside them unchanged.
    EXPECT_EQ(typed.table[2], Row(3, {"146.52000", "146.52000", "OFF", "", "否", "高", "窄", "是"}));

    // "Yes" is fine for busy lock. "High" is a power word, not a width word, so the width column
    // refuses it. Both faults of the row are reported, and the messages use the table's own words.
    const ChirpImport refused =
        PasteChannels("146.52\t146.52\t\t\tYes\tHoch\tHigh\tYes\n", table, 3, kBand136, kEnglish);
    EXPECT_EQ(refused.taken, 0);
    EXPECT_EQ(Problems(refused), (std::vector<std::string>{"line 1, 发射功率: \"Hoch\" is not 高 or 低",
                                                           "line 1, 宽/窄: \"High\" is not 宽 or 窄"}));
    // Without spellings only the table's own words are taken.
    EXPECT_EQ(PasteChannels(english, table, 7, kBand136).taken, 0);
}

// CheckCellValue judges one value for one column. When the value is accepted, ok is set and text
// holds the table's word. When it is refused, text is empty and reason explains why. A word from
// another column's list, or any word in a frequency column, is refused.
TEST(WordSpellings, OneValueForAFlagCell)
{
    const struct {
        int column;
        const char* value;
        bool ok;
        const char* text;
    } cases[] = {
        {kColPower, "High", true, "高"}, {kColPower, " low ", true, "低"}, {kColPower, "高", true, "高"},
        {kColScanAdd, "NO", true, "否"}, {kColPower, "Yes", false, ""},    {kColWidth, "Hoch", false, ""},
        {kColRxFreq, "High", false, ""},
    };
    for (const auto& c : cases) {
        const CellValue value = CheckCellValue(c.column, c.value, kBand136, kEnglish);
        EXPECT_EQ(value.ok, c.ok) << c.value;
        EXPECT_EQ(value.text, c.text) << c.value;
    }
    EXPECT_EQ(CanonicalText(CheckCellValue(kColPower, "Yes", kBand136, kEnglish).reason), "\"Yes\" is not 高 or 低");
    // Without spellings, the English "High" is not a power value.
    EXPECT_FALSE(CheckCellValue(kColPower, "High", kBand136).ok);
}

// A clipboard holding one cell gives its text, with a trailing CR LF removed, and empty text gives
// an empty value rather than none. A tab or a second line means several cells, which gives
// nullopt.
TEST(ChannelPaste, OneValueForTheCurrentCell)
{
    EXPECT_EQ(SingleClipboardValue("146.52\r\n"), "146.52");
    EXPECT_EQ(SingleClipboardValue("D023N"), "D023N");
    EXPECT_EQ(SingleClipboardValue(""), "");
    EXPECT_EQ(SingleClipboardValue("146.52\t146.52"), std::nullopt);
    EXPECT_EQ(SingleClipboardValue("146.52\n146.52\n"), std::nullopt);
}

TEST(ChannelBulkChange, SetsTheColumnInEveryChannelInUse)
{
    const ChannelTable table = ChannelTableOf(FixtureImage());
    // Channel 4 is empty in the fixture, and channel 2 already has 低.
    const BulkChange power = SetColumnOfChannels(table, {1, 2, 4}, kColPower, "低");
    ASSERT_EQ(power.error, "");
    EXPECT_EQ(power.table[0][kColPower], kLow);
    EXPECT_EQ(power.table[1][kColPower], kLow);
    // Only channel 1 changes. Channel 2's flag stays false because its value was already 低, and
    // the empty channel 4 is left alone.
    EXPECT_EQ(power.table[3], table[3]);  // empty: picking in its row leaves it empty
    EXPECT_EQ((std::vector<bool>{power.changed[0], power.changed[1], power.changed[3]}),
              (std::vector<bool>{true, false, false}));
    // Comparing the whole table shows that nothing beyond channel 1's power cell moved.
    ChannelTable expected = table;
    expected[0][kColPower] = kLow;
    EXPECT_EQ(power.table, expected);

    // A tone is upper-cased, as in the paste: "d754i" is set as "D754I".
    const BulkChange tone = SetColumnOfChannels(table, {1, 2}, kColRxTone, "d754i");
    EXPECT_EQ(tone.table[0][kColRxTone], "D754I");
    EXPECT_EQ(tone.table[1][kColRxTone], "D754I");

    // A frequency column cannot be set in bulk, a word outside the column's list is refused, and
    // so is a tone off the radio's list. Each refusal gives an error headed by the column's word
    // and leaves the table as it was.
    const struct {
        int column;
        const char* value;
        const char* error;
    } refused[] = {
        {kColRxFreq, "146.52", "only a tone or a list column can be set in several channels at once"},
        {kColWidth, "中", "宽/窄: \"中\" is not 宽 or 窄"},
        {kColTxTone, "67.1", "发射信令: \"67.1\" is not in the radio's tone list"},
    };
    for (const auto& r : refused) {
        const BulkChange change = SetColumnOfChannels(table, {1, 2}, r.column, r.value);
        EXPECT_EQ(change.error, r.error);
        EXPECT_EQ(change.table, table);
    }
}

}  // namespace
}  // namespace mr
