// What reaches the radio, and what the user's answers and signals do, with the real programs:
// closed standard streams, the answer to --confirm typed on a terminal, a hang-up mid-write.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "E2eSupport.h"
#include "link/LinkTexts.h"
#include "model/AuditLog.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

constexpr int kStartMs = 10000;
constexpr int kRunMs = 60000;

// The bytes the radio received, in order, from its --trace lines ("   12.345 ms in  52").
std::string ReceivedBytes(const std::string& trace)
{
    std::string bytes;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
        if (const auto at = line.find(" in  "); at != std::string::npos)
            bytes += line.substr(at + 5) + " ";
    return bytes;
}

// argv run by a shell that first closes the descriptors named in closing ("0<&- 2>&-").
std::vector<std::string> WithClosed(const std::string& closing, std::vector<std::string> argv)
{
    std::vector<std::string> wrapped = {"/bin/sh", "-c", "exec " + closing + " \"$0\" \"$@\""};
    wrapped.insert(wrapped.end(), argv.begin(), argv.end());
    return wrapped;
}

std::vector<AuditRecord> Records(const TempDir& dir)
{
    return ReadAuditLog(dir / "data" / "mr415dk" / "audit.jsonl").records;
}

struct ClosedStreamCase {
    const char* name;
    const char* closing;
    std::vector<std::string> options;
    int exitCode;
};

class ClosedStream : public ::testing::TestWithParam<ClosedStreamCase> {};

TEST_P(ClosedStream, NeverBecomesTheRadiosLine)
{
    const ClosedStreamCase& c = GetParam();
    TempDir dir;
    Save(dir / "new.sin", Pattern(3));
    Save(dir / "old.sin", Pattern(7));
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", (dir / "data").string()}};
    std::vector<std::string> argv = {kCli, "write"};
    argv.insert(argv.end(), c.options.begin(), c.options.end());
    argv.push_back((dir / "new.sin").string());
    const auto run = [&](bool closed) {
        Radio radio({"--load", (dir / "old.sin").string(), "--trace"});
        EXPECT_FALSE(radio.Device().empty());
        std::vector<std::string> words = argv;
        words.insert(words.begin() + 2, {"--port", radio.Device()});
        const RunResult r = RunProgram(closed ? WithClosed(c.closing, words) : words, env, kRunMs);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        radio.Stop();
        return ReceivedBytes(radio.Log());
    };
    const std::string clean = run(false);
    ASSERT_FALSE(clean.empty());
    EXPECT_EQ(run(true), clean);
}

// The preview's list goes to stdout, progress to stderr, the question's answer comes from
// stdin: with that descriptor closed, the port would take its number.
INSTANTIATE_TEST_SUITE_P(Cases, ClosedStream,
                         ::testing::Values(ClosedStreamCase{"StdoutPreview", ">&-", {"--preview"}, 1},
                                           ClosedStreamCase{"StderrWrite", "2>&-", {}, 0},
                                           ClosedStreamCase{"StdinConfirm", "<&-", {"--preview", "--confirm"}, 1}),
                         [](const ::testing::TestParamInfo<ClosedStreamCase>& info) { return info.param.name; });

TEST(CliStreams, EveryProgramRunsWithItsStandardStreamsClosed)
{
    TempDir dir;
    Save(dir / "new.sin", Pattern(5));
    // The software radio's trace goes to stderr: with stderr closed it would be its answers.
    ChildProcess sim;
    ASSERT_TRUE(sim.Start(WithClosed("2>&-", {kSim, "--trace"})));
    const std::string device = sim.ReadLine(kStartMs);
    ASSERT_FALSE(device.empty());
    const RunResult write = RunProgram({kCli, "write", "--port", device, (dir / "new.sin").string()},
                                       {{"XDG_DATA_HOME", (dir / "data").string()}}, kRunMs);
    EXPECT_EQ(write.exitCode, 0) << write.err;

    // What a program prints on a closed stdout is lost, not a failure.
    std::vector<std::string> programs = {kCli};
#ifdef MR415DK_APP_PATH
    programs.push_back(MR415DK_APP_PATH);
#endif
    for (const std::string& program : programs) {
        SCOPED_TRACE(program);
        EXPECT_EQ(RunProgram(WithClosed(">&-", {program, "--version"})).exitCode, 0);
    }
}

constexpr const char* kQuestion = "write these changes into the radio? (y/n)";

struct ConfirmCase {
    const char* name;
    std::string typed;  // after the question shows
    int signal;         // sent after typing, when not 0
    int exitCode;
    const char* outcome;
};

