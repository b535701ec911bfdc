/*
 * Builds the command line's JSON by walking ImageItems in list order and asking each item for its
 * key and its typed value. The header and settings objects take the items of one place, and the
 * channel array opens a new object whenever the item's channel number changes.
 * DifferencesTypedJson maps each difference back to its item by index and recomputes both values
 * from the two images, so it needs the same images CompareImages was given.
 */
#include "model/ImageJson.h"

#include <string_view>

#include "model/ImageItems.h"
#include "model/JsonText.h"

namespace mr {

namespace {

// The key is escaped here, but value must already be JSON text.
std::string Member(const std::string& key, const std::string& value)
{
    return JsonString(key) + ":" + value;
}

// {key:value,...} of the items of place, in list order.
std::string ItemsObject(const RadioImage& image, std::string_view place)
{
    std::string out;
    for (const ImageItem& item : ImageItems())
        if (item.place == place)
            out += (out.empty() ? "{" : ",") + Member(item.key, item.json(image));
    return out + "}";
}

}  // namespace

std::string ShowJson(const RadioImage& image)
{
    std::string out = "{\"header\":" + ItemsObject(image, kPlaceHeader) + ",\"channels\":[";
    int channel = 0;
    for (const ImageItem& item : ImageItems()) {
        if (item.channel == 0)
            continue;
        // This works because each channel's cells are consecutive in ImageItems; every object
        // starts with "channel", so each cell can be preceded by a comma.
        if (item.channel != channel) {
            out += channel == 0 ? "{" : "},{";
            channel = item.channel;
            out += Member(kChannelKeys[0], std::to_string(channel));
        }
        out += "," + Member(item.key, item.json(image));
    }
    // With no channel items the array stays "[]".
    return out + (channel == 0 ? "]}" : "}]}");
}

std::string SettingsJson(const RadioImage& image)
{
    return ItemsObject(image, kPlaceSettings);
}

std::string DifferencesTypedJson(const RadioImage& a, const RadioImage& b,
                                 const std::vector<ImageDifference>& differences)
{
    std::string out = "[";
    for (const ImageDifference& d : differences) {
        out += out.size() == 1 ? "{" : ",{";
        if (d.item >= 0) {
            const ImageItem& item = ImageItems()[static_cast<std::size_t>(d.item)];
            out += Member("place", JsonString(item.channel ? "channel" : item.place)) + "," +
                   Member("channel", item.channel ? std::to_string(item.channel) : "null") + "," +
                   Member("key", JsonString(item.key)) + "," + Member("offset", std::to_string(d.offset)) + "," +
                   Member("a", item.json(a)) + "," + Member("b", item.json(b)) + "," +
                   Member("a_bytes", JsonString(ItemBytes(item, a))) + "," +
                   Member("b_bytes", JsonString(ItemBytes(item, b)));
        } else {
            // The loose bits of one byte, as CompareImages writes them: "0x3F".
            const std::string hexA = CanonicalText(d.a);
            const std::string hexB = CanonicalText(d.b);
            // stoul in base 16 accepts the "0x" prefix, so "0x3F" gives "63", and substr(2) leaves
            // "3F" for the bytes.
            const auto number = [](const std::string& hex) { return std::to_string(std::stoul(hex, nullptr, 16)); };
            out += Member("place", JsonString(kPlaceOffset)) + ",\"channel\":null,\"key\":null," +
                   Member("offset", std::to_string(d.offset)) + "," + Member("a", number(hexA)) + "," +
                   Member("b", number(hexB)) + "," + Member("a_bytes", JsonString(hexA.substr(2))) + "," +
                   Member("b_bytes", JsonString(hexB.substr(2)));
        }
        out += "}";
    }
    return out + "]";
}

}  // namespace mr
