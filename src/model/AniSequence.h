#pragma once
// The ANI code each radio of a batch gets: one value for a single radio, or numbers counted
// up from a start for many. The radio keeps at most kAniLength characters 0-9 and A-F.
#include <cstdint>
#include <string>

#include "model/Message.h"

namespace mr {

// An ANI as the form takes it: 1 to kAniLength characters 0-9, A-F (a-f upper-cased).
// False with a message when text is anything else.
bool ParseAni(const std::string& text, std::string& ani, Message& error);

// Decimal numbers from a start, step by step, each as wide as the start was written, with
// leading zeros (start "0099": 0099, 0100, ...), never wider than kAniLength characters.
class AniSequence {
public:
    // start: 1 to kAniLength decimal digits; step: 1 or more. False with a message otherwise.
    static bool Make(const std::string& start, long long step, AniSequence& sequence, Message& error);

    // How many numbers there are before one would need more than kAniLength digits.
    std::uint64_t Count() const;
    // How many numbers there are before one would need more digits than the start has.
    std::uint64_t CountKeepingWidth() const;
    // Number index (from 0); index must be below Count().
    std::string At(std::uint64_t index) const;

    const std::string& Start() const { return m_strStart; }
    std::uint64_t Step() const { return m_nStep; }

private:
    std::string m_strStart = "0";
    std::uint64_t m_nFirst = 0;
    std::uint64_t m_nStep = 1;
};

}  // namespace mr
