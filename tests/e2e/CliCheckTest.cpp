// The check before a write on the command line: check's lines, JSON and exit status with
// the rule sets named, remembered or of the user's data folder; a write the check stops
// before the port is opened, and one written over its findings and recorded so.
#include <gtest/gtest.h>

#include <fstream>

#include "E2eSupport.h"
#include "model/AuditLog.h"
#include "model/Codecs.h"
#include "model/FormTexts.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

// A new radio's image in the 400-470 MHz band with channel 1 on rx/tx MHz, narrow, high or low.
RadioImage ImageWith(const char* rx, const char* tx, bool high)
{
    // Starts from NewDocumentImage and overwrites only the band code and channel 1's record, so
    // every other channel and setting keeps the new document's values.
    RadioImage image = NewDocumentImage();
    image[kBandCode] = kBandCodeBase + 4;
    // rec points into the image's own storage, so the writes below change the returned image
    // directly.
    std::uint8_t* rec = image.data() + ChannelOffset(1);
    // Frequencies pass through TextToUnits and then UnitsToBytes, so rx and tx must be written the
    // way TextToUnits reads them, as in "446.00625".
    UnitsToBytes(TextToUnits(rx), rec + kRecRxFreq);
    UnitsToBytes(TextToUnits(tx), rec + kRecTxFreq);
    // Narrow is set on every image; only the power flag differs between the images the tests
    // build.
    SetFlag(rec[kRecFlags], kFlagNarrow, true);
    SetFlag(rec[kRecFlags], kFlagHighPower, high);
    return image;
}

// The data and settings folders of a test: its own rule sets, its own remembered choice.
std::map<std::string, std::string> Folders(const TempDir& dir)
{
    // Both XDG variables point inside the test's temporary folder. Rule sets under
    // data/mr415dk/rules, the remembered choice in config/mr415dk/mr415dk.conf and the audit log
    // under data/mr415dk therefore belong to this test alone and start out absent.
    return {{"XDG_DATA_HOME", (dir / "data").string()}, {"XDG_CONFIG_HOME", (dir / "config").string()}};
}

