/*
 * Builds the two data frames of the online tuning write and normalises typed frequencies.
 * FrequencyFrame turns each MHz text into 10 Hz units packed as BCD pairs. SettingsFrame packs the
 * codec's signalling bytes, the fixed flag bytes and the clamped tuning value. NormaliseUnits
 * holds a unit count to the tuning span and snaps it to a grid, and the text functions wrap it
 * with checking, parsing and formatting.
 */
#include "link/OnlineTuningFrames.h"

#include <cmath>
#include <cstdio>

#include "link/OnlineTuningItems.h"
#include "model/Codecs.h"
#include "model/ImageLayout.h"

namespace mr {

namespace {

constexpr double kUnitsPerMHz = 100000.0;
constexpr std::uint32_t kFrameUnitsLimit = 100000000;  // eight BCD digits
constexpr long long kGrid5kHz = 500;
constexpr long long kGrid6_25kHz = 625;

void PutFrequency(std::string_view text, std::uint8_t* bytes4)
{
    // Example: 460.0125 MHz is 46001250 units, written as the pairs 50, 12, 00, 46 in that order.
    std::uint32_t units = TextToUnits(text);
    if (units >= kFrameUnitsLimit)
        units = 0;
    for (int i = 0; i < 4; ++i) {
        bytes4[i] = BcdWrite(static_cast<int>(units % 100));
        units /= 100;
    }
}

void PutSignalling(std::string_view entry, std::uint8_t* bytes2)
{
    const auto [low, high] = SignallingBytes(entry);
    bytes2[0] = low;
    bytes2[1] = high;
}

}  // namespace

TuningFrame FrequencyFrame(std::string_view rxText, std::string_view txText)
{
    TuningFrame frame{};
    PutFrequency(rxText, frame.data());
    PutFrequency(txText, frame.data() + kFreqLength);
    return frame;
}

std::array<std::uint8_t, 2> SignallingBytes(std::string_view entry)
{
    // The channel codec is the one authority on how the radio reads a tone or a DCS code.
    const auto [high, low] = TextToTone(entry);
    // Both halves kErased means the codec found no signalling, sent as two zero bytes; otherwise
    // the codec's (high, low) pair is swapped into frame order.
    if (high == kErased && low == kErased)
        return {0x00, 0x00};
    return {low, high};
}

TuningFrame SettingsFrame(std::string_view rxEntry, std::string_view txEntry, int value)
{
    TuningFrame frame{};
    PutSignalling(rxEntry, frame.data());
    PutSignalling(txEntry, frame.data() + 2);
    frame[kSettingsFlags] = kNewChannelFlags;
    frame[kSettingsFlags + 1] = kSettingsFixed;
    frame[kSettingsFlags + 2] = kSettingsFixed;
    frame[kSettingsValue] = static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    return frame;
}

long long NormaliseUnits(double units, double baseMHz, FrequencyGrid grid)
{
    const long long lower = std::llround(baseMHz * kUnitsPerMHz);
    const long long upper = std::llround((baseMHz + kTuningSpanMHz) * kUnitsPerMHz);
    // With base 450 the range is 45000000 to 47000000 units; anything above is set to the top.
    if (units > static_cast<double>(upper))
        return upper;
    if (!(units >= static_cast<double>(lower)))  // below the range, or no number at all
        return lower;
    const long long n = static_cast<long long>(units);
    if (grid == FrequencyGrid::k5kHz) {
        const long long r = n % kGrid5kHz;
        // Example on the 5 kHz grid: 46000310 has remainder 310, more than 250, so it rounds up to
        // 46000500, shown as 460.00500.
        return r <= kGrid5kHz / 2 ? n - r : n + kGrid5kHz - r;
    }
    const long long r = n % kGrid6_25kHz;
    // On the 6.25 kHz grid a remainder of 313 rounds up (626 >= 625) and 312 rounds down.
    return 2 * r >= kGrid6_25kHz ? n + kGrid6_25kHz - r : n - r;
}

std::string NormaliseFrequencyText(std::string_view text, double baseMHz, FrequencyGrid grid)
{
    const double units = std::trunc(DecimalMultiply(CAtof(text), kUnitsPerMHz));
    return FormatTuningFrequency(static_cast<double>(NormaliseUnits(units, baseMHz, grid)) * 0.00001);
}

std::optional<std::string> ParseTuningFrequency(std::string_view text, double baseMHz, FrequencyGrid grid)
{
    int digits = 0;
    int points = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    // A lone "." has no digit and is rejected, as is "1.2.3" with its second point.
    if (digits == 0 || points > 1)
        return std::nullopt;
    return NormaliseFrequencyText(text, baseMHz, grid);
}

std::string FormatTuningFrequency(double mhz)
{
    char text[64];
    std::snprintf(text, sizeof text, "%8.5f", mhz);
    return text;
}

}  // namespace mr
