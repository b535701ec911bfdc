#pragma once
// A SerialLine that talks to the software radio in memory, on a virtual clock: a silent radio
// costs the full read time-outs in virtual time, so hundreds of attempts run in milliseconds.
#include <deque>

#include "VirtualClock.h"
#include "link/SerialLine.h"
#include "sim/SimRadio.h"

namespace mr::test {

class SimMemoryLine : public SerialLine {
public:
    SimMemoryLine(sim::SimRadio& radio, VirtualClock& clock, LineTimeouts timeouts = {});

    bool IsOpen() const override { return m_bOpen; }
    void Clear() override;
    void Purge() override { Clear(); }
    bool Write(std::span<const std::uint8_t> bytes) override;
    int Read(std::span<std::uint8_t> buffer) override;
    void Close() override;

    int CloseCount() const { return m_nCloses; }
    // Every write call's bytes, in order.
    const std::vector<std::vector<std::uint8_t>>& Writes() const { return m_vecWrites; }
    // Makes the write calls of the given single byte fail (a device that refuses output).
    void FailWritesOfByte(int byte) { m_nFailByte = byte; }

private:
    struct Pending {
        long long atMs;
        std::uint8_t byte;
    };

    bool Gone() const { return !m_bOpen || m_radio.HungUp(); }

    sim::SimRadio& m_radio;
    VirtualClock& m_clock;
    LineTimeouts m_timeouts;
    std::deque<Pending> m_queue;  // answer bytes with the time they reach us
    std::vector<std::vector<std::uint8_t>> m_vecWrites;
    bool m_bOpen = true;
    int m_nCloses = 0;
    int m_nFailByte = -1;
};

// Radio options with the faults that set switches on.
inline sim::SimOptions WithFaults(void (*set)(sim::SimFaults&))
{
    sim::SimOptions options;
    set(options.faults);
    return options;
}

}  // namespace mr::test
