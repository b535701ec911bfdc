#pragma once
// The serial line to the radio, as the exchanges see it.
//
// Read(n) follows the radio line's time-out rules: it returns as soon as n bytes are in;
// otherwise at the total deadline (per byte x n + constant), or once more than the interval
// has passed after the last received byte. Returning fewer bytes (even none) is a time-out,
// not an error; only a failing device (cable pulled, peer gone) reports -1.
#include <cstddef>
#include <cstdint>
#include <span>

#include "link/Protocol.h"

namespace mr {

struct LineTimeouts {
    int readIntervalMs = kReadIntervalMs;
    int readTotalPerByteMs = kReadTotalPerByteMs;
    int readTotalConstantMs = kReadTotalConstantMs;
    int writeTotalPerByteMs = kWriteTotalPerByteMs;
    int writeTotalConstantMs = kWriteTotalConstantMs;

    int ReadDeadlineMs(std::size_t count) const
    {
        return readTotalPerByteMs * static_cast<int>(count) + readTotalConstantMs;
    }
    int WriteDeadlineMs(std::size_t count) const
    {
        return writeTotalPerByteMs * static_cast<int>(count) + writeTotalConstantMs;
    }
};

class SerialLine {
public:
    virtual ~SerialLine() = default;

    virtual bool IsOpen() const = 0;
    // Discards what was received and not yet read. Bytes we wrote are never discarded: after
    // Write they are on their way, and throwing them away would corrupt the exchange.
    virtual void Clear() = 0;
    // Clear, plus abandoning anything pending in the driver's input.
    virtual void Purge() = 0;
    // Returns true when all bytes have left the driver within the write time-out.
    virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
    // Up to buffer.size() bytes; the count received, or -1 when the device failed.
    virtual int Read(std::span<std::uint8_t> buffer) = 0;
    virtual void Close() = 0;

    bool WriteByte(std::uint8_t byte) { return Write(std::span<const std::uint8_t>(&byte, 1)); }
};

}  // namespace mr
