/*
 * Turns a radio image into a YAML configuration document and back. To write, Describe finds field
 * values plus leftover raw bytes that rebuild the image exactly from NewDocumentImage, and
 * ConfigYamlText prints them as top keys, settings, a channel list and hex byte rows. To read,
 * yaml-cpp parses the text, Reader checks every key and records each field's text and position in
 * a Parsed, and ParseChain loads any extends base first, recursively, then lays the document's
 * bytes and fields over it through Build. The chain of paths now being loaded is passed down the
 * recursion to catch extends loops, and errors are reported as file:line:column.
 */
#include "config/ConfigYaml.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "config/ConfigFields.h"
#include "model/FormTexts.h"
#include "model/SafeFile.h"
#include "model/TrNoop.h"

namespace mr {

namespace {

constexpr const char* kContext = "Config";
// A bytes row key names a multiple of 16, and its value holds 16 two-character tokens.
constexpr std::size_t kRowLength = 16;
constexpr std::size_t kLargestDocument = 1 << 20;
// Token for a byte the row leaves as the base image has it.
constexpr const char* kUnsetByte = "..";

// The fields' values of a document, by field index, in field order.
using FieldValues = std::map<std::size_t, std::string>;
// Bytes the document sets outright, by offset.
using ByteValues = std::map<std::size_t, std::uint8_t>;

// Builds the image: base, then the bytes rows, then each field's value in field order. False
// with the index of the field that refused its value and why.
bool Build(const RadioImage& base, const ByteValues& bytes, const FieldValues& values, RadioImage& image,
           std::size_t& refused, Message& problem)
{
    // Bytes go down before any field, so a field's write comes last and has the final say over
    // every byte it touches.
    image = base;
    for (const auto& [offset, byte] : bytes)
        image[offset] = byte;
    // Map order is field index order, the order ConfigFields gives; building stops at the first
    // refusal and leaves image partly built.
    for (const auto& [index, value] : values) {
        if (!ConfigFields()[index].write(image, value, problem)) {
            refused = index;
            return false;
        }
    }
    return true;
}

// Which fields cover each offset.
const std::multimap<std::size_t, std::pair<std::size_t, std::uint8_t>>& FieldsByOffset()
{
    // Built once on first call. Each field adds one entry per (offset, mask) pair, so an offset
    // shared by several fields has several entries, each holding the field's index and its mask
    // there.
    static const auto byOffset = [] {
        std::multimap<std::size_t, std::pair<std::size_t, std::uint8_t>> map;
        for (std::size_t i = 0; i < ConfigFields().size(); ++i)
            for (const auto& [offset, mask] : ConfigFields()[i].bits)
                map.emplace(offset, std::make_pair(i, mask));
        return map;
    }();
    return byOffset;
}

// The fields that say image and the bytes they cannot say, such that building them on a new
// document gives image back. A field whose value, written back, would not give its bits as
// they are is left out, and its bytes are given as they are.
void Describe(const RadioImage& image, FieldValues& values, ByteValues& bytes)
{
    const RadioImage fresh = NewDocumentImage();
    const std::vector<ConfigField>& fields = ConfigFields();
    values.clear();
    bytes.clear();
    // Start from every field that can say its value; a field whose read gives nullopt is simply
    // absent.
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (const std::optional<std::string> value = fields[i].read(image))
            values.emplace(i, *value);
    // Each pass builds a document from the current guess and compares it with image. A pass that
    // is not the last either removes a field, adds a new byte offset or falls back to bytes alone,
    // so the loop ends.
    for (;;) {
        RadioImage built{};
        std::size_t refused = 0;
        Message problem;
        // A field that refuses the very value it read is dropped, and the pass is retried without
        // it.
        if (!Build(fresh, bytes, values, built, refused, problem)) {
            values.erase(refused);
            continue;
        }
        bool same = true;
        for (std::size_t offset = 0; offset < image.size(); ++offset) {
            // differs holds the bits that came out wrong: built 0x05 against image 0x07 gives
            // 0x02, and only a field whose mask at this offset has bit 0x02 is dropped.
            const std::uint8_t differs = built[offset] ^ image[offset];
            if (!differs)
                continue;
            same = false;
            bool dropped = false;
            const auto [first, last] = FieldsByOffset().equal_range(offset);
            // Every field whose mask touches a wrong bit is dropped; erase gives 0 for a field
            // already gone, which does not count as progress.
            for (auto it = first; it != last; ++it)
                if ((it->second.second & differs) && values.erase(it->second.first))
                    dropped = true;
            // No remaining field covers the wrong bits. If the byte is already given outright,
            // some field's write reached past its own bits and overrode it, so the description
            // falls back to raw bytes only: every byte that differs from the new-document image,
            // with no fields.
            if (!dropped) {
                if (bytes.count(offset)) {
                    // A field changes a byte outside its bits: say everything in bytes.
                    values.clear();
                    for (std::size_t o = 0; o < image.size(); ++o)
                        if (image[o] != fresh[o])
                            bytes[o] = image[o];
                    break;
                }
                // Otherwise the byte is given as image has it, and the next pass checks it again
                // against the fields written after it.
                bytes[offset] = image[offset];
            }
        }
        if (same)
            return;
    }
}

// A kWord value may go unquoted only if it is all lowercase letters and underscores and is not a
// word YAML reads as a boolean or null: "scan_pause" stays plain, while "off" and "yes" are
// quoted.
bool IsPlainWord(const std::string& word)
{
    static const std::set<std::string> kReadAsOther = {"y",   "n",    "yes",   "no",   "on",
                                                       "off", "true", "false", "null", "~"};
    if (word.empty() || kReadAsOther.count(word))
        return false;
    return std::all_of(word.begin(), word.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

// Builds a double-quoted YAML string: quote and backslash are escaped, and bytes below 0x20 become
// \xNN, so a tab is written \x09; bytes from 0x80 up pass through unchanged.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// kNumber and kFlag values are written bare, exactly as the field's read gave them; the final
// return is reached only with a value outside the enum.
std::string Scalar(const ConfigField& field, const std::string& value)
{
    switch (field.scalar) {
        case ConfigScalar::kText:
            return Quoted(value);
        case ConfigScalar::kWord:
            return IsPlainWord(value) ? value : Quoted(value);
        case ConfigScalar::kNumber:
        case ConfigScalar::kFlag:
            return value;
    }
    return Quoted(value);
}

// Uppercase hex, zero-padded to width: Hex(16, 3) gives "010" and Hex(10, 2) gives "0A"; a wider
// value is not cut.
std::string Hex(std::size_t value, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*zX", width, value);
    return text;
}

// ---- reading ----

struct Located {
    Message problem;
    // yaml-cpp marks count lines and columns from zero.
    YAML::Mark mark;
};

Message AtMark(const std::filesystem::path& file, const YAML::Mark& mark, const Message& problem)
{
    return Message::Of(kContext, MR_TR_NOOP("Config", "%1:%2:%3: %4"),
                       {file.string(), std::to_string(mark.line + 1), std::to_string(mark.column + 1), problem});
}

std::string KeyList(const std::vector<std::string>& keys)
{
    std::string text;
    for (const std::string& key : keys)
        text += (text.empty() ? "" : ", ") + key;
    return text;
}

Message UnknownKey(const std::string& key, const std::vector<std::string>& allowed)
{
    return Message::Of(kContext, MR_TR_NOOP("Config", "unknown key \"%1\"; allowed: %2"), {key, KeyList(allowed)});
}

// What one document says, and where.
struct Parsed {
    // The extends text as written, before it is resolved against the document's folder.
    std::optional<std::string> extends;
    YAML::Mark extendsMark;
    ByteValues bytes;
    FieldValues values;
    // Where each field's value was given, by field index, so a value refused later in Build can be
    // reported at its own line.
    std::map<std::size_t, YAML::Mark> marks;
};

// Linear search that returns fields.size() when no field has this section, channel and key;
// callers test for that. Top and settings fields have channel 0.
std::size_t FieldIndex(ConfigSection section, int channel, const std::string& key)
{
    const std::vector<ConfigField>& fields = ConfigFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].section == section && fields[i].channel == channel && fields[i].key == key)
            return i;
    return fields.size();
}

// Walks one parsed YAML tree, checks it against the fixed keys and the keys ConfigFields allows,
// and fills the Parsed given at construction. At the first problem it stops and returns false,
// keeping the problem and its mark for Error().
class Reader {
public:
    explicit Reader(Parsed& parsed) : m_parsed(parsed) {}

