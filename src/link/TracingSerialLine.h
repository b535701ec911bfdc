#pragma once
// A SerialLine that passes everything to another one and reports every byte that crosses the
// line, with the milliseconds since the trace began.
#include <chrono>
#include <functional>
#include <string>

#include "link/SerialLine.h"

namespace mr {

class TracingSerialLine : public SerialLine {
public:
    using Sink = std::function<void(const std::string& line)>;

    // sink receives one text line per event, without a line end, e.g.
    // "   125.302 ms  TX  52 00 08 08" or "   131.990 ms  RX  06 (1 of 1)".
    TracingSerialLine(SerialLine& inner, Sink sink);

    bool IsOpen() const override { return m_inner.IsOpen(); }
    void Clear() override { m_inner.Clear(); }
    void Purge() override { m_inner.Purge(); }
    bool Write(std::span<const std::uint8_t> bytes) override;
    int Read(std::span<std::uint8_t> buffer) override;
    void Close() override;

    // "52 00 08 08"
    static std::string Hex(std::span<const std::uint8_t> bytes);

private:
    void Emit(const std::string& what);

    SerialLine& m_inner;
    Sink m_sink;
    std::chrono::steady_clock::time_point m_start;
};

}  // namespace mr
