/*
 * Builds a single table of tone texts on first use, in a fixed order. "OFF" is at index 0, the
 * CTCSS tones at 1 to 50, the normal DCS codes at 51 to 155 and the inverted ones at 156 to 260.
 * Instance hands out that one table, and FindNoCase looks up a user's text in it.
 */
#include "model/ToneTable.h"

#include <cstdio>

namespace mr {
namespace {

// The tones are kept as texts so that At returns exactly "67.0" rather than a reformatted number.
constexpr const char* kCtcss[kCtcssCount] = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",  "94.8",  "97.4",  "100.0",
    "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8", "136.5", "141.3", "146.2", "151.4", "156.7",
    "159.8", "162.2", "165.5", "167.9", "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6",
    "199.5", "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};

// Octal DCS codes written as decimal numbers: the common 104 plus 645.
constexpr int kDcs[kDcsCount] = {
    23,  25,  26,  31,  32,  36,  43,  47,  51,  53,  54,  65,  71,  72,  73,  74,  114, 115, 116, 122, 125,
    131, 132, 134, 143, 145, 152, 155, 156, 162, 165, 172, 174, 205, 212, 223, 225, 226, 243, 244, 245, 246,
    251, 252, 255, 261, 263, 265, 266, 271, 274, 306, 311, 315, 325, 331, 332, 343, 346, 351, 356, 364, 365,
    371, 411, 412, 413, 423, 431, 432, 445, 446, 452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526,
    532, 546, 565, 606, 612, 624, 627, 631, 632, 645, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754};

// Only ASCII letters are folded; every other byte, including each byte of a multibyte character,
// is compared as it is.
char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

const ToneTable& ToneTable::Instance()
{
    // A function-local static is built once, on the first call, and its initialisation is
    // thread-safe under C++11.
    static const ToneTable table;
    return table;
}

ToneTable::ToneTable()
{
    std::size_t i = 0;
    m_strTones[i++] = "OFF";
    for (const char* tone : kCtcss)
        m_strTones[i++] = tone;
    for (const char suffix : {'N', 'I'}) {
        for (int code : kDcs) {
            char buf[8];
            // %03d pads the code to three digits: code 23 with suffix 'N' gives "D023N", and 754
            // with 'I' gives "D754I".
            std::snprintf(buf, sizeof buf, "D%03d%c", code, suffix);
            m_strTones[i++] = buf;
        }
    }
}

int ToneTable::FindNoCase(const std::string& text) const
{
    // A linear scan over all 261 entries that tests length first; "d023n" matches index 51.
    for (int i = 0; i < kToneCount; ++i) {
        const std::string& s = m_strTones[static_cast<std::size_t>(i)];
        if (s.size() != text.size())
            continue;
        bool same = true;
        for (std::size_t k = 0; k < s.size() && same; ++k)
            same = Lower(s[k]) == Lower(text[k]);
        if (same)
            return i;
    }
    return -1;
}

}  // namespace mr