    bool Document(const YAML::Node& root)
    {
        // An empty document says nothing, so it builds the base image unchanged.
        if (root.IsNull())
            return true;
        if (!root.IsMap())
            return Fail(root.Mark(), Message::Of(kContext, MR_TR_NOOP("Config",
                                                                      "a configuration is a mapping of "
                                                                      "keys (format, band, settings, "
                                                                      "channels ...)")));
        std::set<std::string> seen;
        for (const auto& entry : root) {
            const std::string key = entry.first.Scalar();
            if (!Once(seen, key, entry.first.Mark()))
                return false;
            const YAML::Node& value = entry.second;
            if (key == "format") {
                if (!Format(value))
                    return false;
            } else if (key == "extends") {
                std::string path;
                if (!Text(value, key, path))
                    return false;
                m_parsed.extends = path;
                m_parsed.extendsMark = value.Mark();
            } else if (key == "settings") {
                if (!Settings(value))
                    return false;
            } else if (key == "channels") {
                if (!Channels(value))
                    return false;
            } else if (key == "bytes") {
                if (!Bytes(value))
                    return false;
            } else {
                // Any other top-level key must be a kTop field; the allowed list in the message
                // puts format and extends first and the three sections last.
                const std::size_t index = FieldIndex(ConfigSection::kTop, 0, key);
                if (index == ConfigFields().size()) {
                    std::vector<std::string> allowed = {"format", "extends"};
                    for (const std::string& k : ConfigKeys(ConfigSection::kTop))
                        allowed.push_back(k);
                    allowed.insert(allowed.end(), {"settings", "channels", "bytes"});
                    return Fail(entry.first.Mark(), UnknownKey(key, allowed));
                }
                if (!Value(index, value))
                    return false;
            }
        }
        return true;
    }

