// The check before a write: images with a few channels against the radio's band, the
// general warnings, PMR446, FRS and a user's rule set, each a table of images and the
// findings they give.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "model/Codecs.h"
#include "model/FormTexts.h"
#include "model/ImageCheck.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

// Band indexes as HeaderFields numbers them; ImageOf adds kBandCodeBase to turn one into the band
// byte.
constexpr int kBand136 = 0;
constexpr int kBand400 = 4;
constexpr int kBand460 = 5;

// One channel as a test writes it: frequencies in MHz ("" for none), tones as the table
// shows them, and the two flags the rules look at.
struct Channel {
    // Channel number counted from 1, placed in the image with ChannelOffset.
    int number;
    const char* rx;
    const char* tx;
    // By default a channel is narrow, low power and has no tones, so a case names only what it
    // tests.
    bool narrow = true;
    bool high = false;
    const char* rxTone = "";
    const char* txTone = "";
};

// Builds a new document set to one band, then writes each listed channel's frequencies, tones and
// two flags through the codecs the program uses, and leaves all other bytes at their defaults. The
// receive-only and transmit-only cases rely on an empty frequency text encoding as no frequency.
RadioImage ImageOf(int band, const std::vector<Channel>& channels)
{
    RadioImage image = NewDocumentImage();
    image[kBandCode] = static_cast<std::uint8_t>(kBandCodeBase + band);
    for (const Channel& c : channels) {
        std::uint8_t* rec = image.data() + ChannelOffset(c.number);
        UnitsToBytes(TextToUnits(c.rx), rec + kRecRxFreq);
        UnitsToBytes(TextToUnits(c.tx), rec + kRecTxFreq);
        // TextToTone returns the high byte first, but the record keeps the low byte at the tone
        // offset and the high byte after it.
        const auto [rxHigh, rxLow] = TextToTone(c.rxTone);
        const auto [txHigh, txLow] = TextToTone(c.txTone);
        rec[kRecRxTone] = rxLow;
        rec[kRecRxTone + 1] = rxHigh;
        rec[kRecTxTone] = txLow;
        rec[kRecTxTone + 1] = txHigh;
        SetFlag(rec[kRecFlags], kFlagNarrow, c.narrow);
        SetFlag(rec[kRecFlags], kFlagHighPower, c.high);
    }
    return image;
}

// "E 3 tx_freq_mhz not_allowed": severity, channel, key and code of each finding of set.
std::vector<std::string> Summary(const std::vector<Finding>& findings, const std::string& set)
{
    std::vector<std::string> lines;
    // Findings of other rule sets are dropped, so each test sees only the set it checks, in the
    // order CheckImage returned them.
    for (const Finding& f : findings)
        if (f.ruleSet == set)
            lines.push_back(std::string(f.severity == FindingSeverity::kError ? "E " : "W ") +
                            std::to_string(f.channel) + " " + f.key + " " + f.code);
    return lines;
}

// Looks a built-in set up by name. An unknown name throws, which fails the test instead of
// checking against nothing.
const RuleSet& BuiltIn(const std::string& name)
{
    for (const RuleSet& set : BuiltInRuleSets())
        if (set.name == name)
            return set;
    throw std::runtime_error("no built-in set " + name);
}

struct Case {
    const char* what;
    int band;
    std::vector<Channel> channels;
    std::vector<std::string> expected;
};

// Each case builds its image, runs CheckImage with the given sets and compares only the findings
// of setName; SCOPED_TRACE puts the case's description into any failure.
void RunCases(const std::vector<Case>& cases, const std::vector<RuleSet>& sets, const std::string& setName)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Summary(CheckImage(ImageOf(c.band, c.channels), sets), setName), c.expected);
    }
}

TEST(ImageCheck, TheRadiosBandAndStep)
{
    // The band and step checks run even with no rule set passed. 136.00000 and 174.00000 pass
    // while 135.99500 and 174.00500 fail, so both edges are inclusive, and receive is reported
    // before transmit. A frequency passes on a 6.25 or a 5 kHz grid: 145.00625 and 145.00500 do,
    // 145.00250 does not. One frequency can give both out_of_band and off_step, in that order.
    RunCases(
        {
            {"a new document", kBand136, {}, {}},
            {"band edges inclusive", kBand136, {{1, "136.00000", "174.00000"}}, {}},
            {"just outside both edges",
             kBand136,
             {{1, "135.99500", "174.00500"}},
             {"E 1 rx_freq_mhz out_of_band", "E 1 tx_freq_mhz out_of_band"}},
            {"a 136 file in a 400 radio",
             kBand400,
             {{2, "145.50000", "145.50000"}},
             {"E 2 rx_freq_mhz out_of_band", "E 2 tx_freq_mhz out_of_band"}},
            {"460-520 takes 467.5625", kBand460, {{1, "467.56250", "467.56250"}}, {}},
            {"6.25 and 5 kHz steps pass", kBand136, {{1, "145.00625", "145.00500"}}, {}},
            {"2.5 kHz is no step of the radio",
             kBand136,
             {{3, "145.00250", "145.00000"}},
             {"E 3 rx_freq_mhz off_step"}},
            {"outside the band and off the step",
             kBand400,
             {{4, "", "399.99990"}},
             {"E 4 tx_freq_mhz out_of_band", "E 4 tx_freq_mhz off_step"}},
        },
        {}, kRuleSetBand);
}

