#pragma once
// SerialLine over the page's port object (Web Serial, the demo radio, or a test's relay). The
// port only queues what arrives and hands bytes on; the time-out rules of Read are kept here,
// as on the desktop: done as soon as n bytes are in, else at the total deadline, or once the
// line has been quiet for the interval after the first byte.
#include "link/SerialLine.h"

namespace mr::web {

class WebSerialLine : public SerialLine {
public:
    explicit WebSerialLine(LineTimeouts timeouts = {}) : m_timeouts(timeouts) {}
    ~WebSerialLine() override;

    bool IsOpen() const override { return m_bOpen; }
    void Clear() override;
    void Purge() override { Clear(); }
    bool Write(std::span<const std::uint8_t> bytes) override;
    int Read(std::span<std::uint8_t> buffer) override;
    void Close() override;

private:
    LineTimeouts m_timeouts;
    bool m_bOpen = true;
};

}  // namespace mr::web