    const Located& Error() const { return m_error; }

private:
    bool Fail(const YAML::Mark& mark, Message problem)
    {
        m_error = {std::move(problem), mark};
        return false;
    }

    // Keys are compared as text within one mapping, so a key may appear in settings and in every
    // channel, but not twice in the same mapping.
    bool Once(std::set<std::string>& seen, const std::string& key, const YAML::Mark& mark)
    {
        if (seen.insert(key).second)
            return true;
        return Fail(mark, Message::Of(kContext, MR_TR_NOOP("Config", "\"%1\" is given twice"), {key}));
    }

    // A null node (a key with nothing after it) reads as empty text; a sequence or a mapping is
    // refused.
    bool Text(const YAML::Node& node, const std::string& key, std::string& text)
    {
        if (node.IsNull()) {
            text.clear();
            return true;
        }
        if (!node.IsScalar())
            return Fail(node.Mark(), Message::Of(kContext, MR_TR_NOOP("Config", "\"%1\" takes a single value"), {key}));
        text = node.Scalar();
        return true;
    }

    bool Format(const YAML::Node& node)
    {
        std::string text;
        if (!Text(node, "format", text))
            return false;
        // At most six digits, so stoi cannot overflow. Any version up to kConfigFormatVersion is
        // accepted, and a higher one is refused with a message naming both versions.
        if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
            return Fail(node.Mark(), Message::Of(kContext, MR_TR_NOOP("Config", "\"%1\" takes %2, not \"%3\""),
                                                 {"format", std::to_string(kConfigFormatVersion), text}));
        if (std::stoi(text) > kConfigFormatVersion)
            return Fail(node.Mark(), Message::Of(kContext,
                                                 MR_TR_NOOP("Config",
                                                            "this file is format version %1; this program reads "
                                                            "versions up to %2: use a newer version of the program"),
                                                 {text, std::to_string(kConfigFormatVersion)}));
        return true;
    }

    bool Value(std::size_t index, const YAML::Node& node)
    {
        const ConfigField& field = ConfigFields()[index];
        std::string text;
        if (!Text(node, field.key, text))
            return false;
        // Only kText fields may be left empty; for any other field a bare key is refused here,
        // before the field's write sees it.
        if (node.IsNull() && field.scalar != ConfigScalar::kText)
            return Fail(node.Mark(), Message::Of(kContext, MR_TR_NOOP("Config", "\"%1\" needs a value"), {field.key}));
        m_parsed.values[index] = text;
        m_parsed.marks[index] = node.Mark();
        return true;
    }

