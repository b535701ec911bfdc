#pragma once
// Timing of the serial line between host and radio, in nanoseconds on CLOCK_MONOTONIC.
//
// Paced, the line is a true 9600 baud 8N1 line: a byte takes 10 bit times (1/960 s) to cross,
// bytes in one direction cross one after another, and the two directions are independent.
// A byte the host wrote therefore counts as arrived one byte time after it was written or after
// the previous byte arrived, whichever is later; an answer byte reaches the host one byte time
// after the radio had it ready or after the previous answer byte reached the host.
// Unpaced, every byte arrives and leaves the moment it is there.
#include <cstdint>
#include <limits>

#include "link/Protocol.h"

namespace mr::sim {

inline constexpr std::int64_t kNsPerSecond = 1000000000;
// One byte on the line (start, 8 data and stop bits at 9600 baud), rounded up to the next
// nanosecond.
inline constexpr std::int64_t kByteTimeNs = (kBitsPerByte * kNsPerSecond + kBaudRate - 1) / kBaudRate;

class LinePacer {
public:
    explicit LinePacer(bool bPaced) : m_bPaced(bPaced) {}

    // A host byte read from the line at writtenNs: the time it counts as arrived.
    std::int64_t Arrive(std::int64_t writtenNs);
    // An answer byte the radio has ready at readyNs: the time the host has it.
    std::int64_t Depart(std::int64_t readyNs);

private:
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::min();
    bool m_bPaced;
    std::int64_t m_nLastArrivalNs = kNever;
    std::int64_t m_nLastDepartureNs = kNever;
};

}  // namespace mr::sim
