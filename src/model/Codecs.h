#pragma once
// Conversions between the image's packed BCD fields and the texts the form shows.
#include <cstdint>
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
// Empty when absent, else MHz with five decimals ("145.12500").
std::string FrequencyToText(const std::uint8_t* bytes4);
// Count of 10 Hz units of a typed frequency (MHz), truncated toward zero. "" and "0" give 0.
std::uint32_t TextToUnits(std::string_view text);
// 0 gives four 0xFF bytes; otherwise 8 BCD digits, least significant pair first.
void UnitsToBytes(std::uint32_t units, std::uint8_t* bytes4);

// (high, low) with high = kind-and-high byte. Empty when no signalling.
std::string ToneToText(std::uint8_t high, std::uint8_t low);
// Returns (high, low); "OFF" and "" give (0xFF, 0xFF).
std::pair<std::uint8_t, std::uint8_t> TextToTone(std::string_view text);

// The C library's atof and atol in the "C" locale, whatever the program's locale.
double CAtof(std::string_view text);
long CAtol(std::string_view text);

}  // namespace mr