    bool Settings(const YAML::Node& node)
    {
        if (node.IsNull())
            return true;
        if (!node.IsMap())
            return Fail(node.Mark(),
                        Message::Of(kContext, MR_TR_NOOP("Config", "\"%1\" takes a mapping of keys"), {"settings"}));
        std::set<std::string> seen;
        for (const auto& entry : node) {
            const std::string key = entry.first.Scalar();
            if (!Once(seen, key, entry.first.Mark()))
                return false;
            const std::size_t index = FieldIndex(ConfigSection::kSettings, 0, key);
            if (index == ConfigFields().size())
                return Fail(entry.first.Mark(), UnknownKey(key, ConfigKeys(ConfigSection::kSettings)));
            if (!Value(index, entry.second))
                return false;
        }
        return true;
    }

    bool Channels(const YAML::Node& node)
    {
        if (node.IsNull())
            return true;
        if (!node.IsSequence())
            return Fail(node.Mark(), Message::Of(kContext, MR_TR_NOOP("Config",
                                                                      "\"channels\" takes a list of channels, each "
                                                                      "with its \"channel\" number")));
        std::set<int> given;
        for (const YAML::Node& item : node) {
            // A missing "channel" key tests false, as does an item that is not a mapping.
            if (!item.IsMap() || !item["channel"])
                return Fail(item.Mark(), Message::Of(kContext, MR_TR_NOOP("Config",
                                                                          "a channel needs its number: "
                                                                          "\"channel: 1\" to \"channel: "
                                                                          "16\"")));
            const YAML::Node number = item["channel"];
            // At most two digits, so stoi stays in range. Text that is not a number leaves 0, and
            // the range check refuses it; "17" reads as 17 and is refused too.
            const std::string text = number.IsScalar() ? number.Scalar() : "";
            int channel = 0;
            if (!text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string::npos)
                channel = std::stoi(text);
            if (channel < 1 || channel > kChannelCount)
                return Fail(number.Mark(), Message::Of(kContext, MR_TR_NOOP("Config", "\"%1\" takes %2, not \"%3\""),
                                                       {"channel", "1 ... 16", text}));
            if (!given.insert(channel).second)
                return Fail(number.Mark(), Message::Of(kContext, MR_TR_NOOP("Config", "channel %1 is given twice"),
                                                       {std::to_string(channel)}));
            // Each channel item gets its own key set; "channel" goes through Once as well, so it
            // cannot be given twice in one item.
            std::set<std::string> seen;
            for (const auto& entry : item) {
                const std::string key = entry.first.Scalar();
                if (!Once(seen, key, entry.first.Mark()))
                    return false;
                if (key == "channel")
                    continue;
                // Every channel has its own field entries, so the channel number is part of the
                // lookup.
                const std::size_t index = FieldIndex(ConfigSection::kChannel, channel, key);
                if (index == ConfigFields().size()) {
                    std::vector<std::string> allowed = {"channel"};
                    for (const std::string& k : ConfigKeys(ConfigSection::kChannel))
                        allowed.push_back(k);
                    return Fail(entry.first.Mark(), UnknownKey(key, allowed));
                }
                if (!Value(index, entry.second))
                    return false;
            }
        }
        return true;
    }

    bool Bytes(const YAML::Node& node)
    {
        if (node.IsNull())
            return true;
        const Message rowForm = Message::Of(kContext, MR_TR_NOOP("Config",
                                                                 "a bytes row is \"0xNN0\": followed by "
                                                                 "16 hex bytes or .. each, such as "
                                                                 "\"FF .. 00 ...\""));
        if (!node.IsMap())
            return Fail(node.Mark(), rowForm);
        for (const auto& entry : node) {
            const std::string key = entry.first.Scalar();
            // kImageSize means "no valid offset", so a malformed key fails the same test as an
            // out-of-range one. The key is 0x plus one to four hex digits: "0x010" gives 16, a row
            // start, while "0x018" gives 24 and is refused.
            std::size_t offset = kImageSize;
            if (key.size() > 2 && key.size() <= 6 && (key.rfind("0x", 0) == 0 || key.rfind("0X", 0) == 0) &&
                key.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos)
                offset = std::stoul(key.substr(2), nullptr, 16);
            if (offset >= kImageSize || offset % kRowLength != 0)
                return Fail(entry.first.Mark(), rowForm);
            const std::string row = entry.second.IsScalar() ? entry.second.Scalar() : "";
            std::size_t at = 0;
            // A row takes exactly 16 two-character tokens separated by single spaces. A missing
            // token is refused by the space check, and a trailing space or a 17th token leaves at
            // short of row.size() and is refused after the loop.
            for (std::size_t i = 0; i < kRowLength; ++i) {
                const std::string token = row.substr(at, 2);
                const bool hex = token.size() == 2 && std::isxdigit(static_cast<unsigned char>(token[0])) &&
                                 std::isxdigit(static_cast<unsigned char>(token[1]));
                if (!hex && token != kUnsetByte)
                    return Fail(entry.second.Mark(), rowForm);
                if (hex)
                    m_parsed.bytes[offset + i] = static_cast<std::uint8_t>(std::stoul(token, nullptr, 16));
                at += 2;
                if (i + 1 < kRowLength) {
                    if (at >= row.size() || row[at] != ' ')
                        return Fail(entry.second.Mark(), rowForm);
                    ++at;
                }
            }
            if (at != row.size())
                return Fail(entry.second.Mark(), rowForm);
        }
        return true;
    }

