#include "model/ImageDiff.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <utility>

#include "model/FormTexts.h"
#include "model/HeaderTexts.h"
#include "model/JsonText.h"
#include "model/SettingKeys.h"

namespace mr {

namespace {

// One field of the image: the bits it is made of and the text the user sees for it.
struct FieldSpec {
    std::string place;
    std::string name;
    std::vector<std::pair<std::size_t, std::uint8_t>> bits;  // (offset, mask)
    std::function<std::string(const RadioImage&)> text;
};

std::string Hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

std::vector<std::pair<std::size_t, std::uint8_t>> Bytes(std::size_t offset, std::size_t length,
                                                        std::uint8_t mask = 0xFF)
{
    std::vector<std::pair<std::size_t, std::uint8_t>> bits;
    for (std::size_t i = 0; i < length; ++i)
        bits.emplace_back(offset + i, mask);
    return bits;
}

// Bytes 0..5, 8..11 and flag bits of a channel record, column by column of the table.
void AddChannelFields(std::vector<FieldSpec>& fields)
{
    struct Column {
        int column;
        std::size_t offset;
        std::size_t length;
        std::uint8_t mask;
    };
    static constexpr Column kColumns[] = {
        {kColRxFreq, kRecRxFreq, kFreqLength, 0xFF},
        {kColTxFreq, kRecTxFreq, kFreqLength, 0xFF},
        {kColRxTone, kRecRxTone, 2, 0xFF},
        {kColTxTone, kRecTxTone, 2, 0xFF},
        {kColBusyLock, kRecFlags, 1, kFlagBusyLockOff},
        {kColPower, kRecFlags, 1, kFlagHighPower},
        {kColWidth, kRecFlags, 1, kFlagNarrow},
        {kColScanAdd, kRecFlags, 1, kFlagScanAdd},
    };
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        for (const Column& c : kColumns) {
            const int column = c.column;
            fields.push_back({std::to_string(channel), kColumnHeaders[column],
                              Bytes(ChannelOffset(channel) + c.offset, c.length, c.mask),
                              [channel, column](const RadioImage& image) {
                                  return ChannelRowTexts(image, channel)[static_cast<std::size_t>(column)];
                              }});
        }
    }
}

void AddHeaderFields(std::vector<FieldSpec>& fields)
{
    const std::vector<std::pair<std::size_t, std::uint8_t>> bits[kHeaderFieldCount] = {
        Bytes(kModelCode, 1), Bytes(kBandCode, 1), Bytes(kCommandWord, kCommandWordLength),
        Bytes(kSignalFlags, 1, kSigPttIdMask), Bytes(kAniCode, kAniLength)};
    const HeaderTexts names = HeaderFieldTexts(RadioImage{});
    for (int i = 0; i < kHeaderFieldCount; ++i) {
        fields.push_back({kPlaceHeader, names[static_cast<std::size_t>(i)].name, bits[i], [i](const RadioImage& image) {
                              return HeaderFieldTexts(image)[static_cast<std::size_t>(i)].text;
                          }});
    }
}

// The radio-wide settings by the keys of the settings list, each with the bits it stands for.
// The PTT-ID bits belong to the header; bits no setting owns are told by offset.
void AddSettingsFields(std::vector<FieldSpec>& fields)
{
    const std::vector<SettingPlace>& places = SettingPlaces();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const SettingPlace& place = places[i];
        fields.push_back({kPlaceSettings, place.key, Bytes(place.offset, 1, place.mask),
                          [i](const RadioImage& image) { return SettingTexts(image)[i].second; }});
    }
}

const std::vector<FieldSpec>& Fields()
{
    static const std::vector<FieldSpec> fields = [] {
        std::vector<FieldSpec> all;
        AddChannelFields(all);
        AddHeaderFields(all);
        AddSettingsFields(all);
        return all;
    }();
    return fields;
}

std::string MaskedBytes(const FieldSpec& field, const RadioImage& image)
{
    std::string text;
    for (const auto& [offset, mask] : field.bits) {
        char byte[4];
        std::snprintf(byte, sizeof byte, "%02X", static_cast<unsigned>(image[offset] & mask));
        if (!text.empty())
            text += ' ';
        text += byte;
    }
    return text;
}

}  // namespace

std::vector<ImageDifference> CompareImages(const RadioImage& a, const RadioImage& b, std::size_t end)
{
    end = std::min(end, kImageSize);
    std::array<std::uint8_t, kImageSize> covered{};
    std::vector<ImageDifference> differences;
    for (const FieldSpec& field : Fields()) {
        bool differs = false;
        for (const auto& [offset, mask] : field.bits) {
            covered[offset] |= mask;
            differs = differs || (offset < end && ((a[offset] ^ b[offset]) & mask) != 0);
        }
        if (!differs)
            continue;
        std::string textA = field.text(a);
        std::string textB = field.text(b);
        if (textA == textB) {
            textA = MaskedBytes(field, a);
            textB = MaskedBytes(field, b);
        }
        differences.push_back({field.place, field.name, std::move(textA), std::move(textB), field.bits.front().first});
    }
    for (std::size_t offset = 0; offset < end; ++offset) {
        const std::uint8_t loose = static_cast<std::uint8_t>(~covered[offset]);
        if (((a[offset] ^ b[offset]) & loose) == 0)
            continue;
        // Partly covered bytes show only their loose bits; the rest is told by its field.
        differences.push_back({kPlaceOffset, Hex(static_cast<unsigned>(offset), 3), Hex(a[offset] & loose, 2),
                               Hex(b[offset] & loose, 2), offset});
    }
    std::stable_sort(differences.begin(), differences.end(),
                     [](const ImageDifference& x, const ImageDifference& y) { return x.offset < y.offset; });
    return differences;
}

std::string DifferenceLine(const ImageDifference& difference)
{
    return difference.place + '\t' + difference.field + '\t' + difference.a + '\t' + difference.b;
}

std::string DifferenceHeaderLine(const std::string& aName, const std::string& bName)
{
    return std::string("位置\t项目\t") + aName + '\t' + bName;
}

std::string DifferencesJson(const std::vector<ImageDifference>& differences)
{
    std::string out = "[";
    for (std::size_t i = 0; i < differences.size(); ++i) {
        const ImageDifference& d = differences[i];
        out += i == 0 ? "" : ",";
        out += "{\"place\":" + JsonString(d.place) + ",\"field\":" + JsonString(d.field) + ",\"a\":" + JsonString(d.a) +
               ",\"b\":" + JsonString(d.b) + ",\"offset\":" + std::to_string(d.offset) + "}";
    }
    return out + "]";
}

}  // namespace mr
