/*
 * Tests CompareImages, which lists each difference between two radio images, and the forms a
 * difference is shown in: DifferenceLine in the table's own words, DifferencesJson and
 * DifferencesTypedJson. Each parameterised case copies an image, applies a change to the copy and
 * compares the canonical text of every line, in order. A difference is named by the channel
 * column, header field or setting that owns its bytes. It falls back to the raw bytes when both
 * sides show the same text, and to the offset for bits and bytes nothing owns.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/FormTexts.h"
#include "model/ImageDiff.h"
#include "model/ImageJson.h"
#include "model/JsonText.h"

namespace mr {
namespace {

// Fills the row through the form so the bytes are those the editor would store: a receive
// frequency, busy lock on, the given power, wide and no scan add, while the other columns keep the
// texts of an empty row.
RadioImage WithChannel(int channel, const std::string& rx, const std::string& power)
{
    RadioImage image = NewDocumentImage();
    ChannelRow row = ChannelRowTexts(image, channel);
    row[kColRxFreq] = rx;
    row[kColBusyLock] = kYes;
    row[kColPower] = power;
    row[kColWidth] = kWide;
    row[kColScanAdd] = kNo;
    StoreChannelRow(image, channel, row);
    return image;
}

struct DiffCase {
    const char* name;
    RadioImage a;
    std::function<void(RadioImage&)> change;
    std::size_t end;
    std::vector<std::string> lines;  // DifferenceLine of each in the program's own words, in order
};

// Lets gtest name a failing case by its name instead of printing its bytes.
void PrintTo(const DiffCase& c, std::ostream* os)
{
    *os << c.name;
}

class ImageDiffCases : public ::testing::TestWithParam<DiffCase> {};

TEST_P(ImageDiffCases, ListsEachDifferenceInTheTablesTerms)
{
    const DiffCase& c = GetParam();
    // The change goes to a copy, so c.a stays the first side of the comparison.
    RadioImage b = c.a;
    c.change(b);
    std::vector<std::string> lines;
    for (const ImageDifference& d : CompareImages(c.a, b, c.end))
        lines.push_back(CanonicalText(DifferenceLine(d)));
    EXPECT_EQ(lines, c.lines);
}

// One new document shared by every case; each case copies it before changing anything.
const RadioImage kNew = NewDocumentImage();

// When a channel has no text to show, a flag column shows only its own bits in hex: the default
// flag byte 0xFB has no narrow bit, so flipping it reads 00 to 04. In the loose-bits case the
// radio's bits 0xE2 show by offset. Flipping 0x20 and the scan-add bit turns the byte into 0xD3,
// whose radio bits are 0xC2.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ImageDiffCases,
    ::testing::Values(DiffCase{"Equal", kNew, [](RadioImage&) {}, kImageSize, {}},
                      DiffCase{"Frequency",
                               WithChannel(3, "146.52000", kHigh),
                               [](RadioImage& b) { b = WithChannel(3, "146.53000", kHigh); },
                               kImageSize,
                               {"3\t接收频率(MHz)\t146.52000\t146.53000"}},
                      DiffCase{"FlagOfAChannelInUse",
                               WithChannel(16, "146.52000", kHigh),
                               [](RadioImage& b) { b[ChannelOffset(16) + kRecFlags] &= ~kFlagHighPower; },
                               kImageSize,
                               {"16\t发射功率\t高\t低"}},
                      // Both say "no frequency": the bytes tell the difference.
                      DiffCase{"SameTextOtherBytes",
                               kNew,
                               [](RadioImage& b) { b[ChannelOffset(2) + kRecRxFreq + 3] = 0x00; },
                               kImageSize,
                               {"2\t接收频率(MHz)\tFF FF FF FF\tFF FF FF 00"}},
                      DiffCase{"FlagOfAnUnusedChannel",
                               kNew,
                               [](RadioImage& b) { b[ChannelOffset(5) + kRecFlags] ^= kFlagNarrow; },
                               kImageSize,
                               {"5\t宽/窄\t00\t04"}},
                      // Bits of the flag byte that belong to the radio are told by offset, alone.
                      DiffCase{"LooseBitsOfACoveredByte",
                               kNew,
                               [](RadioImage& b) { b[ChannelOffset(1) + kRecFlags] ^= 0x20 | kFlagScanAdd; },
                               kImageSize,
                               {"1\t扫描添加\t08\t00", "offset\t0x01C\t0xE2\t0xC2"}},
                      DiffCase{"HeaderFields",
                               kNew,
                               [](RadioImage& b) {
                                   // The header is read, three fields are changed and it is stored
                                   // back, so each field is reported once by its name; PTTID goes
                                   // from index 1, 开始发射, to index 3, 两者.
                                   HeaderFields h = HeaderFromImage(b);
                                   h.commandWord = "1234";
                                   h.pttIdIndex = 3;
                                   h.ani = "12AB";
                                   StoreHeader(b, h);
                               },
                               kImageSize,
                               {"header\t命令字\t\t1234", "header\tANI\t\t12AB", "header\tPTTID\t开始发射\t两者"}},
                      // Settings by their keys; bits no setting owns by offset.
                      DiffCase{"SettingsBesidePttId",
                               kNew,
                               [](RadioImage& b) {
                                   // Flipping end-tone and 0x40 in the same byte gives two lines:
                                   // the setting by its key, and the bit no setting owns by
                                   // offset, showing only that bit, 0x00 to 0x40.
                                   b[kSignalFlags] ^= kSigEndTone | 0x40;
                                   b[kSquelchLevel] = 9;
                                   b[kSideKey3] = 0x71;
                                   b[kOptionFlags] ^= 0x04;
                               },
                               kImageSize,
                               {"offset\t0x3C0\t0x04\t0x00", "settings\tsquelch\t5\t9",
                                "settings\tside-key-3-long\t扰频器 开/关\t监听", "settings\tend-tone\toff\ton",
                                "offset\t0x3C8\t0x00\t0x40"}},
                      DiffCase{"UninterpretedBytesAndTheWriteRange",
                               kNew,
                               [](RadioImage& b) {
                                   // Bytes no field interprets are listed by offset with both
                                   // values in hex.
                                   b[0x200] = 0x12;
                                   b[kWriteEnd - 1] = 0x00;
                                   b[kLowPowerTune] = 100;  // beyond what a write sends
                               },
                               kWriteEnd,
                               {"offset\t0x200\t0xFF\t0x12", "offset\t0x3D7\t0xFF\t0x00"}}),
    [](const ::testing::TestParamInfo<DiffCase>& info) { return std::string(info.param.name); });

TEST(ImageDiff, WholeImageByDefaultAndBothJsonFormsCarryTheSameDifferences)
{
    RadioImage b = kNew;
    // Without an end, CompareImages covers the whole image, so kHighPowerTune at 1017 (0x3F9) is
    // listed.
    b[kHighPowerTune] = 200;
    b[kAniCode] = '"';
    const std::vector<ImageDifference> differences = CompareImages(kNew, b);
    ASSERT_EQ(differences.size(), 2u);
    EXPECT_EQ(differences[1].offset, kHighPowerTune);
    // The ANI field drops characters it cannot show, so the byte tells it.
    EXPECT_EQ(DifferencesJson(differences),
              "[{\"place\":\"header\",\"field\":\"ANI\",\"a\":\"FF FF FF FF FF FF FF FF\",\"b\":\"22 FF FF FF FF FF FF "
              "FF\",\"offset\":944},{\"place\":\"offset\",\"field\":\"0x3F9\",\"a\":\"0xFF\",\"b\":\"0xC8\",\"offset\":"
              "1017}]");
    // Typed: the ANI is null on both sides, so its bytes tell the difference.
    EXPECT_EQ(DifferencesTypedJson(kNew, b, differences),
              "[{\"place\":\"header\",\"channel\":null,\"key\":\"ani\",\"offset\":944,\"a\":null,\"b\":null,"
              "\"a_bytes\":\"FF FF FF FF FF FF FF FF\",\"b_bytes\":\"22 FF FF FF FF FF FF FF\"},{\"place\":\"offset\","
              "\"channel\":null,\"key\":null,\"offset\":1017,\"a\":255,\"b\":200,\"a_bytes\":\"FF\",\"b_bytes\":"
              "\"C8\"}]");
}

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters)
{
    EXPECT_EQ(JsonString("a\"b\\c\td\x01频"), "\"a\\\"b\\\\c\\td\\u0001频\"");
}

}  // namespace
}  // namespace mr
