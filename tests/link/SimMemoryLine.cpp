#include "SimMemoryLine.h"

#include <algorithm>

namespace mr::test {

SimMemoryLine::SimMemoryLine(sim::SimRadio& radio, VirtualClock& clock, LineTimeouts timeouts)
    : m_radio(radio), m_clock(clock), m_timeouts(timeouts)
{
}

void SimMemoryLine::Clear()
{
    // Only what has already arrived is discarded; a slow radio's answer still comes.
    while (!m_queue.empty() && m_queue.front().atMs <= m_clock.NowMs())
        m_queue.pop_front();
}

bool SimMemoryLine::Write(std::span<const std::uint8_t> bytes)
{
    if (Gone())
        return false;
    m_vecWrites.emplace_back(bytes.begin(), bytes.end());
    if (bytes.size() == 1 && bytes[0] == m_nFailByte)
        return false;
    for (const std::uint8_t b : bytes) {
        // Answer bytes cross the line one after another, about 1 ms each at 9600 baud, so an
        // answer is never there at the very moment the request left.
        for (const std::uint8_t answer : m_radio.Feed(b)) {
            long long at = m_clock.NowMs() + m_radio.AnswerDelayMs();
            if (!m_queue.empty())
                at = std::max(at, m_queue.back().atMs);
            m_queue.push_back({at + 1, answer});
        }
        if (m_radio.HungUp())
            return false;
    }
    return true;
}

int SimMemoryLine::Read(std::span<std::uint8_t> buffer)
{
    if (Gone())
        return -1;
    const long long deadline = m_clock.NowMs() + m_timeouts.ReadDeadlineMs(buffer.size());
    std::size_t got = 0;
    long long last = 0;
    while (got < buffer.size() && !m_queue.empty()) {
        const Pending next = m_queue.front();
        const long long arrival = std::max(next.atMs, m_clock.NowMs());
        if (arrival > deadline || (got > 0 && arrival - last > m_timeouts.readIntervalMs))
            break;
        m_queue.pop_front();
        buffer[got++] = next.byte;
        last = arrival;
        m_clock.AdvanceTo(arrival);
    }
    if (got == buffer.size())
        return static_cast<int>(got);
    if (got == 0)
        m_clock.AdvanceTo(deadline);
    else
        m_clock.AdvanceTo(std::min(deadline, last + m_timeouts.readIntervalMs));
    if (m_queue.empty() && got == 0)
        m_radio.LineQuiet();
    return static_cast<int>(got);
}

void SimMemoryLine::Close()
{
    m_bOpen = false;
    ++m_nCloses;
}

}  // namespace mr::test
