#pragma once
// The frames of the online tuning write, and the frequency rule the dialog applies when the
// user presses Enter in a frequency field.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "link/TuningProtocol.h"

namespace mr {

using TuningFrame = std::array<std::uint8_t, kOnlineFrameSize>;

// The settings frame after the signalling: the flags of a new channel, two fixed bytes, the
// tuning value.
inline constexpr std::size_t kSettingsFlags = 4;
inline constexpr std::uint8_t kSettingsFixed = 0x01;  // bytes 5 and 6
inline constexpr std::size_t kSettingsValue = 7;

// Receive and transmit frequency, typed as MHz: each truncated to 10 Hz units and sent as 8
// BCD digits, least significant pair first. An empty field, or a text that is no frequency
// the eight digits can carry (negative, 1000 MHz or more), is sent as four 0x00 bytes.
TuningFrame FrequencyFrame(std::string_view rxText, std::string_view txText);

// A signalling entry as the settings frame carries it: (low byte, high byte) as a channel
// record stores that entry; "OFF" (no signalling) as 0x00 0x00.
std::array<std::uint8_t, 2> SignallingBytes(std::string_view entry);

// Receive and transmit signalling, the fixed bytes and the tuning value (0..255).
TuningFrame SettingsFrame(std::string_view rxEntry, std::string_view txEntry, int value);

enum class FrequencyGrid { k5kHz, k6_25kHz };

// A frequency in 10 Hz units held to baseMHz .. baseMHz + 20 and moved onto the grid: on the
// 5 kHz grid a remainder up to 2.5 kHz rounds down, on the 6.25 kHz grid a remainder of
// 3.13 kHz or more rounds up.
long long NormaliseUnits(double units, double baseMHz, FrequencyGrid grid);
// The same for a typed text; returns what the field shows afterwards ("460.00500").
std::string NormaliseFrequencyText(std::string_view text, double baseMHz, FrequencyGrid grid);
// A frequency given outside the dialog (a command line): only a plain decimal number of MHz
// ("460", "460.0031", ".5") is one, then held to the range and the grid as above. Nothing
// for any other text: a sign, an exponent, blanks, "inf", "nan", a second point.
std::optional<std::string> ParseTuningFrequency(std::string_view text, double baseMHz, FrequencyGrid grid);

// A frequency as the dialog's fields show it: "%8.5f".
std::string FormatTuningFrequency(double mhz);

}  // namespace mr
