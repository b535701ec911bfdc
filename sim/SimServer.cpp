#include "sim/SimServer.h"

#include <poll.h>
#include <sys/prctl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace mr::sim {

namespace {

constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max();
// The last stretch before a deadline is slept with clock_nanosleep, which wakes more precisely
// than a poll; up to then the loop polls so that host bytes are seen as they come.
constexpr std::int64_t kFinalSleepNs = 300000;
// Pause before looking again when the master reports a hang-up without data.
constexpr std::int64_t kHangUpBackoffNs = 20000000;

timespec ToTimespec(std::int64_t ns)
{
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(ns / kNsPerSecond);
    ts.tv_nsec = static_cast<long>(ns % kNsPerSecond);
    return ts;
}

void SleepUntil(std::int64_t deadlineNs)
{
    const timespec ts = ToTimespec(deadlineNs);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

}  // namespace

std::int64_t MonotonicNowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * kNsPerSecond + ts.tv_nsec;
}

SimServer::SimServer(SimRadio& radio, int nMasterFd, bool bPaced, std::FILE* trace)
    : m_radio(radio), m_nMasterFd(nMasterFd), m_pacer(bPaced), m_pTrace(trace), m_nStartNs(MonotonicNowNs())
{
    // Default timer slack (50 us) would blur every paced byte; ask for precise wake-ups.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

SimServer::End SimServer::Run(const volatile std::sig_atomic_t* stop, const sigset_t* waitMask)
{
    while (*stop == 0) {
        ReadAvailable();
        std::int64_t nowNs = MonotonicNowNs();
        TakeArrived(nowNs);
        if (m_radio.HungUp()) {
            return End::HungUp;
        }
        SendDue(nowNs);
        if (m_bQuietPending && m_queIn.empty() && nowNs - m_nLastInputNs >= kLineQuietNs) {
            m_radio.LineQuiet();
            m_bQuietPending = false;
            if (m_quietHook) {
                m_quietHook();
            }
        }
        std::int64_t deadlineNs = kForever;
        if (!m_queIn.empty()) {
            deadlineNs = m_queIn.front().atNs;
        }
        if (!m_queOut.empty() && m_queOut.front().atNs < deadlineNs) {
            deadlineNs = m_queOut.front().atNs;
        }
        if (m_bQuietPending && m_queIn.empty() && m_nLastInputNs + kLineQuietNs < deadlineNs) {
            deadlineNs = m_nLastInputNs + kLineQuietNs;
        }
        WaitUntil(deadlineNs, waitMask);
    }
    return End::Stopped;
}

void SimServer::ReadAvailable()
{
    std::uint8_t buffer[256];
    for (;;) {
        const ssize_t n = read(m_nMasterFd, buffer, sizeof buffer);
        if (n <= 0) {
            return;  // EAGAIN: nothing more; EIO: no host (cannot last while we hold the slave)
        }
        const std::int64_t nowNs = MonotonicNowNs();
        for (ssize_t i = 0; i < n; ++i) {
            const std::int64_t arrivedNs = m_pacer.Arrive(nowNs);
            m_queIn.push_back(TimedByte{buffer[i], arrivedNs, arrivedNs});
        }
    }
}

void SimServer::TakeArrived(std::int64_t nowNs)
{
    while (!m_queIn.empty() && m_queIn.front().atNs <= nowNs) {
        const TimedByte in = m_queIn.front();
        m_queIn.pop_front();
        Trace("in ", in.byte, in.atNs);
        m_nLastInputNs = in.atNs;
        m_bQuietPending = true;
        const std::vector<std::uint8_t> answer = m_radio.Feed(in.byte);
        if (m_radio.HungUp()) {
            m_queIn.clear();
            return;
        }
        const std::int64_t readyNs =
            in.atNs + static_cast<std::int64_t>(m_radio.AnswerDelayMs()) * (kNsPerSecond / 1000);
        // A UART sends an answer without gaps, but this loop may be scheduled late between two
        // of its bytes: the answer is handed over whole, at the moment its last byte arrives
        // on the line, so that a late loop delays an answer and never splits it.
        const std::size_t first = m_queOut.size();
        std::int64_t lastNs = readyNs;
        for (std::uint8_t byte : answer) {
            lastNs = m_pacer.Depart(readyNs);
            m_queOut.push_back(TimedByte{byte, lastNs, lastNs});
        }
        for (std::size_t i = first; i < m_queOut.size(); ++i) {
            m_queOut[i].atNs = lastNs;
        }
    }
}

void SimServer::SendDue(std::int64_t nowNs)
{
    // Everything due goes in one write, so the host gets each answer in one piece.
    std::vector<std::uint8_t> due;
    while (!m_queOut.empty() && m_queOut.front().atNs <= nowNs) {
        due.push_back(m_queOut.front().byte);
        Trace("out", m_queOut.front().byte, m_queOut.front().lineNs);
        m_queOut.pop_front();
    }
    if (due.empty()) {
        return;
    }
    // A host that is not listening loses what the radio says, as on a real line: when the
    // pseudo-terminal's buffer is full the bytes are dropped rather than waited for.
    const ssize_t written = write(m_nMasterFd, due.data(), due.size());
    (void)written;
}

void SimServer::WaitUntil(std::int64_t deadlineNs, const sigset_t* waitMask)
{
    const std::int64_t nowNs = MonotonicNowNs();
    if (deadlineNs != kForever && deadlineNs - nowNs <= kFinalSleepNs) {
        if (deadlineNs > nowNs) {
            SleepUntil(deadlineNs);
        }
        return;
    }
    pollfd pfd{m_nMasterFd, POLLIN, 0};
    timespec timeout{};
    const timespec* pTimeout = nullptr;
    if (deadlineNs != kForever) {
        timeout = ToTimespec(deadlineNs - kFinalSleepNs - nowNs);
        pTimeout = &timeout;
    }
    const int ready = ppoll(&pfd, 1, pTimeout, waitMask);
    if (ready > 0 && (pfd.revents & POLLIN) == 0 && (pfd.revents & (POLLHUP | POLLERR)) != 0) {
        // No host and nothing to read: do not spin on the hang-up condition.
        SleepUntil(MonotonicNowNs() + kHangUpBackoffNs);
    }
}

void SimServer::Trace(const char* direction, std::uint8_t byte, std::int64_t atNs)
{
    if (m_pTrace == nullptr) {
        return;
    }
    std::fprintf(m_pTrace, "%12.3f ms %s %02X\n", static_cast<double>(atNs - m_nStartNs) / 1e6, direction, byte);
}

}  // namespace mr::sim
