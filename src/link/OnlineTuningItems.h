#pragma once
// What the online tuning dialog offers: three test channels (frequency points) across the
// 450..470 MHz range, four tuning values, and the two signalling lists of its drop-downs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mr {

enum class TuningItem { kTxFrequency, kLowPowerVoltage, kSquelch, kTxPower };
inline constexpr int kTuningItemCount = 4;
inline constexpr int kTuningValueMax = 255;

struct TuningItemInfo {
    const char* text;   // the item's line in the dialog's tree
    std::uint8_t code;  // sent in the tuning header
    int defaultValue;   // what the defaults button sets
};

const TuningItemInfo& ItemInfo(TuningItem item);
inline constexpr std::array<TuningItem, kTuningItemCount> kTuningItems = {
    TuningItem::kTxFrequency, TuningItem::kLowPowerVoltage, TuningItem::kSquelch, TuningItem::kTxPower};

enum class FrequencyPoint { kHigh, kMiddle, kLow };
inline constexpr int kFrequencyPointCount = 3;

struct FrequencyPointInfo {
    const char* text;   // the point's line in the dialog's tree
    const char* title;  // the dialog's title line while the point is chosen
    int offsetMHz;      // the point's frequency above the base frequency
};

const FrequencyPointInfo& PointInfo(FrequencyPoint point);
inline constexpr std::array<FrequencyPoint, kFrequencyPointCount> kFrequencyPoints = {
    FrequencyPoint::kHigh, FrequencyPoint::kMiddle, FrequencyPoint::kLow};

// The lower end of the tuning range, MHz; the range is base to base + kTuningSpanMHz.
inline constexpr double kTuningBaseMHz = 450.0;
inline constexpr int kTuningSpanMHz = 20;

// A point's frequency when the dialog opens or after the defaults button.
double DefaultFrequencyMHz(FrequencyPoint point, double baseMHz = kTuningBaseMHz);

// The signalling drop-downs hold one of two lists of tone table entries: the tone list
// ("OFF" and the CTCSS tones 67.0 .. 206.5) or the code list (210.7 .. 254.1, then the DCS
// codes D023N .. D754N and D023I .. D325I).
enum class SignallingList { kTones, kCodes };
std::vector<std::string> SignallingEntries(SignallingList list);
// The entry of either list that text names, ignoring ASCII case ("d023n" gives "D023N");
// empty when neither list holds it.
std::string FindSignallingEntry(const std::string& text);

}  // namespace mr
