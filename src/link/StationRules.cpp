/*
 * Keeps the station's rules as plain functions: AniPool maps ANI texts to indexes in the sequence,
 * AutoStep decides per port and look, StationPorts lists the ports to show, and HeldAni and
 * StationCounts read a slot's finished job.
 */
#include "link/StationRules.h"

#include <algorithm>
#include <cstdlib>

namespace mr {

std::optional<std::string> AniPool::Take()
{
    // An empty text, not nothing, so every radio keeps the master's ANI and the pool never runs
    // out.
    if (!m_sequence)
        return std::string();
    // Numbers given back go out first, smallest index first: with {1, 3} returned, index 1 is
    // handed out next.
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
    // With start 1000 and step 5, ANI 1015 gives index 3; 1012 is no number of the sequence and is
    // ignored.
    const std::uint64_t first = std::stoull(m_sequence->Start());
    if (value < first || (value - first) % m_sequence->Step() != 0)
        return;
    const std::uint64_t index = (value - first) / m_sequence->Step();
    // Only indexes already handed out come back; a duplicate GiveBack collapses in the set.
    if (index < m_nNext)
        m_returned.insert(index);
}

std::uint64_t AniPool::Remaining() const
{
    // Count less the indexes handed out, plus those given back and not yet taken again.
    return m_sequence ? m_sequence->Count() - m_nNext + m_returned.size() : 0;
}

AutoAction AutoStep(bool wasPresent, bool present, RadioState state)
{
    // A radio left plugged in after its job stays as it is; only unplugging resets it, and
    // plugging it in again restarts it.
    if (!present && (state == RadioState::kDone || state == RadioState::kFailed))
        return AutoAction::kReset;
    if (present && !wasPresent && state == RadioState::kIdle)
        return AutoAction::kStart;
    return AutoAction::kNone;
}

std::vector<StationPort> StationPorts(const std::vector<SerialDeviceInfo>& devices, bool includeBuiltIn)
{
    std::vector<StationPort> ports;
    auto listed = [&ports](const std::string& path) {
        return std::any_of(ports.begin(), ports.end(), [&path](const StationPort& p) { return p.path == path; });
    };
    // Overrides come first, in kPortNames order, so a path named by one is not listed again as a
    // device.
    for (const char* name : kPortNames) {
        const std::string variable = std::string("MR415DK_") + name;
        if (const char* value = std::getenv(variable.c_str()); value != nullptr && *value != '\0' && !listed(value))
            ports.push_back({name, value});
    }
    for (const SerialDeviceInfo& device : devices) {
        // Any path containing "/ttyS" counts as built in.
        const bool builtIn = device.path.find("/ttyS") != std::string::npos;
        if ((builtIn && !includeBuiltIn) || listed(device.path))
            continue;
        ports.push_back({device.path, device.path});
    }
    return ports;
}

std::string HeldAni(const RadioSlot& slot)
{
    // While running, the number being written is shown even before its block went onto the line.
    if (slot.running)
        return slot.ani;
    return slot.result && slot.result->aniSpent ? slot.ani : std::string();
}

void StationCounts::Count(JobOutcome outcome)
{
    // kOk and kUnchanged count as written; every other outcome as failed.
    if (FinalState(outcome) == RadioState::kDone)
        ++written;
    else
        ++failed;
}

}  // namespace mr
