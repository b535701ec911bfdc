// Every text the user or a file hands the program, read as a value: numbers as the C
// library reads them, frequencies, tones, a typed cell, settings and CHIRP channel lists.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "model/CellRules.h"
#include "model/ChirpCsv.h"
#include "model/Codecs.h"
#include "model/FormTexts.h"
#include "model/RadioImage.h"
#include "model/SettingKeys.h"

namespace {

bool SameDouble(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string terminated = text.c_str();  // what the C library sees

    // The parser is the C library's, in the "C" locale (the harness never leaves it).
    if (!SameDouble(mr::CAtof(text), std::atof(terminated.c_str())))
        std::abort();
    if (mr::CAtol(text) != std::atol(terminated.c_str()))
        std::abort();

    // A frequency: either no frequency, or units that go through the bytes and back.
    const std::uint32_t units = mr::TextToUnits(text);
    if (units >= 6000000u && units <= 60000000u) {  // the radio's 60 to 600 MHz
        std::uint8_t bytes[4];
        mr::UnitsToBytes(units, bytes);
        const std::string shown = mr::FrequencyToText(bytes);
        if (mr::TextToUnits(shown) != units)
            std::abort();
    }
    (void)mr::TextToTone(text);
    (void)mr::ToneOfText(text);

    // A typed cell, on every band and both columns.
    for (int band = 0; band < mr::kBandCount; ++band) {
        (void)mr::CheckFrequency(text, band);
        for (int col : {mr::kColRxFreq, mr::kColTxFreq}) {
            mr::ChannelRow row{};
            (void)mr::CommitFrequency(row, col, text, band, mr::CommitPath::kLeave);
        }
    }

    // Settings by key and value: a refused assignment leaves the image untouched.
    const mr::RadioImage start = mr::NewDocumentImage();
    mr::RadioImage image = start;
    const std::size_t eq = text.find('=');
    std::string error;
    if (!mr::ApplySettings(image, {{text.substr(0, eq), eq == std::string::npos ? "" : text.substr(eq + 1)}}, error) &&
        image != start)
        std::abort();

    // A CHIRP channel list.
    const mr::ChannelTable table = mr::ChannelTableOf(start);
    (void)mr::ImportChirpCsv(text, table, 0, size % 2 == 0);
    return 0;
}
