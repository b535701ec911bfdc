/*
 * Runs a power tuning dialog's live writes and its closing exchange on one port. RequestWrite
 * waits out a pumping pause, then writes. A call that arrives through the pumped window during
 * that pause only records its value, which the running call writes next. A failed write or Close
 * sends the closing exchange and closes the port.
 */
#include "link/PowerTuningSession.h"

namespace mr {

PowerTuningSession::PowerTuningSession(RadioPort& port, TransferHost& host, PowerLevel level)
    : m_port(port), m_host(host), m_level(level)
{
}

bool PowerTuningSession::WriteStopped()
{
    return m_bClosing || m_host.CancelRequested();
}

PowerTuningSession::WriteResult PowerTuningSession::RequestWrite(int value)
{
    if (m_bClosing)
        return WriteResult::kNotWritten;
    // A nested call from the pumped window: the latest value replaces any earlier one.
    if (m_bWriting) {
        m_pending = value;
        return WriteResult::kQueued;
    }
    m_bWriting = true;
    WriteResult result = WriteResult::kWritten;
    std::optional<int> next = value;
    while (next) {
        const int current = *next;
        next.reset();
        m_pending.reset();
        // Reset each round so that any break reports kNotWritten.
        result = WriteResult::kNotWritten;
        if (!PumpingPause(m_host, kLiveWritePauseMs, [this] { return WriteStopped(); }))
            break;
        if (!m_port.IsOpen()) {
            m_host.ShowMessage(kTextLiveWriteNoPort);
            break;
        }
        if (WritePowerValue(m_port.Line(), m_host, m_level, static_cast<std::uint8_t>(current)) !=
            LinkOutcome::kCompleted) {
            // The radio accepted tuning mode when the command opened it; whatever the write
            // left behind, it leaves tuning mode before the port goes.
            LeaveTuning();
            break;
        }
        m_lastWritten = current;
        result = WriteResult::kWritten;
        // E.g. writing 120 while the slider is let go at 130 writes 130 next; let go at 120,
        // nothing more is written.
        if (m_pending && *m_pending != current)
            next = m_pending;
    }
    m_pending.reset();
    m_bWriting = false;
    return result;
}

PowerTuningSession::CloseResult PowerTuningSession::LeaveTuning()
{
    const LinkOutcome outcome = ClosePowerTuning(m_port.Line(), m_host, m_level);
    // Closed whether or not the radio confirmed.
    m_port.Close();
    if (outcome != LinkOutcome::kCompleted) {
        m_host.ShowMessage(kTextClosingUnconfirmed);
        return CloseResult::kUnconfirmed;
    }
    return CloseResult::kConfirmed;
}

PowerTuningSession::CloseResult PowerTuningSession::Close()
{
    m_bClosing = true;
    if (!m_port.IsOpen()) {
        m_host.ShowMessage(kTextClosingNoPort);
        return CloseResult::kNoPort;
    }
    return LeaveTuning();
}

}  // namespace mr
