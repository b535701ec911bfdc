/*
 * Wraps another SerialLine and reports its traffic. Each Write and Read is passed to the inner
 * line first, then described to the sink as one text line: milliseconds since construction,
 * direction, the bytes in hex, and the result. Failures are reported as well, and the inner result
 * is always returned unchanged. Close, IsOpen, Clear and Purge are forwarded with no trace line.
 */
#include "link/TracingSerialLine.h"

#include <cstdio>

namespace mr {

TracingSerialLine::TracingSerialLine(SerialLine& inner, Sink sink)
    : m_inner(inner), m_sink(std::move(sink)), m_start(std::chrono::steady_clock::now())
{
}

std::string TracingSerialLine::Hex(std::span<const std::uint8_t> bytes)
{
    std::string text;
    char cell[4];
    for (const std::uint8_t b : bytes) {
        // Four chars hold two hex digits and the terminator, e.g. 0x0A gives "0A".
        std::snprintf(cell, sizeof cell, "%02X", b);
        if (!text.empty())
            text += ' ';
        text += cell;
    }
    return text;
}

void TracingSerialLine::Emit(const std::string& what)
{
    const auto us =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - m_start).count();
    char stamp[32];
    // Microseconds are shown as milliseconds right-aligned in ten places, e.g. 125302 µs gives "
    // 125.302 ms  ".
    std::snprintf(stamp, sizeof stamp, "%10.3f ms  ", static_cast<double>(us) / 1000.0);
    m_sink(stamp + what);
}

bool TracingSerialLine::Write(std::span<const std::uint8_t> bytes)
{
    const bool ok = m_inner.Write(bytes);
    Emit("TX  " + Hex(bytes) + (ok ? "" : "  (write failed)"));
    return ok;
}

int TracingSerialLine::Read(std::span<std::uint8_t> buffer)
{
    const int n = m_inner.Read(buffer);
    if (n < 0) {
        Emit("RX  (read failed)");
        return n;
    }
    std::string text = "RX  " + Hex(buffer.first(static_cast<std::size_t>(n)));
    // With n of 0 the text is "RX  ", which already ends in a space, giving "RX  (0 of 8)";
    // otherwise a space is added, as in "RX  06 (1 of 1)".
    if (!text.ends_with(' '))
        text += ' ';
    text += "(" + std::to_string(n) + " of " + std::to_string(buffer.size()) + ")";
    Emit(text);
    return n;
}

void TracingSerialLine::Close()
{
    m_inner.Close();
}

}  // namespace mr
