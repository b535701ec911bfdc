#include "model/ImageItems.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "model/FormTexts.h"
#include "model/HeaderTexts.h"
#include "model/JsonText.h"
#include "model/SettingKeys.h"
#include "model/SettingsTable.h"
#include "model/SettingsTexts.h"

namespace mr {

namespace {

using Bits = std::vector<std::pair<std::size_t, std::uint8_t>>;

// The catalogue contexts of the items' names and words (model/TrNoop.h).
constexpr const char* kChannelContext = "Channel";
constexpr const char* kCompareContext = "Compare";

Bits Bytes(std::size_t offset, std::size_t length, std::uint8_t mask = 0xFF)
{
    Bits bits;
    for (std::size_t i = 0; i < length; ++i)
        bits.emplace_back(offset + i, mask);
    return bits;
}

// How an item's text becomes its typed value. An empty text (no frequency, no signalling, a
// list that selects nothing) is null in every kind.
enum class Kind {
    kText,    // the text as a string: tones, band, command word, ANI
    kNumber,  // the text's number: "146.52000", "30s" -> 30, "50ms" -> 50; a list's "off" word is 0
    kFlag,    // yes/on words true, no/off words false
    kChoice,  // one of a list's items, named by an ASCII word at the same position
};

struct Typing {
    Kind kind = Kind::kText;
    const ItemList* items = nullptr;  // kChoice: the canonical texts
    const ItemList* words = nullptr;  // kChoice: their machine words, position for position
};

std::string TypedValue(const Typing& typing, const std::string& text)
{
    if (text.empty())
        return "null";
    switch (typing.kind) {
        case Kind::kText:
            return JsonString(text);
        case Kind::kNumber: {
            const std::size_t end = text.find_first_not_of("0123456789.");
            return end == 0 ? "0" : text.substr(0, end);
        }
        case Kind::kFlag: {
            static constexpr std::string_view kTrue[] = {kYes, "开", kOn};
            static constexpr std::string_view kFalse[] = {kNo, "关", kOff};
            if (std::find(std::begin(kTrue), std::end(kTrue), text) != std::end(kTrue))
                return "true";
            if (std::find(std::begin(kFalse), std::end(kFalse), text) != std::end(kFalse))
                return "false";
            return "null";
        }
        case Kind::kChoice: {
            const int position = FindItem(*typing.items, text);
            return position == kNoSelection ? "null" : JsonString(ItemText(*typing.words, position));
        }
    }
    return "null";
}

const ItemList kPowerTexts = {kHigh, kLow};
const ItemList kPowerWords = {"high", "low"};
const ItemList kWidthTexts = {kWide, kNarrow};
const ItemList kWidthWords = {"wide", "narrow"};
const ItemList kPttIdTexts(std::begin(kPttIdItems), std::end(kPttIdItems));
const ItemList kPttIdWords = {"off", "begin", "end", "both"};
// Bytes 0..5, 8..11 and flag bits of a channel record, column by column of the table.
void AddChannelItems(std::vector<ImageItem>& items)
{
    struct Column {
        int column;
        std::size_t offset;
        std::size_t length;
        std::uint8_t mask;
        Typing typing;
        const char* words;  // the context of the cell's words; nullptr for data
    };
    static const Column kColumns[] = {
        {kColRxFreq, kRecRxFreq, kFreqLength, 0xFF, {Kind::kNumber}, nullptr},
        {kColTxFreq, kRecTxFreq, kFreqLength, 0xFF, {Kind::kNumber}, nullptr},
        {kColRxTone, kRecRxTone, 2, 0xFF, {Kind::kText}, nullptr},
        {kColTxTone, kRecTxTone, 2, 0xFF, {Kind::kText}, nullptr},
        {kColBusyLock, kRecFlags, 1, kFlagBusyLockOff, {Kind::kFlag}, kChannelContext},
        {kColPower, kRecFlags, 1, kFlagHighPower, {Kind::kChoice, &kPowerTexts, &kPowerWords}, kChannelContext},
        {kColWidth, kRecFlags, 1, kFlagNarrow, {Kind::kChoice, &kWidthTexts, &kWidthWords}, kChannelContext},
        {kColScanAdd, kRecFlags, 1, kFlagScanAdd, {Kind::kFlag}, kChannelContext},
    };
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        for (const Column& c : kColumns) {
            const int column = c.column;
            auto text = [channel, column](const RadioImage& image) {
                return ChannelRowTexts(image, channel)[static_cast<std::size_t>(column)];
            };
            items.push_back(
                {std::to_string(channel), channel, Message::Of(kChannelContext, kColumnHeaders[column]),
                 kChannelKeys[column], c.words, Bytes(ChannelOffset(channel) + c.offset, c.length, c.mask), text,
                 [text, typing = c.typing](const RadioImage& image) { return TypedValue(typing, text(image)); }});
        }
    }
}

void AddHeaderItems(std::vector<ImageItem>& items)
{
    struct Field {
        const char* key;
        Bits bits;
        Typing typing;
        const char* words;  // the context of the field's words; nullptr for data
    };
    const Field fields[kHeaderFieldCount] = {
        {"model", Bytes(kModelCode, 1), {Kind::kText}, nullptr},
        {"band", Bytes(kBandCode, 1), {Kind::kText}, nullptr},
        {"command_word", Bytes(kCommandWord, kCommandWordLength), {Kind::kText}, nullptr},
        {"ptt_id",
         Bytes(kSignalFlags, 1, kSigPttIdMask),
         {Kind::kChoice, &kPttIdTexts, &kPttIdWords},
         kSettingsContext},
        {"ani", Bytes(kAniCode, kAniLength), {Kind::kText}, nullptr},
    };
    const HeaderTexts names = HeaderFieldTexts(RadioImage{});
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto text = [i](const RadioImage& image) { return HeaderFieldTexts(image)[i].text; };
        items.push_back({kPlaceHeader, 0, Message::Of(kSettingsContext, names[i].name), fields[i].key, fields[i].words,
                         fields[i].bits, text, [text, typing = fields[i].typing](const RadioImage& image) {
                             return TypedValue(typing, text(image));
                         }});
    }
}

