// The page's demo radio: the software radio running inside the page, holding the demo
// configuration. The page's demo port (page/demo.js) feeds it the bytes the program writes and
// hands its answers back after the radio's turnaround, as the pseudo-terminal front end does
// unpaced.
#include <emscripten.h>

#include <memory>
#include <vector>

#include "sim/SampleImage.h"
#include "sim/SimRadio.h"

namespace {

std::unique_ptr<mr::sim::SimRadio> g_pRadio;
std::vector<std::uint8_t> g_answer;
int g_nDelayMs = 0;

}  // namespace

extern "C" {

// A radio switched on afresh with the demo configuration; answer is its answer to the
// program-mode request (0x16, or 0x06 for the version question).
EMSCRIPTEN_KEEPALIVE void mr_demo_start(int answer)
{
    mr::sim::SimOptions options;
    options.answer = static_cast<std::uint8_t>(answer);
    g_pRadio = std::make_unique<mr::sim::SimRadio>(options);
    g_pRadio->Memory() = mr::sim::SampleImage();
}

// Feeds count bytes; returns how many answer bytes mr_demo_answer now holds, due
// mr_demo_delay milliseconds after the bytes arrived.
EMSCRIPTEN_KEEPALIVE int mr_demo_feed(const std::uint8_t* bytes, int count)
{
    g_answer.clear();
    g_nDelayMs = 0;
    for (int i = 0; i < count && g_pRadio && !g_pRadio->HungUp(); ++i) {
        const std::vector<std::uint8_t> answer = g_pRadio->Feed(bytes[i]);
        if (!answer.empty()) {
            g_answer.insert(g_answer.end(), answer.begin(), answer.end());
            g_nDelayMs = std::max(g_nDelayMs, g_pRadio->AnswerDelayMs());
        }
    }
    return static_cast<int>(g_answer.size());
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* mr_demo_answer()
{
    return g_answer.data();
}

EMSCRIPTEN_KEEPALIVE int mr_demo_delay()
{
    return g_nDelayMs;
}

// The line has been quiet a while: a frame cut short is dropped, as a real radio does.
EMSCRIPTEN_KEEPALIVE void mr_demo_quiet()
{
    if (g_pRadio)
        g_pRadio->LineQuiet();
}

// The radio's 1024 bytes of memory.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mr_demo_memory()
{
    return g_pRadio ? g_pRadio->Memory().data() : nullptr;
}

}  // extern "C"
