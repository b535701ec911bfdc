#pragma once
// SerialLine on a Linux serial device (termios), opened exclusively.
#include <string>

#include "link/SerialLine.h"
#include "model/Message.h"

namespace mr {

class PosixSerialLine : public SerialLine {
public:
    explicit PosixSerialLine(LineTimeouts timeouts = {});
    ~PosixSerialLine() override;
    PosixSerialLine(const PosixSerialLine&) = delete;
    PosixSerialLine& operator=(const PosixSerialLine&) = delete;

    // Opens device read/write, exclusively (TIOCEXCL against other users, an exclusive
    // flock that also holds against root), and sets 9600 8N1 raw. On failure returns false
    // and sets reason to the system's explanation (PortOpenFailure), with a hint where one helps.
    bool Open(const std::string& device, Message& reason);
    // Why the last Open failed, as an errno value: EBUSY when another program holds the
    // device, ENOTTY when it is no serial device; 0 after a successful open.
    int OpenError() const { return m_nOpenError; }

    bool IsOpen() const override { return m_nFd >= 0; }
    void Clear() override;
    void Purge() override;
    bool Write(std::span<const std::uint8_t> bytes) override;
    int Read(std::span<std::uint8_t> buffer) override;
    void Close() override;

    void SetTimeouts(const LineTimeouts& timeouts) { m_timeouts = timeouts; }

private:
    int m_nFd = -1;
    int m_nOpenError = 0;
    bool m_bExclusive = false;
    LineTimeouts m_timeouts;
};

}  // namespace mr
