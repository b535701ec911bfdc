#pragma once
// Time for the in-memory tests: advances only when the line waits or the host sleeps.
namespace mr::test {

class VirtualClock {
public:
    long long NowMs() const { return m_nNowMs; }
    void Advance(long long ms) { m_nNowMs += ms; }
    void AdvanceTo(long long ms)
    {
        if (ms > m_nNowMs)
            m_nNowMs = ms;
    }

private:
    long long m_nNowMs = 0;
};

}  // namespace mr::test
