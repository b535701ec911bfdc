/*
 * Validates ANI text and builds counted sequences of decimal ANIs. ParseAni checks and upper-cases
 * a single code. Make validates a start and step into an AniSequence. Its Count and
 * CountKeepingWidth bound how many values stay within eight digits or within the start's width,
 * and At formats each value padded to the start's width.
 */
#include "model/AniSequence.h"

#include <algorithm>

#include "model/ImageLayout.h"
#include "model/TrNoop.h"

namespace mr {

namespace {

// The largest number that fits the radio's ANI field.
constexpr std::uint64_t kLargestAni = 99999999;
static_assert(kAniLength == 8, "kLargestAni has one 9 per ANI character");

Message AniText(const char* pattern, std::vector<Message> args = {})
{
    return Message::Of("Ani", pattern, std::move(args));
}

}  // namespace

bool ParseAni(const std::string& text, std::string& ani, Message& error)
{
    // Length is checked before the characters, so both an empty text and a nine-character text
    // fail on length alone.
    if (text.empty() || text.size() > kAniLength) {
        error = AniText(MR_TR_NOOP("Ani", "an ANI has 1 to %1 characters"), {std::to_string(kAniLength)});
        return false;
    }
    std::string upper;
    for (const char c : text) {
        if (c >= 'a' && c <= 'f')
            upper += static_cast<char>(c - 'a' + 'A');
        else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))
            upper += c;
        else {
            error = AniText(MR_TR_NOOP("Ani", "an ANI takes only 0-9 and A-F"));
            return false;
        }
    }
    ani = upper;
    return true;
}

bool AniSequence::Make(const std::string& start, long long step, AniSequence& sequence, Message& error)
{
    if (start.empty() || start.size() > kAniLength ||
        !std::all_of(start.begin(), start.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        error = AniText(MR_TR_NOOP("Ani", "the first ANI of a sequence is 1 to %1 decimal digits"),
                        {std::to_string(kAniLength)});
        return false;
    }
    if (step < 1) {
        error = AniText(MR_TR_NOOP("Ani", "the ANI step is a whole number from 1"));
        return false;
    }
    sequence.m_strStart = start;
    // stoull cannot fail here: start is 1 to 8 decimal digits, so its value is at most 99999999.
    sequence.m_nFirst = std::stoull(start);
    sequence.m_nStep = static_cast<std::uint64_t>(step);
    return true;
}

std::uint64_t AniSequence::Count() const
{
    // E.g. first 99999990 and step 5: (99999999 - 99999990) / 5 + 1 = 2 numbers, 99999990 and
    // 99999995.
    return (kLargestAni - m_nFirst) / m_nStep + 1;
}

std::uint64_t AniSequence::CountKeepingWidth() const
{
    std::uint64_t largest = 9;
    // Builds the all-nines number as wide as the start, e.g. "0099" gives 9999.
    for (std::size_t i = 1; i < m_strStart.size(); ++i)
        largest = largest * 10 + 9;
    // E.g. start "0099", step 1: (9999 - 99) / 1 + 1 = 9901 numbers, the last being 9999.
    return (largest - m_nFirst) / m_nStep + 1;
}

std::string AniSequence::At(std::uint64_t index) const
{
    const std::string digits = std::to_string(m_nFirst + index * m_nStep);
    const std::size_t width = m_strStart.size();
    // Zeros pad up to the start's width, and a longer result is kept whole, e.g. start "0099",
    // step 1, index 1 gives "0100".
    return digits.size() >= width ? digits : std::string(width - digits.size(), '0') + digits;
}

}  // namespace mr
