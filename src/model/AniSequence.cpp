#include "model/AniSequence.h"

#include <algorithm>

#include "model/ImageLayout.h"

namespace mr {

namespace {

// The largest number that fits the radio's ANI field.
constexpr std::uint64_t kLargestAni = 99999999;
static_assert(kAniLength == 8, "kLargestAni has one 9 per ANI character");

}  // namespace

bool ParseAni(const std::string& text, std::string& ani, std::string& error)
{
    if (text.empty() || text.size() > kAniLength) {
        error = "an ANI has 1 to " + std::to_string(kAniLength) + " characters";
        return false;
    }
    std::string upper;
    for (const char c : text) {
        if (c >= 'a' && c <= 'f')
            upper += static_cast<char>(c - 'a' + 'A');
        else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))
            upper += c;
        else {
            error = "an ANI takes only 0-9 and A-F";
            return false;
        }
    }
    ani = upper;
    return true;
}

bool AniSequence::Make(const std::string& start, long long step, AniSequence& sequence, std::string& error)
{
    if (start.empty() || start.size() > kAniLength ||
        !std::all_of(start.begin(), start.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        error = "the first ANI of a sequence is 1 to " + std::to_string(kAniLength) + " decimal digits";
        return false;
    }
    if (step < 1) {
        error = "the ANI step is a whole number from 1";
        return false;
    }
    sequence.m_strStart = start;
    sequence.m_nFirst = std::stoull(start);
    sequence.m_nStep = static_cast<std::uint64_t>(step);
    return true;
}

std::uint64_t AniSequence::Count() const
{
    return (kLargestAni - m_nFirst) / m_nStep + 1;
}

std::string AniSequence::At(std::uint64_t index) const
{
    const std::string digits = std::to_string(m_nFirst + index * m_nStep);
    const std::size_t width = m_strStart.size();
    return digits.size() >= width ? digits : std::string(width - digits.size(), '0') + digits;
}

}  // namespace mr
