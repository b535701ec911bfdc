/*
 * Builds the table that maps configuration keys to bytes of a radio image. Each ConfigField holds
 * its section and channel, the key, the scalar kind and the bytes and masks it covers. It also
 * holds a reader that gives text or nullopt, and a writer that validates text and either stores it
 * or fills a Message. Setting fields also carry a lookup for display text. ConfigFields builds the
 * table once: top fields, then one field per setting row, then a block per channel. ConfigKeys
 * lists each section's keys once from that table.
 */
#include "config/ConfigFields.h"

#include <algorithm>

#include "model/Codecs.h"
#include "model/FormTexts.h"
#include "model/SettingsTable.h"
#include "model/ToneTable.h"
#include "model/TrNoop.h"

namespace mr {

namespace {

using Bits = std::vector<std::pair<std::size_t, std::uint8_t>>;
using Values = std::vector<std::string>;

// Translation context shared by every message built in this file.
constexpr const char* kContext = "Config";

// Lists length consecutive bytes from offset, all with the same mask. For example, Bytes(10, 3)
// gives (10, 0xFF), (11, 0xFF) and (12, 0xFF).
Bits Bytes(std::size_t offset, std::size_t length, std::uint8_t mask = 0xFF)
{
    Bits bits;
    for (std::size_t i = 0; i < length; ++i)
        bits.emplace_back(offset + i, mask);
    return bits;
}

// The values a field takes, for a message: all of a short list, the ends of a long one.
std::string Allowed(const Values& values)
{
    // Lists longer than eleven show only their ends: twelve words a to l give "a ... l". Eleven or
    // fewer are joined with ", ".
    constexpr std::size_t kShortList = 11;
    if (values.size() > kShortList)
        return values.front() + " ... " + values.back();
    std::string text;
    for (const std::string& value : values)
        text += (text.empty() ? "" : ", ") + value;
    return text;
}

// The common rejection message: the key, what it accepts and the value that was given.
Message Takes(const std::string& key, const std::string& allowed, const std::string& value)
{
    return Message::Of(kContext, MR_TR_NOOP("Config", "\"%1\" takes %2, not \"%3\""), {key, allowed, value});
}

// A field whose value is one of words, position n standing for stored n.
ConfigField WordField(ConfigSection section, int channel, std::string key, ConfigScalar scalar, Bits bits,
                      const Values& words, std::function<int(const RadioImage&)> stored,
                      std::function<void(RadioImage&, int)> store)
{
    // The reader maps the stored position to its word, giving nullopt when stored returns a
    // position outside the list, negative ones included. The writer accepts only an exact,
    // case-sensitive match and stores its index. These fields have no display-text lookup.
    return {section,
            channel,
            key,
            scalar,
            std::move(bits),
            [words, stored](const RadioImage& image) -> std::optional<std::string> {
                const int position = stored(image);
                if (position < 0 || static_cast<std::size_t>(position) >= words.size())
                    return std::nullopt;
                return words[static_cast<std::size_t>(position)];
            },
            [key, words, store](RadioImage& image, const std::string& value, Message& problem) {
                const auto found = std::find(words.begin(), words.end(), value);
                if (found == words.end()) {
                    problem = Takes(key, Allowed(words), value);
                    return false;
                }
                store(image, static_cast<int>(found - words.begin()));
                return true;
            },
            {}};
}

// Index 0 is "false" and 1 is "true", so a WordField built on this list stores 1 for "true".
const Values kFlagWords = {"false", "true"};

void AddTopFields(std::vector<ConfigField>& fields)
{
    // Model and band are stored as list position plus a base code. A byte below the base, or past
    // the end of the list, reads as nullopt.
    const Values models(std::begin(kModelItems), std::end(kModelItems));
    fields.push_back(WordField(
        ConfigSection::kTop, 0, "model", ConfigScalar::kText, Bytes(kModelCode, 1), models,
        [](const RadioImage& image) { return static_cast<int>(image[kModelCode]) - kModelCodeBase; },
        [](RadioImage& image, int n) { image[kModelCode] = static_cast<std::uint8_t>(n + kModelCodeBase); }));
    const Values bands(std::begin(kBandItems), std::end(kBandItems));
    fields.push_back(WordField(
        ConfigSection::kTop, 0, "band", ConfigScalar::kText, Bytes(kBandCode, 1), bands,
        [](const RadioImage& image) { return static_cast<int>(image[kBandCode]) - kBandCodeBase; },
        [](RadioImage& image, int n) { image[kBandCode] = static_cast<std::uint8_t>(n + kBandCodeBase); }));

    fields.push_back(
        {ConfigSection::kTop,
         0,
         "command_word",
         ConfigScalar::kText,
         Bytes(kCommandWord, kCommandWordLength),
         [](const RadioImage& image) -> std::optional<std::string> { return CommandWordFromImage(image); },
         [](RadioImage& image, const std::string& value, Message& problem) {
             // Accepts up to kCommandWordLength ASCII digits, and bytes beyond the given digits
             // are set to kErased. An empty value passes and erases every byte of the command
             // word.
             if (value.size() > kCommandWordLength || value.find_first_not_of("0123456789") != std::string::npos) {
                 problem = Takes("command_word", "0 to 6 digits", value);
                 return false;
             }
             for (std::size_t i = 0; i < kCommandWordLength; ++i)
                 image[kCommandWord + i] = i < value.size() ? static_cast<std::uint8_t>(value[i]) : kErased;
             return true;
         },
         {}});
    fields.push_back({ConfigSection::kTop,
                      0,
                      "ani",
                      ConfigScalar::kText,
                      Bytes(kAniCode, kAniLength),
                      [](const RadioImage& image) -> std::optional<std::string> { return HeaderFromImage(image).ani; },
                      [](RadioImage& image, const std::string& value, Message& problem) {
                          // Accepts up to kAniLength hexadecimal digits of either case. StoreAni
                          // then writes them into the image.
                          if (value.size() > kAniLength ||
                              value.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) {
                              problem = Takes("ani", "0 to 8 of 0-9 and A-F", value);
                              return false;
                          }
                          StoreAni(image, value);
                          return true;
                      },
                      {}});
    // The masked bits themselves are the position into the four words. A masked value of 4 or more
    // reads as nullopt, and SetBits changes only the bits under the mask.
    fields.push_back(WordField(
        ConfigSection::kTop, 0, "ptt_id", ConfigScalar::kWord, Bytes(kSignalFlags, 1, kSigPttIdMask),
        {"off", "begin", "end", "both"}, [](const RadioImage& image) { return image[kSignalFlags] & kSigPttIdMask; },
        [](RadioImage& image, int n) { SetBits(image[kSignalFlags], kSigPttIdMask, static_cast<std::uint8_t>(n)); }));
}

ConfigScalar SettingScalar(const SettingRow& row)
{
    // A type the switch does not name falls back to kWord, as does the last return.
    switch (row.type) {
        case SettingType::kNumber:
            return ConfigScalar::kNumber;
        case SettingType::kFlag:
            return ConfigScalar::kFlag;
        case SettingType::kChoice:
            return ConfigScalar::kWord;
    }
    return ConfigScalar::kWord;
}

// A setting's machine value as YAML has it: JSON's, without a word's quotes.
std::string Unquoted(std::string value)
{
    // Drops the first and last characters only when the text starts with a quote. So "\"on\""
    // becomes "on", while 3 stays 3.
    if (value.size() >= 2 && value.front() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

void AddSettingFields(std::vector<ConfigField>& fields)
{
    for (const SettingRow& row : SettingRows()) {
        // The lambdas keep a pointer to the row rather than a copy. The rows SettingRows() gives
        // must therefore outlive the static field table.
        const SettingRow* r = &row;
        Values values;
        // values holds every position's machine text, unquoted and in position order. An index
        // found by the writer is thus the position to store.
        for (int position = 0; position < SettingPositionCount(row); ++position)
            values.push_back(Unquoted(SettingMachineValue(row, position)));
        auto position = [r](const RadioImage& image) { return SettingPositionIn(*r, SettingsFromImage(image)); };
        fields.push_back({ConfigSection::kSettings, 0, row.machineKey, SettingScalar(row),
                          Bytes(row.offset, 1, row.mask),
                          [r, position](const RadioImage& image) -> std::optional<std::string> {
                              const int p = position(image);
                              // A row with no matching position, kNoSelection, reads as no value.
                              if (p == kNoSelection)
                                  return std::nullopt;
                              return Unquoted(SettingMachineValue(*r, p));
                          },
                          [r, values](RadioImage& image, const std::string& value, Message& problem) {
                              const auto found = std::find(values.begin(), values.end(), value);
                              if (found == values.end()) {
                                  problem = Takes(r->machineKey, Allowed(values), value);
                                  return false;
                              }
                              StoreSettingOnly(image, *r, static_cast<int>(found - values.begin()));
                              return true;
                          },
                          [r, position](const RadioImage& image) -> std::pair<const char*, std::string> {
                              // Rows without items give no display text. Other rows give the
                              // current position's text in the settings context.
                              if (!r->items)
                                  return {nullptr, {}};
                              return {kSettingsContext, SettingPositionText(*r, position(image))};
                          }});
    }
}

// Digits with up to five decimals: "446", "446.00625". Nothing a float reader could round.
bool IsDecimal(const std::string& value)
{
    // Requires a whole part of one to three digits and a fraction of at most five digits, and
    // rejects a trailing dot. "446.00625" passes; "446.", ".5", "1234" and "4.123456" fail.
    const std::size_t dot = value.find('.');
    const std::string whole = value.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : value.substr(dot + 1);
    auto digits = [](const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; };
    return !whole.empty() && whole.size() <= 3 && digits(whole) && digits(fraction) && fraction.size() <= 5 &&
           (dot == std::string::npos || !fraction.empty());
}

// A channel counts as used when its receive or transmit frequency is present. The other channel
// readers return nullopt when neither is.
bool HasFrequency(const RadioImage& image, int channel)
{
    const std::uint8_t* rec = image.data() + ChannelOffset(channel);
    return FrequencyPresent(rec + kRecRxFreq) || FrequencyPresent(rec + kRecTxFreq);
}

ConfigField FrequencyField(int channel, const char* key, std::size_t at)
{
    // offset is absolute within the image: the channel's record start plus the field's place in
    // the record.
    const std::size_t offset = ChannelOffset(channel) + at;
    return {ConfigSection::kChannel,
            channel,
            key,
            ConfigScalar::kText,
            Bytes(offset, kFreqLength),
            [channel, offset](const RadioImage& image) -> std::optional<std::string> {
                if (!HasFrequency(image, channel))
                    return std::nullopt;
                return FrequencyToText(image.data() + offset);
            },
            [key, offset](RadioImage& image, const std::string& value, Message& problem) {
                // An empty value skips both checks and stores zero units. A decimal is converted
                // and then held to the limits of the band coded in the image.
                std::uint32_t units = 0;
                if (!value.empty()) {
                    const bool digits = IsDecimal(value);
                    if (!digits) {
                        problem =
                            Message::Of(kContext,
                                        MR_TR_NOOP("Config",
                                                   "\"%1\" takes a frequency in MHz with up to 5 decimals, such as "
                                                   "\"446.00625\", or \"\" for none; not \"%2\""),
                                        {key, value});
                        return false;
                    }
                    units = TextToUnits(value);
                    const int band = image[kBandCode] - kBandCodeBase;
                    // A band byte outside the table uses the first band's limits and, in the
                    // message, the first band's name.
                    const BandLimit limit = kBandLimits[band >= 0 && band < kBandCount ? band : 0];
                    if (units < limit.low || units > limit.high) {
                        problem = Message::Of(
                            kContext, MR_TR_NOOP("Config", "\"%1\": %2 MHz is outside the band %3 (%4 to %5 MHz)"),
                            {key, value, kBandItems[band >= 0 && band < kBandCount ? band : 0],
                             std::to_string(limit.low / 100000), std::to_string(limit.high / 100000)});
                        return false;
                    }
                }
                UnitsToBytes(units, image.data() + offset);
                return true;
            },
            {}};
}

ConfigField ToneField(int channel, const char* key, std::size_t at)
{
    const std::size_t offset = ChannelOffset(channel) + at;
    return {ConfigSection::kChannel,
            channel,
            key,
            ConfigScalar::kText,
            Bytes(offset, 2),
            [channel, offset](const RadioImage& image) -> std::optional<std::string> {
                if (!HasFrequency(image, channel))
                    return std::nullopt;
                // The two tone bytes are stored low first, at offset, and high at offset + 1. The
                // writer below uses the same order.
                return ToneToText(image[offset + 1], image[offset]);
            },
            [key, offset](RadioImage& image, const std::string& value, Message& problem) {
                const ToneTable& tones = ToneTable::Instance();
                // An empty value picks entry 0. Otherwise the match ignores case, and a negative
                // result means no entry matched.
                const int entry = value.empty() ? 0 : tones.FindNoCase(value);
                if (entry < 0) {
                    problem = Message::Of(kContext,
                                          MR_TR_NOOP("Config",
                                                     "\"%1\" takes a tone of the radio's list (\"\", %2 ... "
                                                     "%3), not \"%4\""),
                                          {key, tones.At(0), tones.At(tones.Count() - 1), value});
                    return false;
                }
                const auto [high, low] = TextToTone(tones.At(entry));
                image[offset + 1] = high;
                image[offset] = low;
                return true;
            },
            {}};
}

ConfigField FlagField(int channel, const char* key, std::uint8_t mask, const Values& words, bool setMeansFirst)
{
    // All flag fields share the record's flag byte, and each field's mask picks its bit.
    const std::size_t offset = ChannelOffset(channel) + kRecFlags;
    // words[0] is the value of a set bit when setMeansFirst, else of a clear one.
    return WordField(
        ConfigSection::kChannel, channel, key, words == kFlagWords ? ConfigScalar::kFlag : ConfigScalar::kWord,
        Bytes(offset, 1, mask), words,
        [channel, offset, mask, setMeansFirst](const RadioImage& image) {
            // -1 makes WordField's reader return nullopt for an unused channel.
            if (!HasFrequency(image, channel))
                return -1;
            const bool set = (image[offset] & mask) != 0;
            return set == setMeansFirst ? 0 : 1;
        },
        [offset, mask, setMeansFirst](RadioImage& image, int n) {
            // For power (setMeansFirst false), writing "high" gives n = 1, and (1 == 0) == false
            // is true, so the bit is set. For busy_lock (true), a set kFlagBusyLockOff bit reads
            // as "false".
            SetFlag(image[offset], mask, (n == 0) == setMeansFirst);
        });
}

void AddChannelFields(std::vector<ConfigField>& fields)
{
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const std::size_t rec = ChannelOffset(channel);
        // The empty field covers both frequencies and the four bytes starting at the receive tone.
        Bits emptied = Bytes(rec + kRecRxFreq, kFreqLength);
        for (const auto& bit : Bytes(rec + kRecTxFreq, kFreqLength))
            emptied.push_back(bit);
        for (const auto& bit : Bytes(rec + kRecRxTone, 4))
            emptied.push_back(bit);
        fields.push_back({ConfigSection::kChannel,
                          channel,
                          "empty",
                          ConfigScalar::kFlag,
                          emptied,
                          [channel](const RadioImage& image) -> std::optional<std::string> {
                              if (HasFrequency(image, channel))
                                  return std::nullopt;
                              return "true";
                          },
                          [rec](RadioImage& image, const std::string& value, Message& problem) {
                              // Only "true" changes anything: it sets every byte from the receive
                              // frequency through the transmit tone to kErased. "false" is
                              // accepted and leaves the channel as it is. Reading gives "true" for
                              // an unused channel and nullopt for a used one.
                              if (value != "true" && value != "false") {
                                  problem = Takes("empty", Allowed(kFlagWords), value);
                                  return false;
                              }
                              if (value == "true")
                                  for (std::size_t i = kRecRxFreq; i < kRecTxTone + 2; ++i)
                                      image[rec + i] = kErased;
                              return true;
                          },
                          {}});
        // Order within a channel is empty, frequencies, tones, then flags. ConfigKeys reports keys
        // in this order.
        fields.push_back(FrequencyField(channel, "rx_freq_mhz", kRecRxFreq));
        fields.push_back(FrequencyField(channel, "tx_freq_mhz", kRecTxFreq));
        fields.push_back(ToneField(channel, "rx_tone", kRecRxTone));
        fields.push_back(ToneField(channel, "tx_tone", kRecTxTone));
        fields.push_back(FlagField(channel, "busy_lock", kFlagBusyLockOff, kFlagWords, true));
        fields.push_back(FlagField(channel, "power", kFlagHighPower, {"low", "high"}, false));
        fields.push_back(FlagField(channel, "bandwidth", kFlagNarrow, {"wide", "narrow"}, false));
        fields.push_back(FlagField(channel, "scan_add", kFlagScanAdd, kFlagWords, false));
    }
}

}  // namespace

const std::vector<ConfigField>& ConfigFields()
{
    // Built once, on the first call, by C++ static initialisation, which is thread-safe. The
    // returned reference stays valid for the rest of the program.
    static const std::vector<ConfigField> fields = [] {
        std::vector<ConfigField> all;
        AddTopFields(all);
        AddSettingFields(all);
        AddChannelFields(all);
        return all;
    }();
    return fields;
}

// Channel fields repeat for every channel, so only those of channel 1, plus channel 0 fields, are
// taken. Keys keep the table's order, and a repeated key is listed once.
std::vector<std::string> ConfigKeys(ConfigSection section)
{
    std::vector<std::string> keys;
    for (const ConfigField& field : ConfigFields())
        if (field.section == section && (field.channel <= 1) &&
            std::find(keys.begin(), keys.end(), field.key) == keys.end())
            keys.push_back(field.key);
    return keys;
}

}  // namespace mr
