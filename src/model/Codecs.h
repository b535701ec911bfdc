#pragma once
// Conversions between the image's packed BCD fields and the texts the form shows.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace mr {

// High nibble x 10 + low nibble, whatever the nibbles hold (0x1A reads 20, 0xFF reads 165).
constexpr int BcdRead(std::uint8_t b)
{
    return (b >> 4) * 10 + (b & 0x0F);
}
// 0..99 as BCD.
constexpr std::uint8_t BcdWrite(int n)
{
    return static_cast<std::uint8_t>(((n / 10) << 4) | (n % 10));
}

// Exact decimal product of two doubles, each first reduced to 15 significant digits.
double DecimalMultiply(double a, double b);

// A frequency field is absent when its most significant byte is 0xFF or 0x00.
bool FrequencyPresent(const std::uint8_t* bytes4);
// Whether a present frequency field holds only the digits 0 to 9 (an absent one counts as
// decimal): the text of one that does not stands for other bytes than its own.
bool FrequencyDecimal(const std::uint8_t* bytes4);
// Empty when absent, else MHz with five decimals ("145.12500").
std::string FrequencyToText(const std::uint8_t* bytes4);
// Count of 10 Hz units of a typed frequency (MHz), truncated toward zero. "" and "0" give 0.
std::uint32_t TextToUnits(std::string_view text);
// 0 gives four 0xFF bytes; otherwise 8 BCD digits, least significant pair first.
void UnitsToBytes(std::uint32_t units, std::uint8_t* bytes4);

// The signalling of one direction as the radio reads its two tone bytes.
struct ToneSignal {
    enum Kind { kNone, kCtcss, kDcs };
    Kind kind = kNone;
    int tenths = 0;         // CTCSS: the tone in tenths of a hertz
    int code = 0;           // DCS: the octal code's digits read as a decimal number
    bool inverted = false;  // DCS: inverted polarity
    bool operator==(const ToneSignal&) const = default;
};
// high is the kind-and-high byte: 0xFF or 0x00 no signalling, below 0x80 a CTCSS tone in BCD
// tenths, from 0x80 a DCS code (0xC0 and up inverted). Nibbles above 9 count as BCD digits
// worth 10 to 15, as BcdRead has it.
ToneSignal DecodeTone(std::uint8_t high, std::uint8_t low);

// The cell text of the decoded tone. Empty when no signalling.
std::string ToneToText(std::uint8_t high, std::uint8_t low);
// The decoded tone a cell text stands for: the texts ToneToText gives and the tone list's
// entries; "" and "OFF" are no signalling. Any other text has none (nullopt).
std::optional<ToneSignal> ToneOfText(std::string_view text);
// Returns (high, low); "OFF" and "" give (0xFF, 0xFF).
std::pair<std::uint8_t, std::uint8_t> TextToTone(std::string_view text);

// The C library's atof and atol in the "C" locale, whatever the program's locale.
double CAtof(std::string_view text);
long CAtol(std::string_view text);

}  // namespace mr
