#include "link/StationRules.h"

namespace mr {

std::optional<std::string> AniPool::Take()
{
    if (!m_sequence)
        return std::string();
    if (!m_returned.empty()) {
        const std::uint64_t index = *m_returned.begin();
        m_returned.erase(m_returned.begin());
        return m_sequence->At(index);
    }
    if (m_nNext >= m_sequence->Count())
        return std::nullopt;
    return m_sequence->At(m_nNext++);
}

void AniPool::GiveBack(const std::string& ani)
{
    if (!m_sequence || ani.empty())
        return;
    // The index of a number of this sequence: (value - first) / step.
    const std::uint64_t value = std::stoull(ani);
    const std::uint64_t first = std::stoull(m_sequence->Start());
    if (value < first || (value - first) % m_sequence->Step() != 0)
        return;
    const std::uint64_t index = (value - first) / m_sequence->Step();
    if (index < m_nNext)
        m_returned.insert(index);
}

std::uint64_t AniPool::Remaining() const
{
    return m_sequence ? m_sequence->Count() - m_nNext + m_returned.size() : 0;
}

AutoAction AutoStep(bool wasPresent, bool present, RadioState state)
{
    if (!present && (state == RadioState::kDone || state == RadioState::kFailed))
        return AutoAction::kReset;
    if (present && !wasPresent && state == RadioState::kIdle)
        return AutoAction::kStart;
    return AutoAction::kNone;
}

StationCounts CountSlots(const std::vector<RadioSlot>& slots)
{
    StationCounts counts;
    for (const RadioSlot& slot : slots) {
        if (slot.running || !slot.result)
            continue;
        if (slot.state == RadioState::kDone)
            ++counts.written;
        else if (slot.state == RadioState::kFailed)
            ++counts.failed;
    }
    return counts;
}

}  // namespace mr
