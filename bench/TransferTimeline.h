#pragma once
// The shortest time a full read or write can take on a true 9600-baud 8N1 line: every byte's
// line time plus the pauses the protocol mandates. The host's writes return as soon as the
// bytes are handed over, so a pause that follows a write runs while those bytes are still
// crossing the line; a read returns the moment its last byte is in; clears and pump steps
// cost nothing.
#include "link/Protocol.h"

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
    void Answer(int m)
    {
        const double ready = m_dTxFree;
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
    t.Sleep(7);  // seven pump steps, each followed by 1 ms
    for (int i = 0; i < 7; ++i) {
        t.Sleep(1);
        t.Write(1);
    }
    t.Answer(1);
    t.Sleep(1);
    t.Write(1);  // 'M'
    t.Sleep(1);
    t.Write(1);  // 0x02
    t.Answer(8);
    t.Write(1);  // 0x06
    t.Answer(1);
}

inline double MinimumReadMs()
{
    TransferTimeline t;
    HandshakeTimeline(t);
    for (int k = 0; k < 128; ++k) {
        t.Write(4);
        t.Answer(12);
        t.Sleep(15);
        t.Write(1);
        t.Answer(1);
        t.Sleep(20);
    }
    return t.NowMs();
}

inline double MinimumWriteMs()
{
    TransferTimeline t;
    HandshakeTimeline(t);
    for (int k = 0; k < 123; ++k) {
        t.Write(4);
        t.Sleep(1);
        t.Write(8);
        t.Answer(1);
        t.Sleep(1);
    }
    return t.NowMs();
}

}  // namespace mr::bench
