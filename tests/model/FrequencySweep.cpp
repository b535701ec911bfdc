// Every frequency from 60 to 600 MHz in 10 Hz steps goes text -> units -> bytes -> text
// and must come back as the same "%3.5f" text. Prints how long the sweep took.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "model/Codecs.h"

int main()
{
    const auto start = std::chrono::steady_clock::now();
    unsigned long failures = 0;
    unsigned long count = 0;
    for (std::uint32_t units = 6000000; units <= 60000000; ++units, ++count) {
        char text[32];
        std::snprintf(text, sizeof text, "%u.%05u", units / 100000, units % 100000);
        const std::uint32_t parsed = mr::TextToUnits(text);
        std::array<std::uint8_t, 4> bytes{};
        mr::UnitsToBytes(parsed, bytes.data());
        const std::string back = mr::FrequencyToText(bytes.data());
        if (parsed != units || back != text) {
            if (++failures <= 10)
                std::fprintf(stderr, "%s -> %u -> %s\n", text, parsed, back.c_str());
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("frequency sweep: %lu values, %lu failures, %.1f s\n", count, failures, seconds);
    return failures == 0 ? 0 : 1;
}