    Parsed& m_parsed;
    Located m_error;
};

// Declared ahead because it and LoadChain call each other through extends.
bool ParseChain(const std::string& text, const std::filesystem::path& file, std::vector<std::filesystem::path>& chain,
                RadioImage& image, Message& error);

bool LoadChain(const std::filesystem::path& path, std::vector<std::filesystem::path>& chain, RadioImage& image,
               Message& error)
{
    std::string text;
    // Reads at most one byte past the cap, so an oversized file can be told apart from one of
    // exactly 1 MB.
    if (!ReadRegularFile(path, kLargestDocument + 1, text, error))
        return false;
    if (text.size() > kLargestDocument) {
        error =
            Message::Of(kContext, MR_TR_NOOP("Config", "%1: a configuration file is at most 1 MB"), {path.string()});
        return false;
    }
    return ParseChain(text, path, chain, image, error);
}

bool ParseChain(const std::string& text, const std::filesystem::path& file, std::vector<std::filesystem::path>& chain,
                RadioImage& image, Message& error)
{
    YAML::Node root;
    try {
        root = YAML::Load(text);
    } catch (const YAML::Exception& e) {
        // yaml-cpp syntax errors carry their own mark and are given the same file:line:column
        // form.
        error = AtMark(file, e.mark, Message(e.msg));
        return false;
    }
    Parsed parsed;
    Reader reader(parsed);
    if (!reader.Document(root)) {
        error = AtMark(file, reader.Error().mark, reader.Error().problem);
        return false;
    }

    // Without extends, a document builds on NewDocumentImage.
    RadioImage base = NewDocumentImage();
    if (parsed.extends) {
        std::filesystem::path basePath = *parsed.extends;
        // A relative extends is resolved from the folder of the document that names it, not from
        // the working directory.
        if (basePath.is_relative())
            basePath = file.parent_path() / basePath;
        std::error_code ec;
        const std::filesystem::path canonical = std::filesystem::weakly_canonical(basePath, ec);
        // If weakly_canonical fails, the joined path is used as it stands, and the loop check
        // compares that form.
        const std::filesystem::path key = ec ? basePath : canonical;
        // chain holds the documents now being loaded, top first, so a base already on it is a
        // cycle: a.yaml extending b.yaml, which extends a.yaml, reports "a.yaml -> b.yaml ->
        // a.yaml".
        if (std::find(chain.begin(), chain.end(), key) != chain.end()) {
            std::string loop;
            for (const std::filesystem::path& p : chain)
                loop += p.filename().string() + " -> ";
            error = AtMark(file, parsed.extendsMark,
                           Message::Of(kContext, MR_TR_NOOP("Config", "extends makes a loop: %1"),
                                       {loop + key.filename().string()}));
            return false;
        }
        // The base stays on the chain while it and its own bases load, and is popped after, so the
        // chain holds only the current line of extends.
        chain.push_back(key);
        Message baseError;
        // The base's own error, already carrying its file and position, is wrapped in one pointing
        // at this document's extends line, so a nested failure reads from the outside in.
        if (!LoadChain(basePath, chain, base, baseError)) {
            error = AtMark(
                file, parsed.extendsMark,
                Message::Of(kContext, MR_TR_NOOP("Config", "cannot extend \"%1\": %2"), {*parsed.extends, baseError}));
            return false;
        }
        chain.pop_back();
    }

    RadioImage built{};
    std::size_t refused = 0;
    Message problem;
    // This document's bytes and fields go over the fully built base; a refused field is reported
    // at the mark Reader recorded for it.
    if (!Build(base, parsed.bytes, parsed.values, built, refused, problem)) {
        error = AtMark(file, parsed.marks[refused], problem);
        return false;
    }
    // image is assigned only here, so a failed load leaves the caller's image as it was.
    image = built;
    return true;
}

}  // namespace

std::string ConfigYamlText(const RadioImage& image, const MessageWords& words)
{
    FieldValues values;
    ByteValues bytes;
    Describe(image, values, bytes);
    // When words is set, comment words and the title pass through it; otherwise they are written
    // as they are.
    auto word = [&words](const char* context, const std::string& text) { return words ? words(context, text) : text; };
    const std::vector<ConfigField>& fields = ConfigFields();
    auto line = [&](const std::string& indent, std::size_t index) {
        const ConfigField& field = fields[index];
        std::string out = indent + field.key + ": " + Scalar(field, values.at(index));
        if (field.shown) {
            const auto [context, shown] = field.shown(image);
            // A trailing comment is added only when shown gives a context and a word that differs
            // from the value written, so a value that already is its own word gets none.
            if (context && !shown.empty() && shown != values.at(index))
                out += "  # " + word(context, shown);
        }
        return out + "\n";
    };

    const HeaderFields header = HeaderFromImage(image);
    // The band index is range-checked before kBandItems is indexed; a value out of range is shown
    // as "?".
    const Message title =
        Message::Of(kContext, MR_TR_NOOP("Config", "MR-415DK configuration, band %1"),
                    {header.bandIndex >= 0 && header.bandIndex < kBandCount ? kBandItems[header.bandIndex] : "?"});
    std::string out = "# " + WordedText(title, word) + "\n";
    // format is written with this program's version, whatever document the image came from.
    out += "format: " + std::to_string(kConfigFormatVersion) + "\n";
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].section == ConfigSection::kTop && values.count(i))
            out += line("", i);

    std::string settings;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].section == ConfigSection::kSettings && values.count(i))
            settings += line("  ", i);
    // An empty section is written as an empty mapping rather than a bare key; Reader accepts
    // either.
    out += settings.empty() ? "settings: {}\n" : "settings:\n" + settings;

    out += "channels:\n";
    // Every channel gets its "channel:" line even when none of its fields is described, so all
    // kChannelCount items appear.
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        out += "  - channel: " + std::to_string(channel) + "\n";
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].channel == channel && values.count(i))
                out += line("    ", i);
    }

    // Only rows holding at least one described byte are written. Within a row, any other byte
    // prints as "..", so a row at 16 with only offset 18 set to 0x7F reads "0x010": ".. .. 7F ..
    // ...", which Reader reads back as bytes left to the base.
    if (!bytes.empty()) {
        out += "bytes:\n";
        for (std::size_t row = 0; row < kImageSize; row += kRowLength) {
            std::string text;
            bool any = false;
            for (std::size_t i = row; i < row + kRowLength; ++i) {
                const auto found = bytes.find(i);
                any = any || found != bytes.end();
                text +=
                    (i == row ? "" : " ") + (found == bytes.end() ? std::string(kUnsetByte) : Hex(found->second, 2));
            }
            if (any)
                out += "  \"0x" + Hex(row, 3) + "\": \"" + text + "\"\n";
        }
    }
    return out;
}

// Parses text already in memory; file names the document in messages, anchors a relative extends
// and starts the chain, so a base that extends back to it is caught.
bool ParseConfigYaml(const std::string& text, const std::filesystem::path& file, RadioImage& image, Message& error)
{
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, ec);
    std::vector<std::filesystem::path> chain = {ec ? file : canonical};
    return ParseChain(text, file, chain, image, error);
}

// Does the same as ParseConfigYaml, but reads path from disk first, under the 1 MB cap.
bool LoadConfigYaml(const std::filesystem::path& path, RadioImage& image, Message& error)
{
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
    std::vector<std::filesystem::path> chain = {ec ? path : canonical};
    return LoadChain(path, chain, image, error);
}

}  // namespace mr
