/*
 * Escapes text for tab-separated output. Utf8CharLength validates one sequence at a time, and
 * PrintableText copies each valid character whole while escaping control characters and any byte
 * that starts no valid sequence, one byte per step.
 */
#include "model/PrintableText.h"

#include <cstdio>

namespace mr {

std::size_t Utf8CharLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // ASCII control bytes also count as length 1, and PrintableText sorts them out.
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // the second byte's range, narrowed against overlong forms and surrogates
    unsigned char high = 0xBF;
    // C0 and C1 only start overlong forms, and F5 and above start nothing in range.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 needs a second byte of A0 or more, or it is overlong, and ED at most 9F, or it is a
        // surrogate. F0 and F4 bound four-byte forms the same way, with F4 capping at U+10FFFF.
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of text is invalid.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

std::string PrintableText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        const std::size_t length = Utf8CharLength(text, at);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (length == 0 || c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out.append(text.substr(at, length));
            at += length;
            continue;
        }
        // Each escaping branch consumes exactly one byte.
        ++at;
    }
    return out;
}

}  // namespace mr
