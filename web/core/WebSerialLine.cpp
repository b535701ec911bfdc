#include "WebSerialLine.h"

#include <emscripten.h>

// The page's port (page/line.js): take copies queued bytes (-1 once the port has failed and
// nothing is left), wait resolves when bytes arrive, the port fails or the time is up.
EM_JS(int, mr_line_take, (std::uint8_t * buffer, int count), { return Module.line.take(HEAPU8, buffer, count); });
EM_ASYNC_JS(void, mr_line_wait, (double ms), { await Module.line.wait(ms); });
EM_ASYNC_JS(int, mr_line_write, (const std::uint8_t* bytes, int count, int ms),
            { return (await Module.line.write(HEAPU8.slice(bytes, bytes + count), ms)) ? 1 : 0; });
EM_JS(void, mr_line_clear, (), { Module.line.clear(); });
EM_ASYNC_JS(void, mr_line_close, (), { await Module.line.close(); });

namespace mr::web {

WebSerialLine::~WebSerialLine()
{
    // The port closes asynchronously; the job closes it through RadioPort before it ends.
}

void WebSerialLine::Clear()
{
    if (m_bOpen)
        mr_line_clear();
}

bool WebSerialLine::Write(std::span<const std::uint8_t> bytes)
{
    if (!m_bOpen)
        return false;
    return mr_line_write(bytes.data(), static_cast<int>(bytes.size()), m_timeouts.WriteDeadlineMs(bytes.size())) != 0;
}

int WebSerialLine::Read(std::span<std::uint8_t> buffer)
{
    if (!m_bOpen)
        return -1;
    const std::size_t want = buffer.size();
    const double deadline = emscripten_get_now() + m_timeouts.ReadDeadlineMs(want);
    std::size_t got = 0;
    double last = 0;
    while (got < want) {
        const int n = mr_line_take(buffer.data() + got, static_cast<int>(want - got));
        if (n < 0)
            return -1;  // the cable pulled, the port gone
        if (n > 0) {
            got += static_cast<std::size_t>(n);
            last = emscripten_get_now();
            continue;
        }
        double until = deadline;
        if (got > 0 && last + m_timeouts.readIntervalMs < until)
            until = last + m_timeouts.readIntervalMs;
        const double left = until - emscripten_get_now();
        if (left <= 0)
            break;
        mr_line_wait(left);
    }
    return static_cast<int>(got);
}

void WebSerialLine::Close()
{
    if (!m_bOpen)
        return;
    m_bOpen = false;
    mr_line_close();
}

}  // namespace mr::web
