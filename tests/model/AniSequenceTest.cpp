/*
 * Checks AniSequence, which counts in decimal from a start text by a fixed step. Each number is
 * zero-padded to the start's width and may grow past it, up to eight characters. Make refuses bad
 * start texts and steps, giving an error message. The file also covers ParseAni, which normalises
 * typed ANI text, and StoreAni, which writes it into the image's ANI bytes.
 */
#include <gtest/gtest.h>

#include "model/AniSequence.h"
#include "model/FormTexts.h"

namespace mr {
namespace {

// At(i) is start + i·step, padded to the start's width. CountKeepingWidth counts the values that
// still fit that width: for 0099 that is 9999 − 99 + 1 = 9901, and At(9901) = 99 + 9901 = 10000
// needs a fifth digit.
TEST(AniSequence, CountsInDecimalKeepingTheStartsWidth)
{
    AniSequence s;
    Message error;
    ASSERT_TRUE(AniSequence::Make("0099", 1, s, error)) << error;
    EXPECT_EQ(s.At(0), "0099");
    EXPECT_EQ(s.At(1), "0100");
    EXPECT_EQ(s.At(9901), "10000");           // past the start's width it simply grows
    EXPECT_EQ(s.CountKeepingWidth(), 9901u);  // 0099 ... 9999

    ASSERT_TRUE(AniSequence::Make("9999", 1, s, error));
    EXPECT_EQ(s.CountKeepingWidth(), 1u);
    ASSERT_TRUE(AniSequence::Make("99999990", 5, s, error));
    EXPECT_EQ(s.CountKeepingWidth(), 2u);

    // With step 5 from 0007 the values are 7, 12, 17, 22, each padded back to four digits.
    ASSERT_TRUE(AniSequence::Make("0007", 5, s, error));
    EXPECT_EQ(s.At(0), "0007");
    EXPECT_EQ(s.At(1), "0012");
    EXPECT_EQ(s.At(3), "0022");
}

// Count, unlike CountKeepingWidth, caps at eight characters rather than at the start's width. So
// 00000000 by 1 gives exactly 10^8 values, and a step far larger than the range leaves only the
// start itself.
TEST(AniSequence, EndsBeforeANumberWouldNeedANinthCharacter)
{
    AniSequence s;
    Message error;
    ASSERT_TRUE(AniSequence::Make("99999990", 5, s, error));
    EXPECT_EQ(s.Count(), 2u);  // 99999990, 99999995; 100000000 would not fit
    EXPECT_EQ(s.At(1), "99999995");
    ASSERT_TRUE(AniSequence::Make("99999999", 1, s, error));
    EXPECT_EQ(s.Count(), 1u);
    ASSERT_TRUE(AniSequence::Make("00000000", 1, s, error));
    EXPECT_EQ(s.Count(), 100000000u);
    EXPECT_EQ(s.At(s.Count() - 1), "99999999");
    ASSERT_TRUE(AniSequence::Make("1", 1000000000000LL, s, error));
    EXPECT_EQ(s.Count(), 1u);
}

// Each case breaks one rule: empty start, nine digits, a non-digit, a sign, a leading space, or a
// step of zero or below. Every refusal must also fill in the error message.
TEST(AniSequence, StartAndStepAreRefusedUnlessTheyMakeASequence)
{
    struct Case {
        const char* start;
        long long step;
    };
    for (const Case& c : {Case{"", 1}, Case{"123456789", 1}, Case{"12A", 1}, Case{"-5", 1}, Case{" 5", 1}, Case{"5", 0},
                          Case{"5", -1}}) {
        AniSequence s;
        Message error;
        EXPECT_FALSE(AniSequence::Make(c.start, c.step, s, error)) << c.start << " " << c.step;
        EXPECT_FALSE(error.empty());
    }
}

// Lower case is upper-cased. An empty text, nine characters, G, an inner space and a full-width
// digit are all refused with a message.
TEST(Ani, TakesTheFormsCharactersUpperCasedAndAtMostEight)
{
    std::string ani;
    Message error;
    EXPECT_TRUE(ParseAni("12ab", ani, error));
    EXPECT_EQ(ani, "12AB");
    EXPECT_TRUE(ParseAni("FFFFFFFF", ani, error));
    for (const char* bad : {"", "123456789", "12G", "1 2", "１"}) {
        EXPECT_FALSE(ParseAni(bad, ani, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

// The bytes just before and just after the ANI field are set to known values, so any write outside
// the field shows up. Unused ANI bytes become kErased, and HeaderFromImage still reads back only
// the four stored characters.
TEST(Ani, StoredIntoTheAniBytesOnlyTheRestErased)
{
    RadioImage image = NewDocumentImage();
    image[kAniCode - 1] = 0x11;
    image[kAniCode + kAniLength] = 0x22;
    StoreAni(image, "0012");
    EXPECT_EQ(image[kAniCode + 0], '0');
    EXPECT_EQ(image[kAniCode + 3], '2');
    for (std::size_t i = 4; i < kAniLength; ++i)
        EXPECT_EQ(image[kAniCode + i], kErased);
    EXPECT_EQ(image[kAniCode - 1], 0x11);
    EXPECT_EQ(image[kAniCode + kAniLength], 0x22);
    EXPECT_EQ(HeaderFromImage(image).ani, "0012");
}

}  // namespace
}  // namespace mr
