/*
 * Checks the conversions between a radio's stored bytes and the text its cells show: packed
 * decimal digits, four-byte frequencies, CTCSS and DCS tone pairs, and the number parsing behind
 * typed text. Frequency text becomes a whole count of hundred-thousandths through TextToUnits,
 * then little-endian BCD bytes through UnitsToBytes, and FrequencyToText reads the bytes back.
 * Tones go from text to bytes through TextToTone and back through ToneToText, and DecodeTone and
 * ToneOfText give the tone that bytes and text each stand for. ToneTable::Instance supplies the
 * list of selectable tone texts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/Codecs.h"
#include "model/ToneTable.h"

namespace mr {
namespace {

using Bytes4 = std::array<std::uint8_t, 4>;

// Each nibble counts as a digit even above 9, so 0x1A reads as 1*10 + 10 = 20 and 0xFF as 15*10 +
// 15 = 165.
TEST(Bcd, ReadsAnyNibbles)
{
    EXPECT_EQ(BcdRead(0x45), 45);
    EXPECT_EQ(BcdRead(0x1A), 20);
    EXPECT_EQ(BcdRead(0xFF), 165);
    EXPECT_EQ(BcdWrite(7), 0x07);
    EXPECT_EQ(BcdWrite(99), 0x99);
}

// The typed text, the four bytes it must encode to, and the text those bytes display with five
// decimals.
struct FreqCase {
    const char* text;
    Bytes4 bytes;
    const char* shown;
};

TEST(Frequency, TextToBytesAndBack)
{
    const FreqCase cases[] = {
        {"64.00625", {0x25, 0x06, 0x40, 0x06}, "64.00625"},  // no unit lost in the product
        {"145.125", {0x00, 0x25, 0x51, 0x14}, "145.12500"},
        {"145.1234567", {0x45, 0x23, 0x51, 0x14}, "145.12345"},  // truncated, not rounded
        {"600", {0x00, 0x00, 0x00, 0x60}, "600.00000"},
        {"60.00001", {0x01, 0x00, 0x00, 0x06}, "60.00001"},
        {" 145.0125", {0x50, 0x12, 0x50, 0x14}, "145.01250"},  // leading blanks as atof takes them
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Bytes4 b{};
        // Bytes run least significant first: "64.00625" gives 6400625 units, whose digit pairs 06
        // 40 06 25 are stored reversed as 0x25 0x06 0x40 0x06.
        UnitsToBytes(TextToUnits(c.text), b.data());
        EXPECT_EQ(b, c.bytes);
        EXPECT_EQ(FrequencyToText(b.data()), c.shown);
    }
}

TEST(Frequency, AbsentAndOddBytes)
{
    // A zero in the most significant byte counts as no frequency, even when the lower bytes hold
    // digits.
    const Bytes4 noB3{0x00, 0x25, 0x51, 0x00};
    EXPECT_EQ(FrequencyToText(noB3.data()), "");
    const Bytes4 erased{0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(FrequencyToText(erased.data()), "");
    // 0x1A reads as 20 under BcdRead, so the digit pairs 14 00 00 20 display as 140.00020 rather
    // than being rejected.
    const Bytes4 nonBcd{0x1A, 0x00, 0x00, 0x14};
    EXPECT_EQ(FrequencyToText(nonBcd.data()), "140.00020");
    Bytes4 zero{};
    // Zero units write the erased pattern, which FrequencyToText shows as empty.
    UnitsToBytes(0, zero.data());
    EXPECT_EQ(zero, erased);
}

TEST(Frequency, TextToUnitsEdges)
{
    EXPECT_EQ(TextToUnits(""), 0u);
    EXPECT_EQ(TextToUnits("0"), 0u);
    EXPECT_EQ(TextToUnits("abc"), 0u);
    // No range check here: values just below and above the radio's span both convert unchanged.
    EXPECT_EQ(TextToUnits("59.99999"), 5999999u);
    EXPECT_EQ(TextToUnits("600.00001"), 60000001u);
    // Negative or oversized texts never wrap back into the radio's range.
    EXPECT_GT(TextToUnits("-145"), 60000000u);
    // 42949.81796 × 100000 exceeds 2^32 by 14500, so a conversion that wrapped modulo 2^32 would
    // land at 14500 units.
    EXPECT_GT(TextToUnits("42949.81796"), 60000000u);
    EXPECT_GT(TextToUnits("1e30"), 60000000u);
}

// A typed number means what the C library's atof (and atol) makes of it, on every input:
// signs, blanks, exponents, hexadecimal, infinities, overflow and underflow.
TEST(CAtof, AgreesWithTheCLibrary)
{
    // Four hundred digits overflow a double, and with "e-400" appended they test that the exponent
    // is applied to the whole mantissa.
    const std::string longDigits(400, '7');
    const std::string cases[] = {"",
                                 "   ",
                                 "145.125",
                                 " \t\n145.125",
                                 "145,125",
                                 "145.125abc",
                                 "--5",
                                 "--145.125",
                                 "+-5",
                                 "-+5",
                                 "- 5",
                                 "+5",
                                 "-5",
                                 ".5",
                                 "5.",
                                 ".",
                                 "-",
                                 "+",
                                 "1e",
                                 "1e+",
                                 "1e-5",
                                 "1E5",
                                 "1e-400",
                                 "-1e-400",
                                 "1e400",
                                 "-1e400",
                                 "4.9e-324",
                                 "2.4e-324",
                                 "1.7976931348623159e308",
                                 "0x1p3",
                                 "0X10",
                                 "0x",
                                 "0x.p1",
                                 "-0x1.8p1",
                                 "inf",
                                 "-Infinity",
                                 "infinit",
                                 "nan",
                                 "-nan",
                                 "nan(123)",
                                 "nano",
                                 "00001",
                                 "1_000",
                                 "0.000000000000000000000000001",
                                 "\xff"
                                 "1",
                                 "\xd9\xa1",
                                 longDigits,
                                 "1" + longDigits + "e-400",
                                 std::string("12\0"
                                             "34",
                                             5)};
    for (const std::string& text : cases) {
        SCOPED_TRACE(::testing::PrintToString(text));
        const double expected = std::atof(text.c_str());
        const double got = CAtof(text);
        // NaNs never compare equal and their payload bits may differ, so only NaN-ness and sign
        // are required; every other result must match bit for bit, which also separates +0.0 from
        // -0.0.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(got));
            EXPECT_EQ(std::signbit(got), std::signbit(expected));
        } else {
            EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << got << " != " << expected;
        }
        // CAtol must match atol on the same texts, c_str() included, so the embedded null leaves
        // only "12" to parse.
        EXPECT_EQ(CAtol(text), std::atol(text.c_str()));
    }
    // So a doubled sign is no frequency at all, and the cell refuses it.
    EXPECT_EQ(TextToUnits("--145.125"), 0u);
}

TEST(DecimalMultiply, BeatsThePlainProduct)
{
    // A plain double product falls just below the exact value, so truncating it to units would
    // lose one.
    EXPECT_LT(64.00625 * 100000.0, 6400625.0);  // the reason it exists
    EXPECT_EQ(DecimalMultiply(64.00625, 100000.0), 6400625.0);
    EXPECT_EQ(DecimalMultiply(-1.5, 2.0), -3.0);
    EXPECT_EQ(DecimalMultiply(0.0, 5.0), 0.0);
}

// A stored tone pair and the text it displays or is typed as.
struct ToneCase {
    std::uint8_t high, low;
    const char* text;
};

TEST(Tone, BytesToText)
{
    // Bit 0x80 of the high byte marks DCS and 0x40 marks inverted polarity; the code digits come
    // from the high byte's low nibble and the low byte, as 0x87 0x54 gives "D754N". Without 0x80,
    // both bytes are BCD tenths of a hertz.
    const ToneCase cases[] = {
        {0x06, 0x70, "67.0"},  {0x10, 0x00, "100.0"}, {0x25, 0x41, "254.1"},
        {0x80, 0x23, "D023N"}, {0x87, 0x54, "D754N"}, {0xC0, 0x23, "D023I"},
        {0xC0, 0x05, "D05I"},  {0xFF, 0xFF, ""},      {0x00, 0x12, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToneToText(c.high, c.low), c.text) << std::hex << int(c.high) << " " << int(c.low);
}

TEST(Tone, TextToBytes)
{
    // Both "OFF" and empty text store the erased pair 0xFF 0xFF.
    const ToneCase cases[] = {
        {0x86, 0x45, "D645N"}, {0xC6, 0x45, "D645I"}, {0x06, 0x70, "67.0"},  {0xFF, 0xFF, "OFF"},
        {0xFF, 0xFF, ""},      {0x25, 0x41, "254.1"}, {0xFF, 0xFF, "d023n"},  // no capital D: read as a number, which
                                                                              // it is not
    };
    for (const auto& c : cases) {
        const auto [h, l] = TextToTone(c.text);
        EXPECT_EQ(h, c.high) << c.text;
        EXPECT_EQ(l, c.low) << c.text;
    }
}

// The cell's text names the tone the bytes decode to, for every pair of bytes the radio may
// hold, odd ones included ("842.3" is CTCSS, never the DCS code its digits would encode).
TEST(Tone, TextStandsForTheDecodedTone)
{
    // All 65536 pairs are checked, and ASSERT stops at the first mismatch rather than reporting
    // thousands.
    for (int high = 0; high < 256; ++high) {
        for (int low = 0; low < 256; ++low) {
            const auto h = static_cast<std::uint8_t>(high);
            const auto l = static_cast<std::uint8_t>(low);
            const std::optional<ToneSignal> read = ToneOfText(ToneToText(h, l));
            ASSERT_TRUE(read) << ToneToText(h, l);
            ASSERT_EQ(*read, DecodeTone(h, l)) << ToneToText(h, l);
        }
    }
    // 0x7E lacks the DCS bit, so its nibbles 7 and 14 read as 84 and 0x23 as 23, giving 8423
    // tenths, shown as "842.3".
    EXPECT_EQ(DecodeTone(0x7E, 0x23), (ToneSignal{ToneSignal::kCtcss, 8423, 0, false}));
    EXPECT_EQ(ToneOfText("D023I"), (ToneSignal{ToneSignal::kDcs, 0, 23, true}));
    EXPECT_EQ(ToneOfText("OFF"), ToneSignal{});
    // ToneOfText is strict: lowercase, a missing polarity letter, a missing or extra decimal, a
    // leading blank or a sign all fail.
    for (const char* text : {"off", "d023n", "D023", "67", "67.05", " 67.0", "D02xN", "Dn", "-1.0"})
        EXPECT_FALSE(ToneOfText(text)) << text;
}

TEST(Tone, EveryTableEntryRoundTrips)
{
    const ToneTable& table = ToneTable::Instance();
    // 261 = "OFF" + 50 CTCSS tones + 105 DCS codes in normal polarity + the same 105 inverted.
    ASSERT_EQ(table.Count(), 261);
    EXPECT_EQ(table.At(0), "OFF");
    EXPECT_EQ(table.At(1), "67.0");
    EXPECT_EQ(table.At(50), "254.1");
    EXPECT_EQ(table.At(51), "D023N");
    EXPECT_EQ(table.At(155), "D754N");
    EXPECT_EQ(table.At(156), "D023I");
    EXPECT_EQ(table.At(260), "D754I");
    for (int i = 0; i < table.Count(); ++i) {
        const auto [h, l] = TextToTone(table.At(i));
        // "OFF" encodes to the erased pair, which displays as empty text, so entry 0 alone does
        // not come back unchanged.
        EXPECT_EQ(ToneToText(h, l), i == 0 ? "" : table.At(i)) << table.At(i);
    }
}

}  // namespace
}  // namespace mr