TEST(ImageCheck, BytesTheRadioCannotHold)
{
    // A band or model byte of another radio, and a frequency with a nibble above 9.
    RadioImage image = ImageOf(kBand136, {{1, "145.00000", "145.00000"}});
    // Header findings of the band set carry channel 0, and the band byte is reported before the
    // model byte.
    image[kBandCode] = 0xF7;
    image[kModelCode] = 0x38;
    EXPECT_EQ(Summary(CheckImage(image, {}), kRuleSetBand),
              (std::vector<std::string>{"E 0 band band_code", "E 0 model model_code"}));

    image = ImageOf(kBand136, {{1, "145.00000", "145.00000"}});
    // Byte 1 of the transmit frequency becomes 0xA0. The only finding is then not_a_frequency,
    // with no out_of_band or off_step for the same value, and found shows the raw bytes because
    // they have no text.
    image[ChannelOffset(1) + kRecTxFreq + 1] = 0xA0;
    const std::vector<Finding> findings = CheckImage(image, {});
    ASSERT_EQ(Summary(findings, kRuleSetBand), (std::vector<std::string>{"E 1 tx_freq_mhz not_a_frequency"}));
    EXPECT_EQ(findings[0].found, "00 A0 50 14");
}

TEST(ImageCheck, GeneralWarnings)
{
    // General findings are warnings, not errors. A tone on transmit alone warns, but a tone on
    // receive alone or both ways does not. Among identical channels the first one, 2, stands and
    // each later one, 7 and 9, is warned about. Changing only the power makes two channels differ,
    // so every column counts in the comparison.
    RunCases(
        {
            {"transmit without receive", kBand136, {{5, "", "145.00000"}}, {"W 5 tx_freq_mhz tx_without_rx"}},
            {"a tone on transmit only",
             kBand136,
             {{1, "145.00000", "145.00000", true, false, "", "88.5"}},
             {"W 1 tx_tone tone_tx_only"}},
            {"a tone both ways, or on receive only, is meant",
             kBand136,
             {{1, "145.00000", "145.00000", true, false, "88.5", "88.5"},
              {2, "145.10000", "145.10000", true, false, "D023N", ""}},
             {}},
            {"two channels the same in every column",
             kBand136,
             {{2, "145.00000", "145.00000"}, {7, "145.00000", "145.00000"}, {9, "145.00000", "145.00000"}},
             {"W 7 channel duplicate_channel", "W 9 channel duplicate_channel"}},
            {"the same frequency with another power is another channel",
             kBand136,
             {{2, "145.00000", "145.00000"}, {3, "145.00000", "145.00000", true, true}},
             {}},
        },
        {}, kRuleSetGeneral);
}

TEST(ImageCheck, Pmr446)
{
    const std::vector<RuleSet> sets = {BuiltIn(kRuleSetPmr446)};
    // PMR446 allows 446.00625 to 446.19375 MHz, so 446.00000 and 446.20000 fail, and so does
    // 446.01250, which falls between two channels. Frequency findings are keyed to tx_freq_mhz,
    // while a split or a missing receive is keyed to rx_freq_mhz. Power is reported before
    // bandwidth. A channel that never transmits, such as receive-only 430 MHz, gives no finding.
    RunCases(
        {
            {"first and last channel, narrow, low, tones allowed",
             kBand400,
             {{1, "446.00625", "446.00625", true, false, "67.0", "67.0"}, {16, "446.19375", "446.19375"}},
             {}},
            {"just outside the edges and between two channels",
             kBand400,
             {{1, "446.00000", "446.00000"}, {2, "446.20000", "446.20000"}, {3, "446.01250", "446.01250"}},
             {"E 1 tx_freq_mhz not_allowed", "E 2 tx_freq_mhz not_allowed", "E 3 tx_freq_mhz not_allowed"}},
            {"wide and high",
             kBand400,
             {{4, "446.04375", "446.04375", false, true}},
             {"E 4 power power", "E 4 bandwidth bandwidth"}},
            {"split transmit, and transmit without receive",
             kBand400,
             {{5, "446.05625", "446.06875"}, {6, "", "446.06875"}},
             {"E 5 rx_freq_mhz split", "E 6 rx_freq_mhz split"}},
            {"a receive-only channel anywhere", kBand400, {{7, "430.00000", ""}}, {}},
        },
        sets, kRuleSetPmr446);
    // What would be right is the nearest channel.
    const std::vector<Finding> findings = CheckImage(ImageOf(kBand400, {{1, "446.01000", "446.01000"}}), sets);
    // 446.01000 is on no channel, so expected names the nearest allowed one: 446.00625 lies 3.75
    // kHz away, against 8.75 kHz to 446.01875.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].expected, "446.00625");
    EXPECT_EQ(CanonicalText(findings[0].right), "446.00625 MHz, the nearest one allowed");
}

