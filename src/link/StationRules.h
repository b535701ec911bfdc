#pragma once
// The programming station's decisions, apart from any window: which ANI the next radio gets,
// what the counters say, and what "automatic" does when a programming cable comes or goes.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "link/PortNames.h"
#include "link/RadioBoard.h"
#include "model/AniSequence.h"

namespace mr {

// The ANI numbers of a station run. A number is handed to a radio when its write starts; it
// comes back when that write stopped before the ANI's block (the radio cannot hold it), and a
// number that came back is given out again before any new one, so no two radios carry one.
class AniPool {
public:
    // No sequence: every radio keeps the master's ANI (Take gives an empty text).
    AniPool() = default;
    explicit AniPool(const AniSequence& sequence) : m_sequence(sequence) {}

    bool HasSequence() const { return m_sequence.has_value(); }
    // The next number; nothing when the sequence is used up.
    std::optional<std::string> Take();
    // A number whose write did not succeed.
    void GiveBack(const std::string& ani);
    // Numbers still to give out.
    std::uint64_t Remaining() const;

private:
    std::optional<AniSequence> m_sequence;
    std::uint64_t m_nNext = 0;
    std::set<std::uint64_t> m_returned;
};

// What automatic mode does for one port at one look: start an idle radio whose port has just
// appeared, put a finished one back to idle once its port is gone.
enum class AutoAction { kNone, kStart, kReset };
AutoAction AutoStep(bool wasPresent, bool present, RadioState state);

// A port the station offers a tile for: the name the job opens and the record names, and the
// path whose existence says whether a cable is plugged in.
struct StationPort {
    std::string name;  // "COM3" for an MR415DK_COMn override, else the device path
    std::string path;
};

// The USB adapters among devices, COM1..COM4 where MR415DK_COMn names a path (whether it
// exists yet or not), and the built-in ports (/dev/ttyS*) only when asked; every path once.
std::vector<StationPort> StationPorts(const std::vector<SerialDeviceInfo>& devices, bool includeBuiltIn);

// The ANI a tile names for its radio: the number being written while the job runs and the
// one the radio may hold once it finished (see JobResult::aniSpent); none after a write that
// stopped before the ANI's block, whose number went back to the sequence for the next radio.
std::string HeldAni(const RadioSlot& slot);

// The writes a station run has finished, each counted once as it ends: a tile going back to
// idle when its radio is unplugged takes nothing away.
struct StationCounts {
    int written = 0;  // finished with the radio holding the image
    int failed = 0;   // every other end
    void Count(JobOutcome outcome);
};

}  // namespace mr
