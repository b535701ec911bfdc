// The JSON of mr415dk-cli's show, settings, diff and ports: valid, ASCII snake_case keys,
// typed values, and the same bytes whatever language the program speaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

#include "E2eSupport.h"
#include "model/FormTexts.h"
#include "model/ImageLayout.h"
#include "model/JsonReader.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;
using Kind = JsonValue::Kind;

// Every key of value and its members at any depth is snake_case ASCII; every string is ASCII
// (the fixtures hold no user text that is not).
void ExpectAsciiKeysAndStrings(const JsonValue& value, const std::string& where)
{
    // Keys must be lowercase ASCII words joined by single underscores, with no leading digit:
    // "side_key_2_short" matches as "side" followed by "_key", "_2" and "_short", while "sideKey",
    // "_x", "a__b" and "a_" do not.
    static const std::regex kSnake("[a-z][a-z0-9]*(_[a-z0-9]+)*");
    if (value.kind == Kind::kString) {
        // Only printable ASCII from 0x20 to 0x7E passes. A UTF-8 lead byte such as 0xE4 fails
        // whether char is signed (it is negative) or unsigned (it is above 0x7E). Tabs and
        // newlines inside strings fail too.
        EXPECT_TRUE(std::all_of(value.text.begin(), value.text.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
            << where << ": " << value.text;
    }
    for (const JsonValue& item : value.items)
        ExpectAsciiKeysAndStrings(item, where + "[]");
    for (const auto& [key, member] : value.members) {
        EXPECT_TRUE(std::regex_match(key, kSnake)) << where << ": key " << key;
        ExpectAsciiKeysAndStrings(member, where + "." + key);
    }
}

// Checks a value's kind and, where the kind has one, its text. Booleans are compared through the
// boolean field spelled "true" or "false". Numbers are compared by their text, so "146.52000" also
// pins the five decimals the program prints. For null, text is ignored.
void ExpectValue(const JsonValue& value, Kind kind, const std::string& text, const std::string& what)
{
    EXPECT_EQ(value.kind, kind) << what;
    if (kind == Kind::kBool) {
        EXPECT_EQ(value.boolean ? "true" : "false", text) << what;
    } else if (kind != Kind::kNull) {
        EXPECT_EQ(value.text, text) << what;
    }
}

// One command's run: name is both the command passed to the program and the test's name suffix.
// check receives the parsed output of the Chinese run.
struct JsonCase {
    const char* name;
    // Run rewrites each argument ending in ".sin" to a path inside the fixture's TempDir; other
    // arguments pass through unchanged.
    std::vector<std::string> arguments;  // after the command name; files are in the scratch folder
    // The exit code all three language runs must give; diff expects 1 because a.sin and b.sin
    // differ.
    int exitCode;
    std::function<void(const JsonValue&)> check;
};

// googletest calls this to print the parameter in failure messages, so a failing case shows its
// command name rather than a byte dump of the struct.
void PrintTo(const JsonCase& c, std::ostream* os)
{
    *os << c.name;
}

class CliJson : public ::testing::TestWithParam<JsonCase> {
protected:
    // a.sin and b.sin differ in exactly four places: channel 1's transmit tone and power, the
    // loose byte at 0x200, and the squelch level. The diff case expects these four items in that
    // order.
    void SetUp() override
    {
        // Channel 1 in use with every column set; channel 2 empty; a VOX level no list item shows.
        RadioImage image = NewDocumentImage();
        // The show case reads these columns back as channel, rx and tx frequencies, rx and tx
        // tones, busy lock, power, bandwidth and scan add.
        StoreChannelRow(image, 1, {"1", "146.52000", "446.00625", "67.0", "D023N", kYes, kHigh, kNarrow, kNo});
        StoreAni(image, "12AF");
        // The settings case expects vox to come out as null for this level.
        image[kVoxGain] = 12;
        image[kSideKey2] = 0x80;  // short press: the last function; long press: none
        Save(dir / "a.sin", image);
        // b.sin starts as a copy, so the edits below leave a.sin as stored.
        RadioImage other = image;
        // Reads channel 1 back as texts, so only the transmit tone and power change when the row
        // is stored again.
        ChannelRow row = ChannelRowTexts(other, 1);
        // Clearing the tone is what makes diff report b as null ("no signalling").
        row[kColTxTone] = "";
        row[kColPower] = kLow;
        StoreChannelRow(other, 1, row);
        other[kSquelchLevel] = 9;
        // 0x200 is 512 and 0x12 is 18. The diff case expects offset 512, b 18, and b_bytes "12" in
        // hex for this byte.
        other[0x200] = 0x12;
        Save(dir / "b.sin", other);
        // A machine without serial devices, COM2 pointed elsewhere by the environment.
        fs::create_directories(dir / "root" / "dev");
        fs::create_directories(dir / "root" / "sys" / "class" / "tty");
        // Per-port variables: the ports case expects COM2 to report this path with MR415DK_COM2 as
        // its override, and COM1 to report neither a device nor an override.
        env = {{"MR415DK_SYSTEM_ROOT", (dir / "root").string()},
               {"MR415DK_COM1", ""},
               {"MR415DK_COM2", "/dev/mr415dk-cable"},
               {"MR415DK_COM3", ""},
               {"MR415DK_COM4", ""},
               {"MR415DK_LANG", ""}};
    }

    // Builds the command line as the program, then the language options, the command, --json, and
    // the case's arguments. The options therefore come before the command. extraEnv entries
    // replace same-named fixture entries in a copy, so env itself stays as SetUp left it.
    RunResult Run(const std::vector<std::string>& language, const std::map<std::string, std::string>& extraEnv = {})
    {
        const JsonCase& c = GetParam();
        std::vector<std::string> argv = {kCli};
        argv.insert(argv.end(), language.begin(), language.end());
        argv.push_back(c.name);
        argv.push_back("--json");
        for (const std::string& argument : c.arguments)
            argv.push_back(argument.ends_with(".sin") ? (dir / argument).string() : argument);
        std::map<std::string, std::string> all = env;
        for (const auto& [name, value] : extraEnv)
            all[name] = value;
        return RunProgram(argv, all);
    }

    TempDir dir;
    std::map<std::string, std::string> env;
};

// Runs each command three ways: --lang zh, --lang en, and English chosen only through
// MR415DK_LANG. The output must be byte-for-byte identical, so the JSON checks on the Chinese run
// cover all three.
TEST_P(CliJson, ValidTypedAndTheSameInEveryLanguage)
{
    const RunResult chinese = Run({"--lang", "zh"});
    // ASSERT stops the test here, so a wrong exit code is not followed by parsing unrelated
    // output.
    ASSERT_EQ(chinese.exitCode, GetParam().exitCode) << chinese.err;
    // The output must end with a newline.
    EXPECT_EQ(chinese.out.back(), '\n');
    for (const RunResult& english : {Run({"--lang", "en"}), Run({}, {{"MR415DK_LANG", "en"}})}) {
        EXPECT_EQ(english.exitCode, chinese.exitCode) << english.err;
        EXPECT_EQ(english.out, chinese.out);
    }
    JsonValue json;
    std::string error;
    ASSERT_TRUE(ParseJson(chinese.out, json, error)) << error << "\n" << chinese.out;
    // The command name is the root of the path labels, for example "settings.vox".
    ExpectAsciiKeysAndStrings(json, GetParam().name);
    GetParam().check(json);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CliJson,
    ::testing::Values(JsonCase{"show",
                               {"a.sin"},
                               0,
                               [](const JsonValue& json) {
                                   const JsonValue& header = json["header"];
                                   ExpectValue(header["model"], Kind::kString, "MR-415DK", "model");
                                   ExpectValue(header["command_word"], Kind::kNull, "", "no command word");
                                   ExpectValue(header["ptt_id"], Kind::kString, "begin", "ptt_id");
                                   ExpectValue(header["ani"], Kind::kString, "12AF", "ani");
                                   // Empty channels are listed too: 16 entries, with the used
                                   // channel first and the empty channel 2 second.
                                   ASSERT_EQ(json["channels"].items.size(), 16u);
                                   const JsonValue& used = json["channels"].items[0];
                                   ExpectValue(used["channel"], Kind::kNumber, "1", "channel");
                                   ExpectValue(used["rx_freq_mhz"], Kind::kNumber, "146.52000", "rx");
                                   ExpectValue(used["tx_freq_mhz"], Kind::kNumber, "446.00625", "tx");
                                   ExpectValue(used["rx_tone"], Kind::kString, "67.0", "rx tone");
                                   ExpectValue(used["tx_tone"], Kind::kString, "D023N", "tx tone");
                                   ExpectValue(used["busy_lock"], Kind::kBool, "true", "busy lock");
                                   ExpectValue(used["power"], Kind::kString, "high", "power");
                                   ExpectValue(used["bandwidth"], Kind::kString, "narrow", "bandwidth");
                                   ExpectValue(used["scan_add"], Kind::kBool, "false", "scan add");
                                   // An empty channel has nothing: every column null.
                                   const JsonValue& empty = json["channels"].items[1];
                                   ExpectValue(empty["channel"], Kind::kNumber, "2", "channel 2");
                                   // An empty channel keeps the same 9 keys as a used one,
                                   // counting channel, so only their values turn null.
                                   EXPECT_EQ(empty.members.size(), 9u);
                                   for (const auto& [key, value] : empty.members) {
                                       if (key != "channel") {
                                           EXPECT_EQ(value.kind, Kind::kNull) << key;
                                       }
                                   }
                               }},
                      JsonCase{"settings",
                               {"a.sin"},
                               0,
                               [](const JsonValue& json) {
                                   // The whole settings object has 17 members; the checks below
                                   // cover only some of them.
                                   EXPECT_EQ(json.members.size(), 17u);
                                   // timeout 0, squelch 5, voice and the boolean switches come
                                   // from NewDocumentImage, since SetUp sets only the VOX level
                                   // and side key 2.
                                   ExpectValue(json["timeout"], Kind::kNumber, "0", "timeout off");
                                   ExpectValue(json["vox"], Kind::kNull, "", "vox level no item shows");
                                   ExpectValue(json["squelch"], Kind::kNumber, "5", "squelch");
                                   ExpectValue(json["alarm"], Kind::kBool, "true", "alarm");
                                   ExpectValue(json["voice"], Kind::kString, "english", "voice");
                                   ExpectValue(json["battery_save"], Kind::kBool, "true", "battery save");
                                   ExpectValue(json["end_tone"], Kind::kBool, "false", "end tone");
                                   ExpectValue(json["scrambler"], Kind::kBool, "false", "scrambler");
                                   // 0x80 from SetUp: the short press shows as scrambler and the
                                   // long press as none.
                                   ExpectValue(json["side_key_2_short"], Kind::kString, "scrambler", "side key");
                                   ExpectValue(json["side_key_2_long"], Kind::kString, "none", "side key");
                                   ExpectValue(json["dtmf_side_tone"], Kind::kBool, "true", "side tone");
                                   // The delay comes out as a plain number, 50, not as a list
                                   // item's text.
                                   ExpectValue(json["dtmf_first_delay"], Kind::kNumber, "50", "first delay ms");
                               }},
                      JsonCase{"diff",
                               {"a.sin", "b.sin"},
                               1,
                               [](const JsonValue& json) {
                                   // Channel differences come first, then the loose byte, then
                                   // settings: this is the order the checks below depend on.
                                   ASSERT_EQ(json.items.size(), 4u);
                                   const JsonValue& tone = json.items[0];
                                   ExpectValue(tone["place"], Kind::kString, "channel", "place");
                                   ExpectValue(tone["channel"], Kind::kNumber, "1", "channel");
                                   ExpectValue(tone["key"], Kind::kString, "tx_tone", "key");
                                   ExpectValue(tone["a"], Kind::kString, "D023N", "a");
                                   ExpectValue(tone["b"], Kind::kNull, "", "no signalling");
                                   ExpectValue(json.items[1]["key"], Kind::kString, "power", "power");
                                   ExpectValue(json.items[1]["b"], Kind::kString, "low", "power b");
                                   const JsonValue& loose = json.items[2];
                                   // A byte that belongs to no known field is reported by its
                                   // offset, with key and channel absent.
                                   ExpectValue(loose["place"], Kind::kString, "offset", "loose byte");
                                   ExpectValue(loose["key"], Kind::kNull, "", "no key");
                                   ExpectValue(loose["offset"], Kind::kNumber, "512", "offset");
                                   ExpectValue(loose["b"], Kind::kNumber, "18", "byte");
                                   ExpectValue(loose["b_bytes"], Kind::kString, "12", "byte in hex");
                                   const JsonValue& squelch = json.items[3];
                                   ExpectValue(squelch["place"], Kind::kString, "settings", "settings");
                                   // Settings differences carry a null channel, just as loose
                                   // bytes carry a null key.
                                   ExpectValue(squelch["channel"], Kind::kNull, "", "no channel");
                                   ExpectValue(squelch["key"], Kind::kString, "squelch", "key");
                                   ExpectValue(squelch["b"], Kind::kNumber, "9", "squelch b");
                               }},
                      JsonCase{"ports",
                               {},
                               0,
                               [](const JsonValue& json) {
                                   const std::vector<JsonValue>& ports = json["ports"].items;
                                   // All four names COM1 to COM4 are listed, even with no serial
                                   // device in the fake system root.
                                   ASSERT_EQ(ports.size(), 4u);
                                   for (std::size_t i = 0; i < ports.size(); ++i)
                                       ExpectValue(ports[i]["name"], Kind::kString, "COM" + std::to_string(i + 1),
                                                   "name");
                                   ExpectValue(ports[0]["device"], Kind::kNull, "", "COM1 has no device");
                                   ExpectValue(ports[0]["override"], Kind::kNull, "", "COM1 is not overridden");
                                   ExpectValue(ports[1]["device"], Kind::kString, "/dev/mr415dk-cable", "COM2");
                                   ExpectValue(ports[1]["override"], Kind::kString, "MR415DK_COM2", "COM2's variable");
                                   // devices must be an empty array, not null, when the fake root
                                   // holds no devices.
                                   EXPECT_EQ(json["devices"].kind, Kind::kArray);
                                   EXPECT_TRUE(json["devices"].items.empty());
                               }}),
    [](const ::testing::TestParamInfo<JsonCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mr::test