TEST(ImageCheck, Frs)
{
    // What counts is the frequency, not the memory channel. 467.5625 and 467.5875 must be narrow
    // and low power, and anything else is an error, while high power on 462.5625 is only a
    // warning. 462.56875, 462.7375 and 467.55 are all refused. A split is an error keyed to
    // rx_freq_mhz, whichever side is the higher.
    RunCases(
        {
            {"channels 1, 7, 8, 14, 15 and 22 at their rules",
             kBand400,
             {{1, "462.56250", "462.56250", false},
              {7, "462.71250", "462.71250", true},
              {8, "467.56250", "467.56250", true},
              {14, "467.71250", "467.71250", true},
              {15, "462.55000", "462.55000", false},
              {16, "462.72500", "462.72500", false}},
             {}},
            {"wide or high on the 0.5 W channels",
             kBand400,
             {{8, "467.56250", "467.56250", false}, {9, "467.58750", "467.58750", true, true}},
             {"E 8 bandwidth bandwidth", "E 9 power power"}},
            {"high on the 2 W channels may be too much",
             kBand400,
             {{1, "462.56250", "462.56250", false, true}},
             {"W 1 power power"}},
            {"between channels, GMRS-only and split",
             kBand400,
             {{1, "462.56875", "462.56875"},
              {2, "462.73750", "462.73750"},
              {3, "467.55000", "467.55000"},
              {4, "462.56250", "467.56250"}},
             {"E 1 tx_freq_mhz not_allowed", "E 2 tx_freq_mhz not_allowed", "E 3 tx_freq_mhz not_allowed",
              "E 4 rx_freq_mhz split"}},
            {"receive differs from transmit", kBand400, {{5, "467.56250", "462.56250"}}, {"E 5 rx_freq_mhz split"}},
        },
        {BuiltIn(kRuleSetFrs)}, kRuleSetFrs);
}

TEST(ImageCheck, UserRuleSet)
{
    RuleSet set;
    Message error;
    // A user set may have whole-line and trailing '#' comments and an upper-case keyword, and may
    // give frequencies with four or five decimals.
    ASSERT_TRUE(
        ParseRuleSet("# a business licence\n"
                     "frequency 451.1250 451.13750  # the two assigned\n"
                     "RANGE 455.0000 455.1000 12.5\n"
                     "bandwidth narrow\n"
                     "power low\n"
                     "split no\n",
                     "site", set, error))
        << error;
    // 455.10000 passes as the last point of the 12.5 kHz grid from 455.0000 (455.0 + 8 × 0.0125),
    // so the high end of a range is inclusive. 455.00625 is off that grid and 455.11250 is past
    // its end. Channel 4 uses two allowed frequencies, so only its split is reported.
    RunCases(
        {
            {"assigned frequencies and a range on its grid",
             kBand400,
             {{1, "451.12500", "451.12500"}, {2, "451.13750", "451.13750"}, {3, "455.10000", "455.10000"}},
             {}},
            {"off the range's grid, outside it, wide, high, split",
             kBand400,
             {{1, "455.00625", "455.00625"},
              {2, "455.11250", "455.11250"},
              {3, "451.12500", "451.12500", false, true},
              {4, "455.00000", "451.12500"}},
             {"E 1 tx_freq_mhz not_allowed", "E 2 tx_freq_mhz not_allowed", "E 3 power power",
              "E 3 bandwidth bandwidth", "E 4 rx_freq_mhz split"}},
        },
        {set}, "site");
}

