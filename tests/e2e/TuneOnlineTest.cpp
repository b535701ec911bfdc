// mr415dk-cli tune online against the software radio on a real pseudo-terminal.
#include <gtest/gtest.h>

#include "E2eSupport.h"
#include "link/TuningTexts.h"

namespace mr::test {
namespace {

RunResult TuneOnline(const std::string& device, std::vector<std::string> options)
{
    std::vector<std::string> argv = {kCli, "tune", "online", "--port", device};
    argv.insert(argv.end(), options.begin(), options.end());
    return RunProgram(argv);
}

// High point, lists at "OFF", TX Power at 47: every byte after the handshake as the radio
// must get it.
TEST(CliTuneOnline, SendsHeaderAndFramesByteForByte)
{
    Radio radio({"--answer", "06", "--pace"});
    ASSERT_FALSE(radio.Device().empty());
    const RunResult run =
        TuneOnline(radio.Device(), {"--item", "tx-power", "--point", "high", "--value", "47", "--trace"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Contains(run.err, Shown(kTextOnlineFinished))) << run.err;
    for (const char* sent :
         {"TX  78\n", "TX  74\n", "TX  74 08\n", "TX  00 00 00 47 00 00 00 47\n", "TX  00 00 00 00 FB 01 01 2F\n"})
        EXPECT_TRUE(Contains(run.err, sent)) << sent << "\n" << run.err;
    const std::string log = radio.Log();
    auto counters = radio.Stop();
    EXPECT_EQ(counters["onlineWrites"], 1);
    EXPECT_EQ(counters["programModeRequests"], 1);
    EXPECT_TRUE(Contains(log, "online tuning: item 't', rx 470.00000 MHz OFF, tx 470.00000 MHz OFF, value 47")) << log;
}

// Typed frequencies go onto the range and the grid; tones are found in either list.
TEST(CliTuneOnline, NormalisesFrequenciesAndTakesCodes)
{
    Radio radio({"--answer", "06"});
    ASSERT_FALSE(radio.Device().empty());
    const RunResult run =
        TuneOnline(radio.Device(), {"--item", "squelch", "--point", "middle", "--value", "160", "--rx", "460.0031",
                                    "--tx", "440", "--grid", "6.25", "--rx-tone", "d023n", "--tx-tone", "67.0"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string log = radio.Log();
    radio.Stop();
    EXPECT_TRUE(Contains(log, "online tuning: item 's', rx 460.00000 MHz D023N, tx 450.00000 MHz 67.0, value 160"))
        << log;
}

// Without a terminal the error box is answered Cancel: one attempt, then exit 1.
TEST(CliTuneOnline, SilentRadioFailsAfterOneAttempt)
{
    Radio radio({"--fault", "silent"});
    ASSERT_FALSE(radio.Device().empty());
    const RunResult run = TuneOnline(radio.Device(), {"--item", "tx-frequency", "--point", "low", "--value", "91"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Contains(run.err, Shown(kTextTuneTryAgain))) << run.err;
    EXPECT_FALSE(Contains(run.err, Shown(kTextOnlineFinished)));
    auto counters = radio.Stop();
    EXPECT_EQ(counters["programModeRequests"], 1);
    EXPECT_EQ(counters["onlineWrites"], 0);
}

// A radio that accepts programming with 0x16 cannot be tuned online: the failure names the
// answer that came and the one online tuning needs, the whole box in the chosen language.
TEST(CliTuneOnline, RadioAnswering16IsToldWhatCameAndWhatIsNeeded)
{
    const struct {
        const char* language;
        std::string box;
    } cases[] = {
        {"zh",
         std::string(kTextTuneTryAgain) + "\n\n对讲机对编程请求的应答是 0x16，而在线调试需要另一种握手应答：0x06。"},
        {"en",
         " An error occurred, please try again\n\nthe radio answered the programming request with 0x16; online "
         "tuning needs the other handshake answer, 0x06"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Radio radio({"--answer", "16"});
        ASSERT_FALSE(radio.Device().empty());
        const RunResult run = RunProgram({kCli, "--lang", c.language, "tune", "online", "--port", radio.Device(),
                                          "--item", "tx-power", "--point", "high", "--value", "47"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(Contains(run.err, c.box + "\n")) << run.err;
        auto counters = radio.Stop();
        EXPECT_EQ(counters["onlineWrites"], 0);
    }
}

TEST(CliTuneOnline, PortThatCannotBeOpened)
{
    TempDir dir;
    const RunResult run =
        TuneOnline((dir / "no-such-tty").string(), {"--item", "tx-power", "--point", "high", "--value", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Contains(run.err, Shown(kTextTuneOpenFailed))) << run.err;
}

// Bad arguments are refused before the port is touched.
TEST(CliTuneOnline, UsageErrorsSendNothing)
{
    Radio radio({"--answer", "06"});
    ASSERT_FALSE(radio.Device().empty());
    const auto refused = [&](const std::vector<std::string>& options, const std::string& named) {
        const RunResult run = TuneOnline(radio.Device(), options);
        EXPECT_EQ(run.exitCode, 2) << named;
        EXPECT_TRUE(Contains(run.err, named)) << run.err;
    };
    const struct {
        std::vector<std::string> options;
        const char* named;
    } cases[] = {
        {{"--item", "tx-power", "--point", "high", "--value", "256"}, "\"256\""},
        {{"--item", "tx-power", "--point", "high", "--value", "4x"}, "\"4x\""},
        {{"--item", "power", "--point", "high", "--value", "1"}, "\"power\""},
        {{"--item", "tx-power", "--value", "1"}, "--point"},
        {{"--item", "tx-power", "--point", "top", "--value", "1"}, "\"top\""},
    };
    for (const auto& c : cases)
        refused(c.options, c.named);
    // A good item, point and value with one bad channel option: the message names the value,
    // or the option when its value is empty.
    const struct {
        const char* option;
        std::string value;
    } channelCases[] = {
        {"--grid", "12.5"},
        {"--rx-tone", "D999N"},
        // D331I is a tone table entry, but the lists end with D325I.
        {"--tx-tone", "D331I"},
        // Only a plain decimal number of MHz is a frequency.
        {"--rx", "abc"},
        {"--rx", "nan"},
        {"--tx", "inf"},
        {"--tx", "4.6e2"},
        {"--rx", "-460"},
        {"--rx", "460.0.1"},
        {"--rx", " 460"},
        {"--tx", "0x1CC"},
        {"--tx", "."},
        {"--rx", ""},
    };
    for (const auto& c : channelCases)
        refused({"--item", "tx-power", "--point", "high", "--value", "1", c.option, c.value},
                c.value.empty() ? std::string(c.option) : "\"" + c.value + "\"");
    EXPECT_EQ(RunProgram({kCli, "tune"}).exitCode, 2);
    EXPECT_EQ(RunProgram({kCli, "tune", "sideways"}).exitCode, 2);
    auto counters = radio.Stop();
    EXPECT_EQ(counters["bytesIn"], 0);
}

}  // namespace
}  // namespace mr::test
