/*
 * Lists what differs between two images in the terms of ImageItems. Each item whose masked bits
 * differ below end becomes one difference that carries both texts. While walking the items, the
 * code also builds a per-byte union of every item's masks, so that a second pass can report, byte
 * by byte, the differing bits no item covers. Both kinds are then merged by offset, and the line
 * and JSON forms read the differences without touching the images again.
 */
#include "model/ImageDiff.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "model/JsonText.h"

namespace mr {

namespace {

// Gives "0x" and the value in uppercase hex, zero-padded to digits: Hex(0x3C8, 3) is "0x3C8" and
// Hex(5, 2) is "0x05".
std::string Hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

constexpr const char* kCompareContext = "Compare";
// One line of a list: place, field, A and B, tab-separated so that a script can cut columns.
constexpr const char* kLinePattern = "%1\t%2\t%3\t%4";

}  // namespace

std::vector<ImageDifference> CompareImages(const RadioImage& a, const RadioImage& b, std::size_t end)
{
    end = std::min(end, kImageSize);
    std::array<std::uint8_t, kImageSize> covered{};
    std::vector<ImageDifference> differences;
    const std::vector<ImageItem>& items = ImageItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ImageItem& field = items[i];
        bool differs = false;
        // Every item's masks go into covered even after a difference is found, because the
        // loose-bit pass needs the full union; bytes at or past end never count as differing.
        for (const auto& [offset, mask] : field.bits) {
            covered[offset] |= mask;
            differs = differs || (offset < end && ((a[offset] ^ b[offset]) & mask) != 0);
        }
        if (!differs)
            continue;
        Message textA = ItemValue(field, a);
        Message textB = ItemValue(field, b);
        // When two stored forms give one text, the hex bytes are shown instead so that the pair
        // still reads as different.
        if (textA == textB) {
            textA = ItemBytes(field, a);
            textB = ItemBytes(field, b);
        }
        differences.push_back({ItemPlace(field), field.name, std::move(textA), std::move(textB),
                               field.bits.front().first, static_cast<int>(i)});
    }
    for (std::size_t offset = 0; offset < end; ++offset) {
        // These are the bits outside every item's mask: with covered 0xC0, a = 0x41 and b = 0x42
        // give loose 0x3F and the texts "0x01" and "0x02".
        const std::uint8_t loose = static_cast<std::uint8_t>(~covered[offset]);
        if (((a[offset] ^ b[offset]) & loose) == 0)
            continue;
        // Partly covered bytes show only their loose bits; the rest is told by its field.
        differences.push_back({Message::Of(kCompareContext, kPlaceOffset), Hex(static_cast<unsigned>(offset), 3),
                               Hex(a[offset] & loose, 2), Hex(b[offset] & loose, 2), offset, -1});
    }
    // The sort is stable, so items that share a first byte, such as a channel's flag columns, keep
    // list order and stay ahead of that byte's loose bits.
    std::stable_sort(differences.begin(), differences.end(),
                     [](const ImageDifference& x, const ImageDifference& y) { return x.offset < y.offset; });
    return differences;
}

Message DifferenceLine(const ImageDifference& difference)
{
    return Message::Of(nullptr, kLinePattern, {difference.place, difference.field, difference.a, difference.b});
}

Message DifferenceHeaderLine(const Message& aName, const Message& bName)
{
    return Message::Of(nullptr, kLinePattern,
                       {Message::Of(kCompareContext, MR_TR_NOOP("Compare", "位置")),
                        Message::Of(kCompareContext, MR_TR_NOOP("Compare", "项目")), aName, bName});
}

std::string DifferencesJson(const std::vector<ImageDifference>& differences)
{
    std::string out = "[";
    for (std::size_t i = 0; i < differences.size(); ++i) {
        const ImageDifference& d = differences[i];
        out += i == 0 ? "" : ",";
        out += "{\"place\":" + JsonString(CanonicalText(d.place)) + ",\"field\":" + JsonString(CanonicalText(d.field)) +
               ",\"a\":" + JsonString(CanonicalText(d.a)) + ",\"b\":" + JsonString(CanonicalText(d.b)) +
               ",\"offset\":" + std::to_string(d.offset) + "}";
    }
    return out + "]";
}

}  // namespace mr