TEST(ImageCheck, UserRuleSetFaults)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "rule set x names no frequency and no range"},
        {"bandwidth narrow\n", "rule set x names no frequency and no range"},
        {"frequency 451.1250\nfrequency\n", "rule set x, line 2: frequency needs at least one frequency in MHz"},
        {"frequency 451,125\n", "rule set x, line 1: 451,125 is not a frequency in MHz"},
        {"frequency 451.123456\n", "rule set x, line 1: 451.123456 is not a frequency in MHz"},
        {"frequency -451\n", "rule set x, line 1: -451 is not a frequency in MHz"},
        {"range 452 451\n",
         "rule set x, line 1: range needs a low and a high frequency in MHz and may give a step in kHz"},
        {"range 451 452 0\n", "rule set x, line 1: 0 is not a step in kHz"},
        {"range 451 452 6.255\n", "rule set x, line 1: 6.255 is not a step in kHz"},
        {"frequency 451\npower medium\n", "rule set x, line 2: power takes one of: low, high, any"},
        {"frequency 451\nsplit\n", "rule set x, line 2: split takes one of: yes, no"},
        {"frequency 451\nchannel 1\n", "rule set x, line 2: unknown keyword channel"},
    };
    // Each faulty text must make ParseRuleSet return false with this exact message, naming the set
    // as given and, where one applies, the 1-based line. A set with neither a frequency nor a
    // range is refused as a whole, with no line. A comma, a sign or six decimals make a frequency
    // invalid, a range must not run downward, and the steps 0 and 6.255 are refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RuleSet set;
        Message error;
        EXPECT_FALSE(ParseRuleSet(c.text, "x", set, error));
        EXPECT_EQ(CanonicalText(error), c.error);
    }
}

TEST(ImageCheck, RuleSetsOfTheDataFolder)
{
    // A random suffix keeps repeated or parallel runs from sharing a folder.
    const fs::path folder = fs::temp_directory_path() / ("rules-" + std::to_string(std::random_device()()));
    fs::create_directories(folder);
    // Only regular files ending in .rules count, so notes.txt and the directory folder.rules are
    // left out. A file that fails to parse is still listed, and one named like a built-in set,
    // ignoring case, is hidden behind it.
    std::ofstream(folder / "site.rules") << "frequency 451.125\n";
    std::ofstream(folder / "broken.rules") << "frequency x\n";
    std::ofstream(folder / "PMR446.rules") << "frequency 451.125\n";  // named like a built-in set
    std::ofstream(folder / "notes.txt") << "frequency 451.125\n";
    fs::create_directory(folder / "folder.rules");

    // The built-in sets come first under their lower-case names, then the user's sets, here broken
    // before site.
    EXPECT_EQ(RuleSetNames(folder), (std::vector<std::string>{"pmr446", "frs", "broken", "site"}));
    RuleSet set;
    Message error;
    ASSERT_TRUE(LoadRuleSet(folder, "site", set, error)) << error;
    EXPECT_EQ(set.allowed.size(), 1u);
    ASSERT_TRUE(LoadRuleSet(folder, "PMR446", set, error));
    EXPECT_EQ(set.name, "pmr446");  // the built-in set, not the user's file
    EXPECT_FALSE(LoadRuleSet(folder, "broken", set, error));
    EXPECT_EQ(CanonicalText(error), "rule set broken, line 1: x is not a frequency in MHz");
    // A name with a path part, a file without the .rules suffix and a directory are all refused.
    EXPECT_FALSE(LoadRuleSet(folder, "../site", set, error));
    EXPECT_FALSE(LoadRuleSet(folder, "notes", set, error));
    EXPECT_FALSE(LoadRuleSet(folder, "folder", set, error));
    fs::remove_all(folder);
}

TEST(ImageCheck, LinesAndJsonOfAFinding)
{
    // Channel 3 on 446.00625, wide and high power, breaks two PMR446 rules.
    const std::vector<Finding> findings =
        CheckImage(ImageOf(kBand400, {{3, "446.00625", "446.00625", false, true}}), {BuiltIn(kRuleSetPmr446)});
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_TRUE(HasErrors(findings));
    // FindingLine joins with tabs the severity, the channel with its column header, the reason and
    // the expected value in the table's words, here 低 for low power.
    EXPECT_EQ(CanonicalText(FindingLine(findings[0])),
              "error\tchannel 3, 发射功率\tPMR446 allows at most 0.5 W ERP on 446.00625 MHz: high power is more\t低");
    // The JSON carries the same findings in machine words, "high" and "wide", with one object per
    // line inside the brackets.
    EXPECT_EQ(FindingsJson(findings),
              "[\n {\"severity\": \"error\", \"rules\": \"pmr446\", \"code\": \"power\", \"channel\": 3, \"key\": "
              "\"power\", \"found\": \"high\", \"expected\": \"low\"},\n"
              " {\"severity\": \"error\", \"rules\": \"pmr446\", \"code\": \"bandwidth\", \"channel\": 3, \"key\": "
              "\"bandwidth\", \"found\": \"wide\", \"expected\": \"narrow\"}\n]");
    // Transmit without receive is only a warning, so HasErrors is false, and an empty list prints
    // as "[]".
    EXPECT_FALSE(HasErrors(CheckImage(ImageOf(kBand400, {{1, "", "446.00625"}}), {})));
    EXPECT_EQ(FindingsJson({}), "[]");
}

}  // namespace
}  // namespace mr