// The radio-wide settings in the settings table's order, each with the bits it stands for.
// The PTT-ID bits belong to the header.
void AddSettingsItems(std::vector<ImageItem>& items)
{
    for (const SettingRow& row : SettingRows()) {
        const SettingRow* r = &row;
        // A stored value no item stands for is nothing, not the item a dialog would show.
        auto position = [r](const RadioImage& image) { return ShownSettingPosition(*r, image); };
        // A setting goes by its key; the catalogues give the key the setting's name. Its
        // texts are list items, "on"/"off" or numbers: only the items have words.
        items.push_back({kPlaceSettings, 0, Message::Of(kSettingsContext, row.key), row.machineKey, kSettingsContext,
                         Bytes(row.offset, 1, row.mask),
                         [r, position](const RadioImage& image) { return SettingPositionText(*r, position(image)); },
                         [r, position](const RadioImage& image) { return SettingMachineValue(*r, position(image)); }});
    }
}

}  // namespace

Message ItemPlace(const ImageItem& item)
{
    return item.channel ? Message(item.place) : Message::Of(kCompareContext, item.place.c_str());
}

Message ItemValue(const ImageItem& item, const RadioImage& image)
{
    std::string text = item.text(image);
    return item.wordContext ? Message::Of(item.wordContext, text.c_str()) : Message(std::move(text));
}

std::string ItemBytes(const ImageItem& item, const RadioImage& image)
{
    std::string text;
    for (const auto& [offset, mask] : item.bits) {
        char byte[4];
        std::snprintf(byte, sizeof byte, "%02X", static_cast<unsigned>(image[offset] & mask));
        if (!text.empty())
            text += ' ';
        text += byte;
    }
    return text;
}

const std::vector<ImageItem>& ImageItems()
{
    static const std::vector<ImageItem> items = [] {
        std::vector<ImageItem> all;
        AddChannelItems(all);
        AddHeaderItems(all);
        AddSettingsItems(all);
        return all;
    }();
    return items;
}

}  // namespace mr
