#pragma once
// The loop that connects a SimRadio to the master side of a pseudo-terminal: it takes the
// host's bytes as they arrive, hands each to the radio at the moment it has crossed the line,
// and sends the answers back at the moments the line allows (see LinePacer). Waits are
// absolute deadlines on CLOCK_MONOTONIC, so answers leave as soon as pacing allows.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "sim/LinePacer.h"
#include "sim/SimRadio.h"

namespace mr::sim {

// A half-received frame is dropped after this long without a byte (the radio's receive
// time-out). Far above any pause a host makes inside a frame.
inline constexpr std::int64_t kLineQuietNs = kNsPerSecond;

std::int64_t MonotonicNowNs();

class SimServer {
public:
    enum class End { Stopped, HungUp };

    // trace, when not null, gets every byte in and out with a millisecond time stamp.
    SimServer(SimRadio& radio, int nMasterFd, bool bPaced, std::FILE* trace);

    // Runs until *stop becomes non-zero or the radio hangs up. waitMask is the signal mask
    // in force while the loop sleeps (the stop signals must be blocked outside of it).
    End Run(const volatile std::sig_atomic_t* stop, const sigset_t* waitMask);

    // Called whenever the line has been quiet for a while after the host last sent something.
    void SetQuietHook(std::function<void()> hook) { m_quietHook = std::move(hook); }

private:
    struct TimedByte {
        std::uint8_t byte;
        std::int64_t atNs;    // when the loop takes it in, or hands it to the host
        std::int64_t lineNs;  // when it crossed the line, for the trace
    };

    void ReadAvailable();
    void TakeArrived(std::int64_t nowNs);
    void SendDue(std::int64_t nowNs);
    void WaitUntil(std::int64_t deadlineNs, const sigset_t* waitMask);
    void Trace(const char* direction, std::uint8_t byte, std::int64_t atNs);

    std::function<void()> m_quietHook;
    SimRadio& m_radio;
    int m_nMasterFd;
    LinePacer m_pacer;
    std::FILE* m_pTrace;
    std::int64_t m_nStartNs;
    std::deque<TimedByte> m_queIn;
    std::deque<TimedByte> m_queOut;
    std::int64_t m_nLastInputNs = 0;
    bool m_bQuietPending = false;
};

}  // namespace mr::sim
