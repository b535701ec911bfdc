#include "model/Codecs.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "model/ImageLayout.h"

namespace mr {
namespace {

// printf("%.*f") without the locale's decimal separator.
std::string FormatFixed(double value, int decimals)
{
    char buf[64];
#ifdef __EMSCRIPTEN__
    // The page's C library has the "C" locale only, and its C++ library no floating-point
    // to_chars.
    const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    if (n < 0 || n >= static_cast<int>(sizeof buf))
        return {};
    return std::string(buf, static_cast<std::size_t>(n));
#else
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return {};
    return std::string(buf, end);
#endif
}

}  // namespace

namespace {

// The "C" locale, whatever the program's own: a typed "145.125" means the same on a machine
// whose language writes decimal commas.
#ifndef __EMSCRIPTEN__
locale_t CLocale()
{
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}
#endif

}  // namespace

// The C library's own parsers, so every text (signs, blanks, exponents, hexadecimal,
// overflow and underflow) reads exactly as atof and atol read it.
double CAtof(std::string_view text)
{
    const std::string terminated(text);
#ifdef __EMSCRIPTEN__
    return std::strtod(terminated.c_str(), nullptr);  // the page's C library knows "C" only
#else
    return ::strtod_l(terminated.c_str(), nullptr, CLocale());
#endif
}

long CAtol(std::string_view text)
{
    const std::string terminated(text);
#ifdef __EMSCRIPTEN__
    return std::strtol(terminated.c_str(), nullptr, 10);
#else
    return ::strtol_l(terminated.c_str(), nullptr, 10, CLocale());
#endif
}

bool FrequencyPresent(const std::uint8_t* b)
{
    return b[3] != 0xFF && b[3] != 0x00;
}

bool FrequencyDecimal(const std::uint8_t* b)
{
    if (!FrequencyPresent(b))
        return true;
    for (int i = 0; i < 4; ++i)
        if ((b[i] >> 4) > 9 || (b[i] & 0x0F) > 9)
            return false;
    return true;
}

std::string FrequencyToText(const std::uint8_t* b)
{
    if (!FrequencyPresent(b))
        return {};
    const std::uint32_t units =
        static_cast<std::uint32_t>(BcdRead(b[3])) * 1000000u + static_cast<std::uint32_t>(BcdRead(b[2])) * 10000u +
        static_cast<std::uint32_t>(BcdRead(b[1])) * 100u + static_cast<std::uint32_t>(BcdRead(b[0]));
    return FormatFixed(units * 0.00001, 5);
}

std::uint32_t TextToUnits(std::string_view text)
{
    const double product = std::trunc(DecimalMultiply(CAtof(text), 100000.0));
    if (product == 0.0)
        return 0;
    // Unsigned: a negative, huge or not-a-number value must fail every range check,
    // never wrap around into the radio's range.
    if (!(product > 0.0) || product >= 4294967296.0)
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(product);
}

void UnitsToBytes(std::uint32_t units, std::uint8_t* b)
{
    if (units == 0) {
        b[0] = b[1] = b[2] = b[3] = kErased;
        return;
    }
    static constexpr std::uint32_t kDivisors[4] = {1000000u, 10000u, 100u, 1u};
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t pair = units / kDivisors[i];
        units %= kDivisors[i];
        b[3 - i] = static_cast<std::uint8_t>(((pair / 10) << 4) | (pair % 10));
    }
}

ToneSignal DecodeTone(std::uint8_t high, std::uint8_t low)
{
    ToneSignal tone;
    if (high == 0xFF || high == 0x00)
        return tone;
    if (high < 0x80) {
        tone.kind = ToneSignal::kCtcss;
        tone.tenths = BcdRead(high) * 100 + BcdRead(low);
        return tone;
    }
    tone.kind = ToneSignal::kDcs;
    tone.inverted = high >= 0xC0;
    tone.code = (high - (tone.inverted ? 0xC0 : 0x80)) * 100 + BcdRead(low);
    return tone;
}

std::string ToneToText(std::uint8_t high, std::uint8_t low)
{
    const ToneSignal tone = DecodeTone(high, low);
    switch (tone.kind) {
        case ToneSignal::kNone:
            return {};
        case ToneSignal::kCtcss:
            return FormatFixed(tone.tenths * 0.1, 1);
        case ToneSignal::kDcs:
            break;
    }
    // A hundreds digit of 0 is written, as the list writes "D023N".
    const bool noHundreds = (high & 0x3F) == 0;
    return std::string(noHundreds ? "D0" : "D") + std::to_string(tone.code) + (tone.inverted ? "I" : "N");
}

std::optional<ToneSignal> ToneOfText(std::string_view text)
{
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.size() <= 6 && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const auto number = [](std::string_view s) {
        int n = 0;
        for (const char c : s)
            n = n * 10 + (c - '0');
        return n;
    };
    ToneSignal tone;
    if (text.empty() || text == "OFF")
        return tone;
    if (text.front() == 'D' && text.size() >= 3 && (text.back() == 'N' || text.back() == 'I')) {
        const std::string_view code = text.substr(1, text.size() - 2);
        if (!digits(code))
            return std::nullopt;
        tone.kind = ToneSignal::kDcs;
        tone.code = number(code);
        tone.inverted = text.back() == 'I';
        return tone;
    }
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point + 2 != text.size() || !digits(text.substr(0, point)) ||
        !digits(text.substr(point + 1)))
        return std::nullopt;
    tone.kind = ToneSignal::kCtcss;
    tone.tenths = number(text.substr(0, point)) * 10 + number(text.substr(point + 1));
    return tone;
}

std::pair<std::uint8_t, std::uint8_t> TextToTone(std::string_view text)
{
    if (text.find('D') == std::string_view::npos) {
        const double t = std::trunc(CAtof(text) * 10.0);
        if (!(t > 0.0) || t >= 10000.0)  // no signalling, or nothing the two bytes can hold
            return {kErased, kErased};
        const int tenths = static_cast<int>(t);
        return {BcdWrite(tenths / 100), BcdWrite(tenths % 100)};
    }
    const std::string_view rest = text.substr(1);
    const long n = CAtol(rest);
    const bool normal = rest.find('N') != std::string_view::npos;
    const long hundreds = n / 100;
    return {static_cast<std::uint8_t>(hundreds + (normal ? 0x80 : 0xC0)), BcdWrite(static_cast<int>(n % 100))};
}

}  // namespace mr