class ConfirmAnswer : public ::testing::TestWithParam<ConfirmCase> {};

// Only a whole line y or yes writes; every other end is recorded as it was.
TEST_P(ConfirmAnswer, WritesOnlyOnYesAndRecordsHowItEnded)
{
    const ConfirmCase& c = GetParam();
    TempDir dir;
    Save(dir / "new.sin", Pattern(3));
    Save(dir / "old.sin", Pattern(7));
    Radio radio({"--load", (dir / "old.sin").string()});
    ASSERT_FALSE(radio.Device().empty());
    ChildProcess cli;
    ASSERT_TRUE(cli.StartOnTerminal(
        {kCli, "write", "--preview", "--confirm", "--port", radio.Device(), (dir / "new.sin").string()},
        {{"XDG_DATA_HOME", (dir / "data").string()}}));
    ASSERT_TRUE(cli.WaitForStderr(kQuestion, kRunMs)) << cli.Stderr();
    cli.Type(c.typed);
    if (c.signal != 0)
        cli.Signal(c.signal);
    EXPECT_EQ(cli.Wait(kRunMs), c.exitCode) << cli.Stderr();
    const bool written = c.outcome == std::string(kAuditOk);
    EXPECT_EQ(radio.Stop()["writeBlocks"], written ? kWriteBlocks : 0);
    const std::vector<AuditRecord> records = Records(dir);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].outcome, c.outcome);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfirmAnswer,
                         ::testing::Values(ConfirmCase{"Y", "y\n", 0, 0, kAuditOk},
                                           ConfirmCase{"YesInCapitalsWithBlanks", "  YES \r\n", 0, 0, kAuditOk},
                                           ConfirmCase{"SixtyThreeNThenY", std::string(63, 'n') + "y\n", 0, 1,
                                                       kAuditDeclined},
                                           ConfirmCase{"YesAndMore", "yes please\n", 0, 1, kAuditDeclined},
                                           ConfirmCase{"N", "n\n", 0, 1, kAuditDeclined},
                                           ConfirmCase{"EndOfInput", "\x04", 0, 1, kAuditDeclined},
                                           ConfirmCase{"CtrlC", "", SIGINT, 1, kAuditCancelled},
                                           ConfirmCase{"TerminalClosed", "", SIGHUP, 1, kAuditCancelled}),
                         [](const ::testing::TestParamInfo<ConfirmCase>& info) { return info.param.name; });

// The preview alone asks nothing and says so in its record.
TEST(CliConfirm, APreviewAloneAsksNothingAndIsRecordedAsAPreview)
{
    TempDir dir;
    Save(dir / "new.sin", Pattern(3));
    Radio radio({});
    const RunResult preview =
        RunProgram({kCli, "write", "--preview", "--port", radio.Device(), (dir / "new.sin").string()},
                   {{"XDG_DATA_HOME", (dir / "data").string()}}, kRunMs);
    EXPECT_EQ(preview.exitCode, 1) << preview.err;
    EXPECT_FALSE(Contains(preview.err, kQuestion));
    ASSERT_EQ(Records(dir).size(), 1u);
    EXPECT_EQ(Records(dir)[0].outcome, kAuditPreviewed);
}

TEST(CliSignals, AHangUpMidWriteStopsBetweenBlocksSaysSoAndIsRecorded)
{
    TempDir dir;
    Save(dir / "new.sin", Pattern(4));
    // Paced, the write takes a few seconds: long enough to hang up in its middle.
    Radio radio({"--pace"});
    ASSERT_FALSE(radio.Device().empty());
    ChildProcess cli;
    ASSERT_TRUE(cli.Start({kCli, "write", "--port", radio.Device(), (dir / "new.sin").string()},
                          {{"XDG_DATA_HOME", (dir / "data").string()}}));
    ASSERT_TRUE(cli.WaitForStderr(Shown(kTextProgressLabel) + "20%", kRunMs)) << cli.Stderr();
    cli.Signal(SIGHUP);
    EXPECT_EQ(cli.Wait(kRunMs), 1) << cli.Stderr();
    EXPECT_TRUE(Contains(cli.Stderr(), Shown(kTextWriteIncomplete))) << cli.Stderr();
    const long blocks = radio.Stop()["writeBlocks"];
    EXPECT_GT(blocks, 0);
    EXPECT_LT(blocks, kWriteBlocks);
    const std::vector<AuditRecord> records = Records(dir);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].outcome, kAuditCancelled);
}

}  // namespace
}  // namespace mr::test