// The cases show the exit statuses of check: 0 when nothing is found, 1 for warnings alone, 3 when
// any error is found (even beside a warning), and 2 for bad usage, a faulty or unknown rule set,
// or a missing file.
TEST(CliCheck, ExitStatusLinesAndJsonPerRuleSet)
{
    TempDir dir;
    // pmr.sin sits on a PMR446 frequency at low power. pmr-high.sin differs only by high power,
    // frs-high.sin moves to an FRS frequency, and outside.sin lies below the band.
    Save(dir / "pmr.sin", ImageWith("446.00625", "446.00625", false));
    Save(dir / "pmr-high.sin", ImageWith("446.00625", "446.00625", true));
    Save(dir / "frs-high.sin", ImageWith("462.56250", "462.56250", true));
    Save(dir / "outside.sin", ImageWith("145.00000", "145.00000", false));
    fs::create_directories(dir / "data" / "mr415dk" / "rules");
    // The set is named on the command line as "site", the file name without .rules. It allows only
    // 446.00625 MHz at low power.
    std::ofstream(dir / "data" / "mr415dk" / "rules" / "site.rules") << "frequency 446.00625\npower low\n";
    // The frequency does not parse. This set serves the exit-2 case and the message checked after
    // the loop.
    std::ofstream(dir / "data" / "mr415dk" / "rules" / "bad.rules") << "frequency x\n";

    // out is compared whole, so an empty string requires check to print nothing at all on stdout,
    // even when it exits 2.
    const struct {
        std::vector<std::string> args;
        int exit;
        std::string out;  // the whole of standard output
    } cases[] = {
        {{"pmr.sin"}, 0, ""},
        {{"pmr.sin", "--rules", "pmr446"}, 0, ""},
        {{"pmr-high.sin", "--rules", "pmr446"},
         3,
         "error\tchannel 1, Power\tPMR446 allows at most 0.5 W ERP on 446.00625 MHz: high power is more\tLow\n"},
        {{"pmr-high.sin", "--rules", "site"},
         3,
         "error\tchannel 1, Power\tsite allows only low power on 446.00625 MHz\tLow\n"},
        {{"pmr-high.sin", "--rules", "none"}, 0, ""},
        {{"frs-high.sin", "--rules", "frs"},
         1,
         "warning\tchannel 1, Power\tFRS allows at most 2 W ERP on 462.56250 MHz: high power may be more\tLow\n"},
        {{"frs-high.sin", "--rules", "frs", "--rules", "pmr446"},
         3,
         "warning\tchannel 1, Power\tFRS allows at most 2 W ERP on 462.56250 MHz: high power may be more\tLow\n"
         "error\tchannel 1, Transmit frequency (MHz)\t462.56250 MHz is not a transmit frequency of PMR446\t"
         "446.19375 MHz, the nearest one allowed\n"},
        {{"outside.sin", "--json"},
         3,
         "[\n {\"severity\": \"error\", \"rules\": \"band\", \"code\": \"out_of_band\", \"channel\": 1, \"key\": "
         "\"rx_freq_mhz\", \"found\": \"145.00000\", \"expected\": \"400.00000-470.00000\"},\n"
         " {\"severity\": \"error\", \"rules\": \"band\", \"code\": \"out_of_band\", \"channel\": 1, \"key\": "
         "\"tx_freq_mhz\", \"found\": \"145.00000\", \"expected\": \"400.00000-470.00000\"}\n]\n"},
        {{"pmr.sin", "--rules", "bad"}, 2, ""},
        {{"pmr.sin", "--rules", "missing"}, 2, ""},
        {{"missing.sin"}, 2, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv = {kCli, "--lang", "en", "check"};
        // Arguments ending in .sin become paths in the temporary folder, so "missing.sin" names a
        // file that does not exist. Rule names and options pass through unchanged.
        for (const std::string& arg : c.args)
            argv.push_back(arg.ends_with(".sin") ? (dir / arg).string() : arg);
        // The last argument, usually the rule set or the file, tells the failing case apart in
        // gtest's output.
        SCOPED_TRACE(argv.back());
        // No settings file is written in this test, so without --rules no remembered choice
        // applies and pmr.sin gives no finding.
        const RunResult run = RunProgram(argv, Folders(dir));
        EXPECT_EQ(run.exitCode, c.exit) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
    // A faulty set is named with its line.
    const RunResult bad =
        RunProgram({kCli, "--lang", "en", "check", (dir / "pmr.sin").string(), "--rules", "bad"}, Folders(dir));
    // A faulty set prints nothing on stdout, so its message, with the set's name and line, is
    // looked for on stderr.
    EXPECT_TRUE(Contains(bad.err, "rule set bad, line 1: x is not a frequency in MHz")) << bad.err;
}

// TransmitRules=pmr446 in the settings file becomes the rule set when no --rules is given, so
// pmr-high.sin exits 3. An explicit --rules none overrides it and gives 0.
TEST(CliCheck, TheWindowsChoiceIsTheDefault)
{
    TempDir dir;
    Save(dir / "pmr-high.sin", ImageWith("446.00625", "446.00625", true));
    fs::create_directories(dir / "config" / "mr415dk");
    std::ofstream(dir / "config" / "mr415dk" / "mr415dk.conf") << "[Programming]\nTransmitRules=pmr446\n";
    // No --lang is passed here, so only exit codes are compared and the messages' language does
    // not matter.
    EXPECT_EQ(RunProgram({kCli, "check", (dir / "pmr-high.sin").string()}, Folders(dir)).exitCode, 3);
    EXPECT_EQ(RunProgram({kCli, "check", "--rules", "none", (dir / "pmr-high.sin").string()}, Folders(dir)).exitCode,
              0);
}

TEST(CliCheck, ErrorsStopTheWriteBeforeTheRadioHearsAByteUnlessAccepted)
{
    TempDir dir;
    Save(dir / "pmr-high.sin", ImageWith("446.00625", "446.00625", true));
    RadioImage radioImage = NewDocumentImage();
    // The radio starts from a new document in the same band, so channel 1's power is the change
    // the write brings.
    radioImage[kBandCode] = kBandCodeBase + 4;
    Save(dir / "radio.sin", radioImage);
    const auto env = Folders(dir);
    const std::string file = (dir / "pmr-high.sin").string();

    // This radio only counts traffic. A write stopped by the check must leave its bytesIn at zero.
    Radio untouched({"--load", (dir / "radio.sin").string()});
    ASSERT_FALSE(untouched.Device().empty());
    const RunResult stopped =
        RunProgram({kCli, "--lang", "en", "write", "--port", untouched.Device(), "--rules", "pmr446", file}, env);
    EXPECT_EQ(stopped.exitCode, 3);
    EXPECT_TRUE(Contains(stopped.err, "error\tchannel 1, Power\tPMR446 allows at most 0.5 W ERP")) << stopped.err;
    EXPECT_TRUE(Contains(stopped.err, "nothing written")) << stopped.err;
    // Stop returns the radio's counters. Zero bytesIn means the check stopped the write before the
    // port was used, not merely before programming began.
    EXPECT_EQ(untouched.Stop().at("bytesIn"), 0);
    // A write the check stopped leaves no audit record at all.
    EXPECT_TRUE(ReadAuditLog(dir / "data" / "mr415dk" / "audit.jsonl").records.empty());

    // With --save the radio keeps what it is sent in radio.sin, which is read back after Stop.
    Radio radio({"--load", (dir / "radio.sin").string(), "--save"});
    ASSERT_FALSE(radio.Device().empty());

    const RunResult accepted = RunProgram(
        {kCli, "--lang", "en", "write", "--port", radio.Device(), "--rules", "pmr446", "--accept-findings", file}, env);
    EXPECT_EQ(accepted.exitCode, 0) << accepted.err;
    const auto counters = radio.Stop();
    // The accepted write is sent whole: every one of kWriteBlocks blocks, not only the changed
    // channel.
    EXPECT_EQ(counters.at("writeBlocks"), kWriteBlocks);
    // The high-power flag that the check reported reached the radio unchanged.
    EXPECT_EQ(Load(dir / "radio.sin")[ChannelOffset(1) + kRecFlags] & kFlagHighPower, kFlagHighPower);
    const AuditLog log = ReadAuditLog(dir / "data" / "mr415dk" / "audit.jsonl");
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.records[0].outcome, kAuditOk);
    // The finding written over is recorded in the audit log in this form, here for pmr446's power
    // finding on channel 1.
    EXPECT_EQ(log.records[0].acceptedFindings, (std::vector<std::string>{"pmr446:power:1:power"}));
}

// A warning alone does not stop the write: it exits 0 without --accept-findings, shows the warning
// on stderr, and records nothing as accepted.
TEST(CliCheck, WarningsArePrintedAndTheWriteGoesOn)
{
    TempDir dir;
    Save(dir / "frs-high.sin", ImageWith("462.56250", "462.56250", true));
    RadioImage radioImage = NewDocumentImage();
    radioImage[kBandCode] = kBandCodeBase + 4;
    Save(dir / "radio.sin", radioImage);
    Radio radio({"--load", (dir / "radio.sin").string()});
    ASSERT_FALSE(radio.Device().empty());
    const RunResult write = RunProgram(
        {kCli, "--lang", "en", "write", "--port", radio.Device(), "--rules", "frs", (dir / "frs-high.sin").string()},
        Folders(dir));
    EXPECT_EQ(write.exitCode, 0) << write.err;
    EXPECT_TRUE(Contains(write.err, "warning\tchannel 1, Power\tFRS allows at most 2 W ERP")) << write.err;
    const AuditLog log = ReadAuditLog(dir / "data" / "mr415dk" / "audit.jsonl");
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_TRUE(log.records[0].acceptedFindings.empty());
}

}  // namespace
}  // namespace mr::test
