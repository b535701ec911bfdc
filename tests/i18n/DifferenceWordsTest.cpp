// A list of differences as the user reads it: places, items and the program's words in the
// chosen language, data as it is, and the program's own words kept for the audit log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/MessageText.h"
#include "frontend/Translations.h"
#include "link/Verify.h"
#include "model/FormTexts.h"
#include "model/ImageDiff.h"
#include "model/ImageLayout.h"

namespace mr {
namespace {

class DifferenceWords : public ::testing::Test {
protected:
    void TearDown() override { UseLanguage(Language::kChinese); }
};

// One difference of each kind: a channel's word and its frequency, a header field's word, a
// setting's word, a byte no item covers.
std::vector<ImageDifference> Differences()
{
    RadioImage a = NewDocumentImage();
    ChannelRow row = ChannelRowTexts(a, 1);
    row[kColRxFreq] = "146.52000";
    row[kColPower] = kHigh;
    StoreChannelRow(a, 1, row);
    RadioImage b = a;
    row[kColRxFreq] = "146.53000";
    row[kColPower] = kLow;
    StoreChannelRow(b, 1, row);
    HeaderFields header = HeaderFromImage(b);
    header.pttIdIndex = 3;
    StoreHeader(b, header);
    b[kSideKey3] = 0x71;
    b[0x200] = 0x12;
    return CompareImages(a, b);
}

std::vector<std::string> Lines(const std::vector<ImageDifference>& differences, bool translated)
{
    std::vector<std::string> lines;
    for (const ImageDifference& d : differences)
        lines.push_back(translated ? TrMessage(DifferenceLine(d)) : CanonicalText(DifferenceLine(d)));
    return lines;
}

TEST_F(DifferenceWords, PlacesItemsAndWordsInTheChosenLanguage)
{
    const std::vector<ImageDifference> differences = Differences();
    const std::vector<std::string> own = {
        "1\t接收频率(MHz)\t146.52000\t146.53000",        "1\t发射功率\t高\t低",           "offset\t0x200\t0xFF\t0x12",
        "settings\tside-key-3-long\t扰频器 开/关\t监听", "header\tPTTID\t开始发射\t两者",
    };
    struct Case {
        Language language;
        std::string header;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {Language::kChinese,
         "位置\t项目\t写入的值\t对讲机中的值",
         {"1\t接收频率(MHz)\t146.52000\t146.53000", "1\t发射功率\t高\t低", "地址\t0x200\t0xFF\t0x12",
          "功能设置\t侧键3 - 长按\t扰频器 开/关\t监听", "整机设置\tPTTID\t开始发射\t两者"}},
        {Language::kEnglish,
         "Place\tItem\tValue written\tValue in the radio",
         {"1\tReceive frequency (MHz)\t146.52000\t146.53000", "1\tPower\tHigh\tLow", "Offset\t0x200\t0xFF\t0x12",
          "Functions\tSide key 3 - long press\tScrambler on/off\tMonitor",
          "Radio settings\tPTT ID\tBegin of transmission\tBoth"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(UseLanguage(c.language));
        EXPECT_EQ(TrMessage(VerifyDifferencesHeader()), c.header);
        EXPECT_EQ(Lines(differences, true), c.lines) << LanguageCode(c.language);
    }
    // The audit log keeps the program's own words, as it always has.
    EXPECT_EQ(Lines(differences, false), own);
}

}  // namespace
}  // namespace mr
