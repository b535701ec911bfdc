#pragma once
// The shortest time a full read or write can take on a true 9600-baud 8N1 line: every byte's
// line time plus the pauses the protocol mandates. The host's writes return as soon as the
// bytes are handed over, so a pause that follows a write runs while those bytes are still
// crossing the line; a read returns the moment its last byte is in; clears and pump steps
// cost nothing. The radio's own turnaround before the answers that switch its mode is the
// radio's time, not the program's, so it counts in the minimum too.
#include "link/BlockTransfer.h"
#include "link/Handshake.h"
#include "link/Protocol.h"
#include "sim/SimRadio.h"

namespace mr::bench {

class TransferTimeline {
public:
    static constexpr double kByteMs = kBitsPerByte * 1000.0 / kBaudRate;

    // Host writes n bytes now; they arrive one after another.
    void Write(int n)
    {
        for (int i = 0; i < n; ++i)
            m_dTxFree = Later(m_dNow, m_dTxFree) + kByteMs;
    }
    // The radio answers m bytes once the host's last byte has arrived; the host's read ends
    // when the last of them is in.
    // m bytes from the radio, starting turnaroundMs after the host's last byte arrived.
    void Answer(int m, double turnaroundMs = 0)
    {
        const double ready = m_dTxFree + turnaroundMs;
        for (int i = 0; i < m; ++i)
            m_dRxFree = Later(ready, m_dRxFree) + kByteMs;
        m_dNow = Later(m_dNow, m_dRxFree);
    }
    void Sleep(double ms) { m_dNow += ms; }
    double NowMs() const { return m_dNow; }

private:
    static double Later(double a, double b) { return a > b ? a : b; }
    double m_dNow = 0;
    double m_dTxFree = 0;
    double m_dRxFree = 0;
};

// Handshake with a radio that accepts at once and sends its 8 ident bytes.
inline void HandshakeTimeline(TransferTimeline& t)
{
    t.Sleep(kProgramRequestPumpSteps);  // pump steps, each followed by 1 ms
    for (std::size_t i = 0; i < kProgramModeRequest.size(); ++i) {
        t.Sleep(1);
        t.Write(1);
    }
    t.Answer(1, sim::kTurnaroundMs);
    t.Sleep(1);
    t.Write(1);  // 'M'
    t.Sleep(1);
    t.Write(1);  // 0x02
    t.Answer(kIdentAnswerMax);
    t.Write(1);  // 0x06
    t.Answer(1, sim::kTurnaroundMs);
}

inline double MinimumReadMs()
{
    TransferTimeline t;
    HandshakeTimeline(t);
    for (int k = 0; k < kReadBlocks; ++k) {
        t.Write(kBlockHeaderSize);
        t.Answer(kReadAnswerSize);
        t.Sleep(kReadAckPauseMs);
        t.Write(1);
        t.Answer(1);
        t.Sleep(kReadBlockPauseMs);
    }
    return t.NowMs();
}

inline double MinimumWriteMs()
{
    TransferTimeline t;
    HandshakeTimeline(t);
    for (int k = 0; k < kWriteBlocks; ++k) {
        t.Write(kBlockHeaderSize);
        t.Sleep(kWriteHeaderPauseMs);
        t.Write(static_cast<int>(kBlockSize));
        t.Answer(1);
        t.Sleep(kWriteBlockPauseMs);
    }
    return t.NowMs();
}

}  // namespace mr::bench
