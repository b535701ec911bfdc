#include "link/PowerTuningSession.h"

namespace mr {

PowerTuningSession::PowerTuningSession(RadioPort& port, TransferHost& host, PowerLevel level)
    : m_port(port), m_host(host), m_level(level)
{
}

void PowerTuningSession::RequestWrite(int value)
{
    if (m_bWriting) {
        m_pending = value;
        return;
    }
    m_bWriting = true;
    std::optional<int> next = value;
    while (next) {
        const int current = *next;
        next.reset();
        m_pending.reset();
        PumpingPause(m_host, kLiveWritePauseMs);
        if (!m_port.IsOpen()) {
            m_host.ShowMessage(kTextLiveWriteNoPort);
            break;
        }
        if (WritePowerValue(m_port.Line(), m_host, m_level, static_cast<std::uint8_t>(current)) !=
            LinkOutcome::kCompleted) {
            m_port.Close();
            break;
        }
        m_lastWritten = current;
        if (m_pending && *m_pending != current)
            next = m_pending;
    }
    m_pending.reset();
    m_bWriting = false;
}

PowerTuningSession::CloseResult PowerTuningSession::Close()
{
    if (!m_port.IsOpen()) {
        m_host.ShowMessage(kTextClosingNoPort);
        return CloseResult::kNoPort;
    }
    const LinkOutcome outcome = ClosePowerTuning(m_port.Line(), m_host, m_level);
    m_port.Close();
    if (outcome != LinkOutcome::kCompleted) {
        m_host.ShowMessage(kTextClosingUnconfirmed);
        return CloseResult::kUnconfirmed;
    }
    return CloseResult::kConfirmed;
}

}  // namespace mr
