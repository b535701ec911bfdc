// The online tuning write's frames, its lists and items, and the Enter rule of its frequency
// fields: pure functions, checked against tables of cases.
#include <gtest/gtest.h>

#include <cmath>

#include "link/OnlineTuningFrames.h"
#include "link/OnlineTuningItems.h"
#include "model/Codecs.h"
#include "model/ToneTable.h"

namespace mr::test {
namespace {

struct FrequencyCase {
    const char* rx;
    const char* tx;
    TuningFrame frame;
};

TEST(OnlineTuningFrames, FrequencyFrameIsEightBcdDigitsPerFrequency)
{
    const FrequencyCase cases[] = {
        {"470.00000", "470", {0x00, 0x00, 0x00, 0x47, 0x00, 0x00, 0x00, 0x47}},
        {"460.00500", "450", {0x00, 0x05, 0x00, 0x46, 0x00, 0x00, 0x00, 0x45}},
        {"145.125", "469.99375", {0x00, 0x25, 0x51, 0x14, 0x75, 0x93, 0x99, 0x46}},
        // The exact decimal step: a plain double product would lose the last unit here.
        {"64.00625", "460.00999", {0x25, 0x06, 0x40, 0x06, 0x99, 0x09, 0x00, 0x46}},
        // Empty fields (no point chosen yet) send zeros, not the 0xFF of an empty channel.
        {"", "", {0, 0, 0, 0, 0, 0, 0, 0}},
        // Nothing the eight digits can carry: sent as no frequency, never as wrapped digits.
        {"-5", "1000", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"999.99999", "abc", {0x99, 0x99, 0x99, 0x99, 0, 0, 0, 0}},
    };
    for (const FrequencyCase& c : cases)
        EXPECT_EQ(FrequencyFrame(c.rx, c.tx), c.frame) << c.rx << " / " << c.tx;
}

struct SettingsCase {
    const char* rx;
    const char* tx;
    int value;
    TuningFrame frame;
};

TEST(OnlineTuningFrames, SettingsFrameCarriesSignallingFixedBytesAndValue)
{
    const SettingsCase cases[] = {
        {"OFF", "OFF", 47, {0x00, 0x00, 0x00, 0x00, 0xFB, 0x01, 0x01, 0x2F}},
        {"67.0", "254.1", 0, {0x70, 0x06, 0x41, 0x25, 0xFB, 0x01, 0x01, 0x00}},
        {"100.0", "OFF", 255, {0x00, 0x10, 0x00, 0x00, 0xFB, 0x01, 0x01, 0xFF}},
        // DCS codes as a channel record holds them, not as "no signalling".
        {"D023N", "D325I", 160, {0x23, 0x80, 0x25, 0xC3, 0xFB, 0x01, 0x01, 0xA0}},
        {"D754N", "D645I", 91, {0x54, 0x87, 0x45, 0xC6, 0xFB, 0x01, 0x01, 0x5B}},
    };
    for (const SettingsCase& c : cases)
        EXPECT_EQ(SettingsFrame(c.rx, c.tx, c.value), c.frame) << c.rx << " / " << c.tx;
}

// Every entry the two drop-downs offer: a CTCSS tone gives the tenths of a hertz as four BCD
// digits, low pair first; a DCS code gives exactly what a channel record stores for it, so
// the radio reads back the code the user chose.
TEST(OnlineTuningFrames, EveryListEntryEncodesAsTheChannelCodecDoes)
{
    int ctcss = 0;
    int dcs = 0;
    for (const SignallingList list : {SignallingList::kTones, SignallingList::kCodes}) {
        for (const std::string& entry : SignallingEntries(list)) {
            const auto bytes = SignallingBytes(entry);
            if (entry == "OFF") {
                EXPECT_EQ(bytes, (std::array<std::uint8_t, 2>{0x00, 0x00}));
                continue;
            }
            if (entry.front() != 'D') {
                ++ctcss;
                const int tenths = static_cast<int>(std::trunc(CAtof(entry) * 10.0));
                EXPECT_EQ(bytes, (std::array<std::uint8_t, 2>{BcdWrite(tenths % 100), BcdWrite(tenths / 100)}))
                    << entry;
            } else {
                ++dcs;
            }
            const auto [high, low] = TextToTone(entry);
            EXPECT_EQ(bytes, (std::array<std::uint8_t, 2>{low, high})) << entry;
            EXPECT_EQ(ToneToText(bytes[1], bytes[0]), entry);
        }
    }
    EXPECT_EQ(ctcss, kCtcssCount);
    EXPECT_EQ(dcs, kDcsCount + 55);  // every normal code, the inverted ones up to D325I
}

TEST(OnlineTuningItems, ListsItemsAndPoints)
{
    const std::vector<std::string> tones = SignallingEntries(SignallingList::kTones);
    ASSERT_EQ(tones.size(), 43u);
    EXPECT_EQ(tones.front(), "OFF");
    EXPECT_EQ(tones[1], "67.0");
    EXPECT_EQ(tones.back(), "206.5");
    const std::vector<std::string> codes = SignallingEntries(SignallingList::kCodes);
    ASSERT_EQ(codes.size(), 168u);
    EXPECT_EQ(codes.front(), "210.7");
    EXPECT_EQ(codes[8], "D023N");
    EXPECT_EQ(codes.back(), "D325I");

    const std::pair<TuningItem, TuningItemInfo> items[] = {
        {TuningItem::kTxFrequency, {"TX Frequency", 'q', 91}},
        {TuningItem::kLowPowerVoltage, {"Low Power Voltage", 'r', 38}},
        {TuningItem::kSquelch, {"Squelch Level", 's', 160}},
        {TuningItem::kTxPower, {"TX Power", 't', 47}},
    };
    for (const auto& [item, info] : items) {
        EXPECT_STREQ(ItemInfo(item).text, info.text);
        EXPECT_EQ(ItemInfo(item).code, info.code);
        EXPECT_EQ(ItemInfo(item).defaultValue, info.defaultValue);
    }
    EXPECT_EQ(DefaultFrequencyMHz(FrequencyPoint::kHigh), 470.0);
    EXPECT_EQ(DefaultFrequencyMHz(FrequencyPoint::kMiddle), 460.0);
    EXPECT_EQ(DefaultFrequencyMHz(FrequencyPoint::kLow), 450.0);
    EXPECT_STREQ(PointInfo(FrequencyPoint::kLow).title, "Low frequency");
    EXPECT_STREQ(PointInfo(FrequencyPoint::kHigh).title, "High Frequency");
}

struct EnterCase {
    const char* typed;
    FrequencyGrid grid;
    const char* shown;
};

TEST(OnlineTuningFrames, EnterHoldsTheRangeAndRoundsToTheGrid)
{
    constexpr FrequencyGrid k5 = FrequencyGrid::k5kHz;
    constexpr FrequencyGrid k625 = FrequencyGrid::k6_25kHz;
    const EnterCase cases[] = {
        {"460.0031", k5, "460.00500"},
        {"460.0031", k625, "460.00000"},
        {"440", k5, "450.00000"},
        {"480", k625, "470.00000"},
        // 2.5 kHz exactly rounds down on the 5 kHz grid; one unit more rounds up.
        {"460.0025", k5, "460.00000"},
        {"460.00251", k5, "460.00500"},
        // 3.12 kHz rounds down on the 6.25 kHz grid, 3.13 kHz up.
        {"460.00312", k625, "460.00000"},
        {"460.00313", k625, "460.00625"},
        {"469.99999", k5, "470.00000"},
        {"469.99687", k625, "469.99375"},
        {"470.00001", k5, "470.00000"},
        {"450", k625, "450.00000"},
        {"455.12345678", k5, "455.12500"},  // more than five decimals: truncated first
        // Nothing typed, or no number: the lower end.
        {"", k5, "450.00000"},
        {"abc", k625, "450.00000"},
        {"-460", k5, "450.00000"},
    };
    for (const EnterCase& c : cases)
        EXPECT_EQ(NormaliseFrequencyText(c.typed, kTuningBaseMHz, c.grid), c.shown)
            << c.typed << (c.grid == k5 ? " on 5 kHz" : " on 6.25 kHz");
}

TEST(OnlineTuningFrames, FieldFormatIsEightWideWithFiveDecimals)
{
    EXPECT_EQ(FormatTuningFrequency(470.0), "470.00000");
    EXPECT_EQ(FormatTuningFrequency(0.5), " 0.50000");
}

}  // namespace
}  // namespace mr::test
