/*
 * Checks how a radio image becomes a printed settings report. ReportSourceFromImage reads the
 * image into form texts, and MeasureReportPage turns a page into cell width, character height,
 * centre and fonts. LayOutReport combines both with a pair of line heights into a flat list of
 * ReportItem texts with positions and fonts. The Item enum mirrors the order of that list, so
 * every check indexes the result by enum value, and CellItem reaches the table cells after the
 * column titles.
 */
#include <gtest/gtest.h>

#include "model/ReportLayout.h"

namespace mr {
namespace {

// Drawing order of the settings part: title, heading, then two texts per line.
enum Item {
    // The values are indices into the vector LayOutReport returns, so an item added to or moved in
    // the layout shifts every index after it. Left and right texts of a line follow each other;
    // the heading, the VOX line and the channels title stand alone.
    kItemTitle,
    kItemHeading,
    kItemModel,
    kItemBand,
    kItemTimeout,
    kItemPower,
    kItemSquelch,
    kItemAlarm,
    kItemVoice,
    kItemScrambler,
    kItemVox,
    kItemKey2Title,
    kItemKey3Title,
    kItemKey2Short,
    kItemKey3Short,
    kItemKey2Long,
    kItemKey3Long,
    kItemChannels,
    kItemTableHeader,  // one title per column
    // With the nine titles the new-document test expects, the first cell is item 18 + 9 = 27.
    kItemFirstCell = kItemTableHeader + kTableColumns,
};
// The new-document test asserts this exact size, so an extra or missing item fails there before
// any index is used.
constexpr int kItemCount = kItemFirstCell + kChannelCount * kTableColumns;

// Rows count from 1 like the channel numbers, columns from 0. With nine columns, CellItem(3, 2) is
// 27 + 2 * 9 + 2 = 47.
int CellItem(int row, int column)
{
    return kItemFirstCell + (row - 1) * kTableColumns + column;
}

std::vector<ReportItem> LayOut(const ReportSource& source)
{
    const ReportPage page{0, 0, 4760, 6814, 600, 600};
    // The page is the one the A4at600 measure case uses. In the pair of heights, the first sets
    // the title line and the second the body line step, as the position test traces with 601 and
    // 413.
    return LayOutReport(source, MeasureReportPage(page), {600, 400});
}

std::vector<std::string> Texts(const std::vector<ReportItem>& items, int from, int to)
{
    // Collects texts from the index from up to but not including to; at() throws on a short list
    // instead of reading past its end.
    std::vector<std::string> texts;
    for (int i = from; i < to; ++i)
        texts.push_back(items.at(static_cast<std::size_t>(i)).text);
    return texts;
}

TEST(ReportLayout, NewDocumentPrintsTheDefaults)
{
    const std::vector<ReportItem> items = LayOut(ReportSourceFromImage(NewDocumentImage()));
    ASSERT_EQ(items.size(), static_cast<std::size_t>(kItemCount));
    const std::vector<std::string> expected = {
        "整机设置",
        "功能设置:",
        "型号:               MR-415DK",
        "频段:          136-174MHz",
        "发射限时:      off",
        "发射功率等级:      8",
        "静噪等级(SQ):        5",
        "报警音提示:               Enable",
        "Voice Announcement: 英文",
        "扰频器激活:          关",
        "VOX增益电平:     无",
        "    侧键功能 2   ",
        "    侧键功能 3   ",
        "短按:     监测",
        "短按:     发射限时 开/关",
        "长按:     扫描  开/关",
        "长按:     扰频器  开/关",
        "信道:",
        "频道",
        "Rx(MHz)",
        "Tx(MHz)",
        "接收信令",
        "发射信令",
        "繁忙锁定",
        "发射功率",
        "宽/窄",
        "扫描添加",
    };
    // The padding blanks are part of each expected text, so this also fixes the gap between every
    // label and its value.
    EXPECT_EQ(Texts(items, 0, kItemFirstCell), expected);
    // Each title stands over its own column: at the left edge of every cell below it, on one line.
    for (int column = 0; column < kTableColumns; ++column) {
        const ReportItem& title = items[static_cast<std::size_t>(kItemTableHeader + column)];
        EXPECT_EQ(title.y, items[kItemTableHeader].y);
        for (int row = 1; row <= kChannelCount; ++row)
            EXPECT_EQ(items[CellItem(row, column)].x, title.x) << row << "," << column;
    }
    // Only item 0 uses the title font.
    EXPECT_EQ(items[kItemTitle].font, ReportFont::kTitle);
    for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_EQ(items[i].font, ReportFont::kBody) << i;
    // An empty cell is a single blank; the channel number is drawn as it stands.
    for (int row = 1; row <= kChannelCount; ++row) {
        // The channel column holds the row number as bare decimal text, while every other cell is
        // one blank.
        EXPECT_EQ(items[CellItem(row, kColChannel)].text, std::to_string(row));
        for (int column = 1; column < kTableColumns; ++column)
            EXPECT_EQ(items[CellItem(row, column)].text, " ") << row << "," << column;
    }
}

struct ValueCase {
    std::size_t offset;
    std::uint8_t value;
    int item;
    const char* text;
};

class ReportValueText : public testing::TestWithParam<ValueCase> {};

// In the option byte the cases read bit 0 as the alarm tone, bits 3 and 4 as the announcement and
// bit 5 as the scrambler being off: 0xDF, with only bit 5 clear, prints 开.
TEST_P(ReportValueText, PrintsTheByteAfterItsLabel)
{
    const ValueCase& c = GetParam();
    RadioImage image = NewDocumentImage();
    // Only this byte differs from the new document, so the named item shows that byte's mapping
    // alone.
    image[c.offset] = c.value;
    EXPECT_EQ(LayOut(ReportSourceFromImage(image)).at(static_cast<std::size_t>(c.item)).text, c.text);
}

// The cases fit 30 s per time-out step (1 is 30s, 10 is 300s), with 11 and 0xFF printing off.
// Power fits the byte divided by 3, capped at 9: 25 and 26 give 8, while 27 and 0xFF give 9.
// Squelch prints 0 to 10 as stored and 11 as 0, and VOX prints 0 as 无 and any other byte as its
// number. A side-key byte's high nibble picks the short press and its low nibble the long one;
// nibbles 9 and F print 无.
INSTANTIATE_TEST_SUITE_P(Values, ReportValueText,
                         testing::Values(ValueCase{kTxTimeout, 1, kItemTimeout, "发射限时:      30s"},
                                         ValueCase{kTxTimeout, 4, kItemTimeout, "发射限时:      120s"},
                                         ValueCase{kTxTimeout, 9, kItemTimeout, "发射限时:      270s"},
                                         ValueCase{kTxTimeout, 10, kItemTimeout, "发射限时:      300s"},
                                         ValueCase{kTxTimeout, 11, kItemTimeout, "发射限时:      off"},
                                         ValueCase{kTxTimeout, 0xFF, kItemTimeout, "发射限时:      off"},
                                         ValueCase{kTxPowerLevel, 0, kItemPower, "发射功率等级:      0"},
                                         ValueCase{kTxPowerLevel, 25, kItemPower, "发射功率等级:      8"},
                                         ValueCase{kTxPowerLevel, 26, kItemPower, "发射功率等级:      8"},
                                         ValueCase{kTxPowerLevel, 27, kItemPower, "发射功率等级:      9"},
                                         ValueCase{kTxPowerLevel, 0xFF, kItemPower, "发射功率等级:      9"},
                                         ValueCase{kSquelchLevel, 0, kItemSquelch, "静噪等级(SQ):        0"},
                                         ValueCase{kSquelchLevel, 10, kItemSquelch, "静噪等级(SQ):        10"},
                                         ValueCase{kSquelchLevel, 11, kItemSquelch, "静噪等级(SQ):        0"},
                                         ValueCase{kVoxGain, 0, kItemVox, "VOX增益电平:     无"},
                                         ValueCase{kVoxGain, 9, kItemVox, "VOX增益电平:     9"},
                                         ValueCase{kVoxGain, 200, kItemVox, "VOX增益电平:     200"},
                                         ValueCase{kOptionFlags, 0x00, kItemAlarm, "报警音提示:               Disable"},
                                         ValueCase{kOptionFlags, 0x01, kItemAlarm, "报警音提示:               Enable"},
                                         ValueCase{kOptionFlags, 0x00, kItemVoice, "Voice Announcement: 无"},
                                         ValueCase{kOptionFlags, 0x08, kItemVoice, "Voice Announcement: 英文"},
                                         ValueCase{kOptionFlags, 0x18, kItemVoice, "Voice Announcement: 中文"},
                                         // Bit 4 without bit 3: never written by the program, announces nothing.
                                         ValueCase{kOptionFlags, 0x10, kItemVoice, "Voice Announcement: 无"},
                                         ValueCase{kOptionFlags, 0xDF, kItemScrambler, "扰频器激活:          开"},
                                         ValueCase{kOptionFlags, 0x20, kItemScrambler, "扰频器激活:          关"},
                                         ValueCase{kSideKey2, 0x03, kItemKey2Short, "短按:     无"},
                                         ValueCase{kSideKey2, 0x34, kItemKey2Short, "短按:     扫描暂时取消"},
                                         ValueCase{kSideKey2, 0x34, kItemKey2Long, "长按:     高/低 功率"},
                                         ValueCase{kSideKey3, 0x56, kItemKey3Short, "短按:     循环对话"},
                                         ValueCase{kSideKey3, 0x56, kItemKey3Long, "长按:     转换频率"},
                                         ValueCase{kSideKey3, 0x80, kItemKey3Long, "长按:     无"},
                                         ValueCase{kSideKey3, 0x9F, kItemKey3Short, "短按:     无"},
                                         ValueCase{kSideKey3, 0x9F, kItemKey3Long, "长按:     无"}));

TEST(ReportLayout, FormTextsStandForTheImage)
{
    RadioImage image = NewDocumentImage();
    // The source carries the band as text, not as the code.
    image[kBandCode] = kBandCodeBase + 4;
    ReportSource source = ReportSourceFromImage(image);
    EXPECT_EQ(source.band, "400-470MHz");
    // Cells edited on the form and not yet stored print as the form shows them.
    source.cells[3][kColRxFreq] = "440.12500";
    source.cells[3][kColPower] = "低";
    // A list without a selection prints its label alone.
    source.model.clear();
    source.band.clear();
    const std::vector<ReportItem> items = LayOut(source);
    EXPECT_EQ(items[kItemModel].text, "型号:               ");
    EXPECT_EQ(items[kItemBand].text, "频段:          ");
    // A filled cell prints its text plus one trailing blank, while an unfilled cell in the same
    // row stays a single blank.
    EXPECT_EQ(items[CellItem(3, kColRxFreq)].text, "440.12500 ");
    EXPECT_EQ(items[CellItem(3, kColPower)].text, "低 ");
    EXPECT_EQ(items[CellItem(3, kColTxFreq)].text, " ");

    // The model field shows nothing for a model code it does not know.
    image[kModelCode] = kModelCodeBase + 5;
    EXPECT_EQ(ReportSourceFromImage(image).model, "");
}

struct PageCase {
    const char* name;
    ReportPage page;
    ReportMeasures measures;
};

class ReportPageMeasures : public testing::TestWithParam<PageCase> {};

TEST_P(ReportPageMeasures, CellWidthHeightAndCentre)
{
    const PageCase& c = GetParam();
    // Anisotropic shows the centre halving before conversion: 2401 / 2 = 1200, and 1200 * 1440 /
    // 300 = 5760.
    const ReportMeasures m = MeasureReportPage(c.page);
    EXPECT_EQ(m.cellWidth, c.measures.cellWidth);
    EXPECT_EQ(m.charHeight, c.measures.charHeight);
    EXPECT_EQ(m.centre, c.measures.centre);
    EXPECT_EQ(m.title, c.measures.title);
    EXPECT_EQ(m.body, c.measures.body);
}

// The cases fit these rules, each result truncated: width = third value * 1440 / horizontal
// resolution, and cellWidth = (width - 900) / 80. charHeight = (fourth value / 45) * 1440 /
// vertical resolution, and centre = width / 2. title = {-charHeight * 1.4, cellWidth * 1.4}, and
// body = {-charHeight, cellWidth}. For Letter: (11520 - 900) / 80 = 132, then 70 * 4.8 = 336, and
// 336 * 1.4 = 470.4 gives -470.
INSTANTIATE_TEST_SUITE_P(
    Pages, ReportPageMeasures,
    testing::Values(
        // A4's printable area at 600 dpi: w = (11424 - 900) / 80, h = (6814 / 45 = 151) * 1440 / 600.
        PageCase{"A4at600", {0, 0, 4760, 6814, 600, 600}, {131, 362, 5712, {-506, 183}, {-362, 131}}},
        // Letter's printable area at 300 dpi.
        PageCase{"LetterAt300", {0, 0, 2400, 3150, 300, 300}, {132, 336, 5760, {-470, 184}, {-336, 132}}},
        // h = 350: 350 x 1.4 is 489.99999... in double, so the title asks for -489, not -490.
        PageCase{"TruncatedTitle", {0, 0, 14400, 15750, 1440, 1440}, {168, 350, 7200, {-489, 235}, {-350, 168}}},
        // Different resolutions across and down; an odd right edge halves with truncation.
        PageCase{"Anisotropic", {0, 0, 2401, 6900, 300, 600}, {132, 367, 5760, {-513, 184}, {-367, 132}}}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST(ReportLayout, PositionsFollowTheLineHeights)
{
    // The same page as the A4 case, so w is 131 and the centre 5712.
    const ReportMeasures m = MeasureReportPage({0, 0, 4760, 6814, 600, 600});
    const int w = m.cellWidth;
    // Odd heights: the title's half truncates, and 1.2 x 413 = 495.6 truncates toward zero.
    const std::vector<ReportItem> items = LayOutReport(ReportSourceFromImage(NewDocumentImage()), m, {601, 413});
    struct At {
        int item;
        int x;
        int y;
    };
    // The long presses sit at -3874 - 413 = -4287, and the channels title skips two steps to
    // -5113. The table header sits 495 lower at -5608, and row r at -5608 - r * 413. Column x
    // values are multiples of w.
    const At expected[] = {
        {kItemTitle, m.centre - 14 * w, -300},
        {kItemHeading, 5 * w, -901},
        {kItemModel, 2 * w, -1396},
        {kItemBand, 38 * w, -1396},
        {kItemTimeout, 2 * w, -1809},
        {kItemPower, 38 * w, -1809},
        {kItemSquelch, 2 * w, -2222},
        {kItemVoice, 2 * w, -2635},
        {kItemScrambler, 38 * w, -2635},
        {kItemVox, 2 * w, -3048},
        {kItemKey2Title, 2 * w, -3461},
        {kItemKey3Title, 38 * w, -3461},
        {kItemKey2Short, 2 * w, -3874},
        {kItemKey3Long, 38 * w, -4287},
        {kItemChannels, 2 * w, -5113},
        {kItemTableHeader, w, -5608},
        {CellItem(1, 0), w, -6021},
        {CellItem(1, 1), 5 * w, -6021},
        {CellItem(1, 2), 17 * w, -6021},
        {CellItem(1, 3), 31 * w, -6021},
        {CellItem(1, 4), 41 * w, -6021},
        {CellItem(1, 5), 51 * w, -6021},
        {CellItem(1, 6), 61 * w, -6021},
        {CellItem(1, 7), 70 * w, -6021},
        {CellItem(1, 8), 80 * w, -6021},
        {CellItem(16, 8), 80 * w, -5608 - 16 * 413},
    };
    for (const At& at : expected) {
        EXPECT_EQ(items.at(static_cast<std::size_t>(at.item)).x, at.x) << "item " << at.item;
        EXPECT_EQ(items.at(static_cast<std::size_t>(at.item)).y, at.y) << "item " << at.item;
    }
    // The VOX line has no right-hand text: the side-key titles follow it directly.
    EXPECT_EQ(items[kItemVox + 1].text, "    侧键功能 2   ");
}

}  // namespace
}  // namespace mr
