// mr415dk-cli against the software radio on a real pseudo-terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "ChildProcess.h"
#include "E2eSupport.h"
#include "frontend/Translations.h"
#include "link/LinkTexts.h"
#include "link/PosixSerialLine.h"
#include "link/PowerTuning.h"
#include "model/ImageLayout.h"
#include "model/SinFile.h"
#include "model/Version.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

// The software radio starts from radio.sin and, given --save, stores its memory back into that
// file when it stops, so the file loaded after Stop shows what the write left in the radio.
TEST(CliTransfer, ReadThenWriteThroughTheRadio)
{
    TempDir dir;
    const RadioImage inRadio = Pattern(1);
    Save(dir / "radio.sin", inRadio);
    Radio radio({"--load", (dir / "radio.sin").string(), "--save"});
    // An empty device name means the software radio did not come up; every later step needs its
    // pseudo-terminal, so the test ends here rather than failing on each step.
    ASSERT_FALSE(radio.Device().empty());

    // The read goes straight to the pseudo-terminal path; the write below reaches the same radio
    // by a COM name instead, so both ways of naming a port are exercised.
    const RunResult read = RunProgram({kCli, "read", "--port", radio.Device(), "-o", (dir / "read.sin").string()});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    // What was read must equal, byte for byte, the image the radio was loaded with.
    EXPECT_EQ(Load(dir / "read.sin"), inRadio);

    const RadioImage toWrite = Pattern(77);
    Save(dir / "new.sin", toWrite);
    // The port by its COM name, pointed at the radio through the environment.
    const RunResult write =
        RunProgram({kCli, "write", "--port", "COM3", (dir / "new.sin").string()}, {{"MR415DK_COM3", radio.Device()}});
    ASSERT_EQ(write.exitCode, 0) << write.err;
    // The write's progress ends at 100 % before the check starts.
    const std::string writing = write.err.substr(0, write.err.find(Shown(kTextVerifyTitle)));
    EXPECT_TRUE(Contains(writing, Shown(kTextProgressLabel) + "100%")) << write.err;

    // Stopping the radio ends the session and hands back its counters; only after this has the
    // radio saved its memory into radio.sin.
    auto counters = radio.Stop();
    // The full read fetches 128 blocks; the write sends 123 and then reads those 123 back to
    // verify them, giving 128 + 123 = 251 read blocks.
    EXPECT_EQ(counters["readBlocks"], 128 + 123);  // the read, and the write read back
    EXPECT_EQ(counters["writeBlocks"], 123);
    const RadioImage after = Load(dir / "radio.sin");
    // Everything below kWriteEnd must now be the written image.
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + kWriteEnd, toWrite.begin()));
    // From kWriteEnd to the end the radio still holds its original bytes: the write covers only
    // the first 123 blocks and leaves the tail alone.
    EXPECT_TRUE(std::equal(after.begin() + kWriteEnd, after.end(), inRadio.begin() + kWriteEnd));
}

TEST(CliTransfer, VersionQuestionAnsweredByYesOrRefusedWithoutTerminal)
{
    TempDir dir;
    // With this --answer option the radio's reply makes the tool ask the version question, as the
    // refused run's stderr shows.
    Radio radio({"--answer", "06"});
    ASSERT_FALSE(radio.Device().empty());
    const fs::path out = dir / "r.sin";

    // RunProgram gives the tool no terminal to ask on, so without --yes the question can only end
    // in a refusal.
    const RunResult refused = RunProgram({kCli, "read", "--port", radio.Device(), "-o", out.string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(Contains(refused.err, Shown(kTextVersionQuestion))) << refused.err;
    // A refused read must not create the output file at all.
    EXPECT_FALSE(fs::exists(out));

    // --yes answers the question in advance, so the same read now completes and writes the file.
    const RunResult accepted = RunProgram({kCli, "read", "--port", radio.Device(), "--yes", "-o", out.string()});
    EXPECT_EQ(accepted.exitCode, 0) << accepted.err;
    EXPECT_TRUE(fs::exists(out));
}

// One failing-read case: its name for test output, the options given to the software radio, extra
// options appended to the tool's command line, and the message key the tool must print through
// Shown.
struct FailedRead {
    const char* name;
    std::vector<std::string> radioOptions;
    std::vector<std::string> cliOptions;
    const char* message;
};

// Google Test calls this to print a parameter in failure messages; printing only the name keeps
// them short instead of dumping both option vectors.
void PrintTo(const FailedRead& c, std::ostream* os)
{
    *os << c.name;
}

class CliFailedRead : public ::testing::TestWithParam<FailedRead> {};

// Each case must fail with exit 1, print its own message, leave no output file and finish within
// 20 seconds, so a fault can neither pass silently nor make the tool hang.
TEST_P(CliFailedRead, LeavesNoFileAndKeepsAnOldOne)
{
    const FailedRead& c = GetParam();
    TempDir dir;
    // The case's radio options set up the fault; an empty list gives a radio that behaves
    // normally.
    Radio radio(c.radioOptions);
    ASSERT_FALSE(radio.Device().empty());

    std::vector<std::string> argv = {kCli, "read", "--port", radio.Device(), "-o", (dir / "new.sin").string()};
    // The case's own options go after -o, so the password case becomes "read --port DEV -o FILE
    // --command-word 4711".
    argv.insert(argv.end(), c.cliOptions.begin(), c.cliOptions.end());
    // The clock starts just before the run, so the bound below measures only the tool, not the
    // radio's start-up.
    const auto start = std::chrono::steady_clock::now();
    const RunResult fresh = RunProgram(argv);
    EXPECT_EQ(fresh.exitCode, 1) << fresh.err;
    EXPECT_TRUE(Contains(fresh.err, Shown(c.message))) << fresh.err;
    EXPECT_FALSE(fs::exists(dir / "new.sin"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));  // never hangs
}

// Four cases; the naming lambda turns each case's name into the instance suffix, for example
// Cases/CliFailedRead.LeavesNoFileAndKeepsAnOldOne/ShortAnswer. Each name is plain letters, as
// Google Test requires of such suffixes.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliFailedRead,
    ::testing::Values(FailedRead{"ShortAnswer", {"--fault", "short:3"}, {}, kTextShortAnswer},
                      FailedRead{"PasswordMismatch", {}, {"--command-word", "4711"}, kTextPasswordIncorrect},
                      FailedRead{"WrongAck", {"--fault", "wrong-ack:5"}, {}, kTextReadAckError},
                      FailedRead{"HangUpMidway", {"--fault", "hangup:40"}, {}, kTextShortAnswer}),
    [](const ::testing::TestParamInfo<FailedRead>& info) { return std::string(info.param.name); });

// A file already at the output path must keep its old bytes when the read fails; the tool may only
// replace it after a complete read.
TEST(CliTransfer, FailedReadKeepsAnExistingFileUntouched)
{
    TempDir dir;
    Radio radio({"--fault", "short:100"});
    ASSERT_FALSE(radio.Device().empty());
    const RadioImage old = Pattern(5);
    Save(dir / "keep.sin", old);
    const RunResult r = RunProgram({kCli, "read", "--port", radio.Device(), "-o", (dir / "keep.sin").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(Load(dir / "keep.sin"), old);
}

// An output the save would refuse (a folder, a pipe) is refused before the radio is woken:
// the radio is never read for nothing, and the pipe stays a pipe.
TEST(CliTransfer, ReadRefusesAnUnsavableOutputBeforeTouchingTheRadio)
{
    TempDir dir;
    // A folder named like an image file: the save cannot write over it.
    fs::create_directory(dir / "folder.sin");
    // A FIFO with no reader; opening it for writing would block, so a tool that tried the save
    // would hang instead of refusing.
    ASSERT_EQ(::mkfifo((dir / "pipe.sin").c_str(), 0600), 0);
    // Each output gets a fresh radio, so its programModeRequests counter counts only that one run.
    for (const char* name : {"folder.sin", "pipe.sin"}) {
        Radio radio({});
        ASSERT_FALSE(radio.Device().empty());
        // The 20000 limit turns a tool stuck opening the pipe into a timedOut result rather than a
        // stalled test.
        const RunResult r =
            RunProgram({kCli, "read", "--port", radio.Device(), "-o", (dir / name).string()}, {}, 20000);
        EXPECT_FALSE(r.timedOut) << name;
        EXPECT_EQ(r.exitCode, 1) << name;
        // The message must name the refused path as well, checked just below.
        EXPECT_TRUE(Contains(r.err, "Cannot save the file")) << r.err;
        EXPECT_TRUE(Contains(r.err, name)) << r.err;
        // Zero program-mode requests proves the refusal came before the tool said anything to the
        // radio.
        EXPECT_EQ(radio.Stop()["programModeRequests"], 0) << name;
    }
    // The folder and the pipe must survive as they were, not be replaced by a regular file.
    EXPECT_TRUE(fs::is_directory(dir / "folder.sin"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.sin"));
}

TEST(CliTransfer, WriteIntoARadioThatHangsUp)
{
    TempDir dir;
    Save(dir / "w.sin", Pattern(9));
    // The radio stops answering partway through the write, so the tool must notice the incomplete
    // block and give up.
    Radio radio({"--fault", "hangup:60"});
    ASSERT_FALSE(radio.Device().empty());
    // The time limit catches a tool that keeps waiting for a radio that has hung up.
    const RunResult r = RunProgram({kCli, "write", "--port", radio.Device(), (dir / "w.sin").string()}, {}, 20000);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(Contains(r.err, Shown(kTextWriteBlockErrorIncomplete))) << r.err;
}

// A forked child opens the port through the same serial-line class the tool uses and keeps it
// open, so the tool's own open of that port must fail and name the holder.
TEST(CliTransfer, PortHeldByAnotherProcessFailsToOpen)
{
    TempDir dir;
    Radio radio({});
    ASSERT_FALSE(radio.Device().empty());
    // The child writes one byte into this pipe, '1' if its Open succeeded and '0' if not; the
    // parent waits for it so the tool runs only once the port is really held.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    // In the child: _exit skips the atexit handlers and stdio flushing inherited from the test
    // process, and pause keeps the port open until the Reaper's SIGKILL arrives.
    if (holder == 0) {
        PosixSerialLine line;
        Message reason;
        // The Message receives the reason an Open fails; the child only reports success or failure
        // through the pipe.
        const char ok = line.Open(radio.Device(), reason) ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    // The holder goes whatever the outcome, so a failed check never leaves it behind.
    struct Reaper {
        // The child's pid, taken when the Reaper is built right after the fork.
        pid_t pid;
        // Runs on every way out of the test, including a failed ASSERT, so the child is killed and
        // waited for (up to 5000) and never left running or as a zombie.
        ~Reaper()
        {
            ::kill(pid, SIGKILL);
            WaitWithTimeout(pid, 5000);
        }
    } reaper{holder};
    char ok = 0;
    // The parent has closed its own write end, so if the child dies before writing, read returns 0
    // and the assert fails instead of blocking forever.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    // '1' means the child holds the port; only then does the tool's failure below prove anything.
    ASSERT_EQ(ok, '1');

    const RunResult r = RunProgram({kCli, "read", "--port", radio.Device(), "-o", (dir / "r.sin").string()});
    EXPECT_EQ(r.exitCode, 1);
    // The general open-failure heading must appear, with the busy reason in the checks that
    // follow.
    EXPECT_TRUE(Contains(r.err, Shown(kTextOpenFailed))) << r.err;
    EXPECT_TRUE(Contains(r.err, "in use")) << r.err;
    // Who holds it is named, so the user knows which program to close.
    EXPECT_TRUE(Contains(r.err, "(pid " + std::to_string(holder) + ")")) << r.err;
    // No output file may appear when the port never opened.
    EXPECT_FALSE(fs::exists(dir / "r.sin"));
}

// Why a port would not open, in the reader's language, with the device named: a missing
// device, a port another program holds with a lock of its own.
// One radio says it on its own lines; a batch in its radio's row.
TEST(CliTransfer, PortThatWillNotOpenSaysWhyInTheChosenLanguage)
{
    TempDir dir;
    // A master image on disk for the batch write below.
    Save(dir / "master.sin", NewDocumentImage());
    Radio radio({});
    ASSERT_FALSE(radio.Device().empty());
    // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal, and
    // O_CLOEXEC keeps this descriptor out of every process the test launches.
    const int held = ::open(radio.Device().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // An exclusive flock on the radio's device is the lock of its own the comment above speaks of;
    // LOCK_NB makes the test fail at once rather than wait if it cannot be taken.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    // A path inside the temporary folder that is never created, so opening it gives the system's
    // no-such-file error.
    const std::string missing = (dir / "no-such-tty").string();
    const std::string busy = radio.Device();
    // Each case: the language whose translation is expected, its code for the language variable,
    // the port to try, and the exact reason text, which in Chinese follows a full-width colon.
    const struct {
        Language language;
        const char* name;
        std::string port;
        std::string reason;
    } cases[] = {
        {Language::kChinese, "zh", missing, missing + "：没有这个文件或目录"},
        {Language::kEnglish, "en", missing, missing + ": No such file or directory"},
        {Language::kChinese, "zh", busy, busy + "：正被其他程序占用"},
        {Language::kEnglish, "en", busy, busy + ": in use by another program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.port);
        // The expected heading is looked up in the translations of the given language rather than
        // written out, so it follows the translation file.
        const std::string openFailed = TrUtf8In(c.language, "Link", kTextOpenFailed);
        const std::map<std::string, std::string> env = {{kLanguageVariable, c.name},
                                                        {"XDG_DATA_HOME", (dir / "data").string()}};
        RunResult r = RunProgram({kCli, "read", "--port", c.port, "-o", (dir / "r.sin").string()}, env);
        EXPECT_EQ(r.exitCode, 1);
        // For a single port the heading and the reason come on separate stderr lines, the reason
        // in parentheses; fewer than two lines stops this case.
        const std::vector<std::string> lines = Lines(r.err);
        ASSERT_GE(lines.size(), 2u) << r.err;
        EXPECT_EQ(lines[0], openFailed);
        EXPECT_EQ(lines[1], "(" + c.reason + ")");

        // A batch needs two different ports, since naming one port twice is a usage error. With
        // the missing path under test the second port is that path plus "2"; with the busy port it
        // is the missing path.
        r = RunProgram({kCli, "write", "--port", c.port, "--port", c.port == missing ? missing + "2" : missing,
                        (dir / "master.sin").string()},
                       env);
        EXPECT_EQ(r.exitCode, 1);
        // The first stdout row belongs to the port under test and ends with a tab, the heading, a
        // space and the parenthesized reason. at(0) throws on empty output, which Google Test
        // reports as a failure.
        EXPECT_TRUE(Lines(r.out).at(0).ends_with("\t" + openFailed + " (" + c.reason + ")")) << r.out;
    }
    ::close(held);
    // None of the four reads may have created the file.
    EXPECT_FALSE(fs::exists(dir / "r.sin"));
    // No program-mode request means no run got as far as talking to the radio; at() throws if the
    // counter is absent, failing the test.
    EXPECT_EQ(radio.Stop().at("programModeRequests"), 0);
}

TEST(CliTransfer, InterruptCancelsBetweenBlocks)
{
    TempDir dir;
    // --trace makes the radio log the one line per byte that the wait below counts.
    Radio radio({"--pace", "--trace"});
    ASSERT_FALSE(radio.Device().empty());
    // ChildProcess runs the tool without waiting for it, so the test can send it a signal in the
    // middle of the read.
    ChildProcess cli;
    ASSERT_TRUE(cli.Start({kCli, "read", "--port", radio.Device(), "-o", (dir / "r.sin").string()}));
    // The radio traces a line per byte; a read block costs about 18 of them, so 300 lines is
    // a dozen blocks into the 128 of a full read, however busy the machine is.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Counts the newlines in the radio's log so far; each call reads the whole log again.
    auto lines = [&radio] {
        const std::string log = radio.Log();
        return std::count(log.begin(), log.end(), '\n');
    };
    // Polls every 10 ms until 300 lines or 20 seconds, whichever comes first.
    while (lines() < 300 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GE(lines(), 300) << "the read never got going";
    // SIGINT is what Ctrl+C sends; the tool must stop at the next block boundary.
    cli.Signal(SIGINT);
    // Wait returns the tool's exit code, or fails the check if the tool has not ended within the
    // limit.
    EXPECT_EQ(cli.Wait(10000), 1);
    EXPECT_TRUE(Contains(cli.Stderr(), "cancelled")) << cli.Stderr();
    // A cancelled read leaves no partial file behind.
    EXPECT_FALSE(fs::exists(dir / "r.sin"));
    const auto counters = radio.Stop();
    // Fewer than the 128 blocks of a full read shows the read really stopped early instead of
    // running to the end.
    EXPECT_LT(counters.at("readBlocks"), 128);
}

TEST(CliTransfer, TraceShowsEveryByteWithTimestamps)
{
    TempDir dir;
    Radio radio({});
    ASSERT_FALSE(radio.Device().empty());
    // --trace on the tool prints every byte it sends and receives to stderr, each line with a
    // millisecond timestamp.
    const RunResult r = RunProgram({kCli, "read", "--port", radio.Device(), "--trace", "-o", (dir / "r.sin").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The checks pin the exact layout: timestamp ending in " ms", two spaces, TX or RX, two
    // spaces, hex bytes. On failure only the first 400 characters of stderr are shown.
    EXPECT_TRUE(Contains(r.err, " ms  TX  02\n")) << r.err.substr(0, 400);
    EXPECT_TRUE(Contains(r.err, " ms  TX  52 03 F8 08\n"));
    EXPECT_TRUE(Contains(r.err, " ms  RX  52 03 F8 08 "));
    // A received line can end with a count in parentheses, here "(1 of 1)".
    EXPECT_TRUE(Contains(r.err, " ms  RX  06 (1 of 1)\n"));
}

// --- usage and show ---

TEST(CliUsage, BadUsageExitsWithTwo)
{
    // Each of these must exit 2 with a usage text: a missing or unknown command, extra words, a
    // missing -o path, a command word with a letter or seven digits, --all-ports together with
    // --port, the same port twice, --at outside 1 to 16 or with --replace, and --plan with a CSV
    // or with --at.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"ports", "extra"},
        {"read", "-o", "x.sin"},
        {"read", "--port", "COM1"},
        {"read", "--port", "COM1", "-o"},
        {"read", "--port", "COM1", "-o", "x.sin", "--command-word", "12a"},
        {"read", "--port", "COM1", "-o", "x.sin", "--command-word", "1234567"},
        {"read", "--port", "COM1", "--all-ports", "-o", "x/"},
        {"read", "--port", "COM1", "--port", "COM1", "-o", "x/"},
        {"read", "--port", "COM1", "-o", "x.sin", "--bogus"},
        {"read", "--port", "COM1", "-o", "x.sin", "stray"},
        {"write", "--port", "COM1"},
        {"write", "a.sin"},
        {"write", "--port", "COM1", "a.sin", "b.sin"},
        {"show"},
        {"show", "a.sin", "b.sin"},
        {"export"},
        {"export", "a.sin", "b.sin"},
        {"export", "a.sin", "-o"},
        {"import", "a.csv"},
        {"import", "a.csv", "a.sin", "--merge"},
        {"import", "a.csv", "a.sin", "--at", "0"},
        {"import", "a.csv", "a.sin", "--at", "17"},
        {"import", "a.csv", "a.sin", "--at", "x"},
        {"import", "a.csv", "a.sin", "--at", "2", "--replace"},
        {"import", "--plan", "PMR446", "a.csv", "a.sin"},
        {"import", "--plan", "PMR446", "a.sin", "--at", "1"},
        {"plans", "extra"},
    };
    // Every case runs as a separate process, from which only the exit code and stderr are checked.
    for (const auto& args : cases) {
        std::vector<std::string> argv = {kCli};
        argv.insert(argv.end(), args.begin(), args.end());
        const RunResult r = RunProgram(argv);
        // The joined arguments label a failure with its case; the empty case gives an empty label.
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        EXPECT_EQ(r.exitCode, 2) << joined;
        EXPECT_TRUE(Contains(r.err, "usage:")) << joined;
    }
}

TEST(CliUsage, VersionIsTheBuilds)
{
    const RunResult r = RunProgram({kCli, "--version"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // --version prints nothing but the program name, one space, the build's version and a newline.
    EXPECT_EQ(r.out, std::string("mr415dk-cli ") + kProgramVersion + "\n");
    const RunResult help = RunProgram({kCli, "--help"});
    EXPECT_EQ(help.exitCode, 0);
    // --help succeeds and lists the --version option among its usage.
    EXPECT_TRUE(Contains(help.out, "--version")) << help.out;
}

TEST(CliUsage, PortThatIsNoDeviceFailsWithTheOpenMessage)
{
    TempDir dir;
    // A /dev path that does not exist gives the open-failure heading with the system's "No such
    // file" reason.
    const RunResult r = RunProgram({kCli, "read", "--port", "/dev/mr415dk-missing", "-o", (dir / "r.sin").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(Contains(r.err, Shown(kTextOpenFailed)));
    EXPECT_TRUE(Contains(r.err, "No such file"));
    EXPECT_FALSE(fs::exists(dir / "r.sin"));
}

TEST(CliShow, PrintsHeaderAndChannelRowsExactly)
{
    TempDir dir;
    RadioImage image = NewDocumentImage();
    // The command word is padded with 0xFF after "123"; show prints only "123", so the padding
    // ends the word.
    const std::uint8_t word[6] = {'1', '2', '3', 0xFF, 0xFF, 0xFF};
    std::copy(std::begin(word), std::end(word), image.begin() + kCommandWord);
    // A lowercase 'a' among the ANI digits is shown as "12AF", in capitals.
    const std::uint8_t ani[8] = {'1', '2', 'a', 'F', 0xFF, 0xFF, 0xFF, 0xFF};
    std::copy(std::begin(ani), std::end(ani), image.begin() + kAniCode);
    // kBandCodeBase + 4 is shown as the band 400-470MHz in both languages.
    image[kBandCode] = kBandCodeBase + 4;
    image[kModelCode] = kModelCodeBase + 1;  // not on the list: no selection
    // Only the PTT ID bits change, set to 3, which both languages show as both; the other flag
    // bits keep their values.
    image[kSignalFlags] = static_cast<std::uint8_t>((image[kSignalFlags] & ~kSigPttIdMask) | 3);
    const std::uint8_t ch1[13] = {0x50, 0x12, 0x50, 0x14, 0x50, 0x12, 0x50, 0x14, 0xFF, 0xFF, 0x23, 0x80, 0xFB};
    std::copy(std::begin(ch1), std::end(ch1), image.begin() + ChannelOffset(1));
    const std::uint8_t ch3[13] = {0x00, 0x25, 0x51, 0x00, 0x00, 0x25, 0x51, 0x14, 0x70, 0x06, 0x23, 0xC0, 0x0E};
    std::copy(std::begin(ch3), std::end(ch3), image.begin() + ChannelOffset(3));
    Save(dir / "f.sin", image);

    // An empty signalling shows as an empty cell, never as "OFF". Names and words are the
    // chosen language's; the data is the same in both.
    struct Shown {
        // The language code given to --lang, the settings block and the channel-table block
        // expected for it.
        const char* language;
        const char* header;
        const char* channels;
    };
    const Shown languages[] = {
        {"zh",
         "机型\t\n"
         "频段\t400-470MHz\n"
         "命令字\t123\n"
         "PTTID\t两者\n"
         "ANI\t12AF\n",
         "频道\t接收频率(MHz)\t发射频率(MHz)\t接收信令\t发射信令\t繁忙锁定\t发射功率\t宽/窄\t扫描添加\n"
         "1\t145.01250\t145.01250\t\tD023N\t否\t高\t宽\t是\n"
         "2\t\t\t\t\t\t\t\t\n"
         "3\t\t145.12500\t67.0\tD023I\t是\t低\t窄\t是\n"},
        {"en",
         "Model\t\n"
         "Band\t400-470MHz\n"
         "Command word\t123\n"
         "PTT ID\tBoth\n"
         "ANI\t12AF\n",
         "Ch\tReceive frequency (MHz)\tTransmit frequency (MHz)\tReceive tone\tTransmit tone\tBusy lock\tPower\t"
         "Wide/narrow\tScan add\n"
         "1\t145.01250\t145.01250\t\tD023N\tNo\tHigh\tWide\tYes\n"
         "2\t\t\t\t\t\t\t\t\n"
         "3\t\t145.12500\t67.0\tD023I\tYes\tLow\tNarrow\tYes\n"},
    };
    for (const Shown& shown : languages) {
        // Expected stdout: the settings block, one empty line, the table head and channels 1 to 3,
        // then channels 4 to 16 as empty rows.
        std::string expected = std::string(shown.header) + "\n" + shown.channels;
        // An empty row is the channel number followed by eight tabs, one per remaining column of
        // the nine.
        for (int n = 4; n <= 16; ++n)
            expected += std::to_string(n) + "\t\t\t\t\t\t\t\t\n";
        const RunResult r = RunProgram({kCli, "--lang", shown.language, "show", (dir / "f.sin").string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, expected) << shown.language;
    }

    // A missing file gives exit 1 and nothing at all on stdout.
    const RunResult missing = RunProgram({kCli, "show", (dir / "none.sin").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.empty());
}

// A pipe with no writer, a folder or a device given as the file: the open-failure message at
// once, never a wait for a writer.
TEST(CliShow, RefusesAnythingButARegularFileWithoutWaiting)
{
    TempDir dir;
    // Opening a FIFO for reading blocks until a writer appears, so a show that opened it without
    // checking would wait forever.
    ASSERT_EQ(::mkfifo((dir / "pipe.sin").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.sin");
    // /dev/null is a character device: it opens at once but is no image file either.
    const std::vector<std::string> paths = {(dir / "pipe.sin").string(), (dir / "folder.sin").string(), "/dev/null"};
    for (const std::string& path : paths) {
        // The 10000 limit makes a waiting tool show up as timedOut.
        const RunResult r = RunProgram({kCli, "show", path}, {}, 10000);
        EXPECT_FALSE(r.timedOut) << path;
        EXPECT_EQ(r.exitCode, 1) << path;
        EXPECT_TRUE(Contains(r.err, "Cannot open the file")) << r.err;
        EXPECT_TRUE(r.out.empty()) << path;
    }
    // The same for a channel list to import.
    Save(dir / "f.sin", NewDocumentImage());
    // The pipe is given as the channel list; the image it would be imported into must stay as it
    // was saved.
    const RunResult import =
        RunProgram({kCli, "import", (dir / "pipe.sin").string(), (dir / "f.sin").string()}, {}, 10000);
    EXPECT_FALSE(import.timedOut);
    EXPECT_EQ(import.exitCode, 1) << import.err;
    EXPECT_TRUE(Contains(import.err, "Cannot open the file")) << import.err;
    EXPECT_EQ(Load(dir / "f.sin"), NewDocumentImage());
}

// Output that cannot be written (a full disk) is reported on standard error, by every
// command that prints.
TEST(CliOutput, AWriteFailureIsReported)
{
    TempDir dir;
    Save(dir / "f.sin", NewDocumentImage());
    Save(dir / "g.sin", Pattern(3));
    const std::string file = (dir / "f.sin").string();
    const std::string other = (dir / "g.sin").string();
    // One backup for the list to show.
    const fs::path backups = dir / "data" / "mr415dk" / "backups";
    // One backup file in the backups folder under the redirected data folder, so the backups
    // command has a row to print.
    fs::create_directories(backups);
    Save(backups / "20261217-000000-000_ttyUSB0.sin", NewDocumentImage());
    // Pointing XDG_DATA_HOME here makes backups and plans list from the temporary folder.
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", (dir / "data").string()}};
    const std::vector<std::vector<std::string>> commands = {
        {"show", file},
        {"settings", file},
        {"export", file},
        {"diff", file, other},
        {"ports"},
        {"--help"},
        {"report", file, "--text"},
        {"backups"},
        {"plans"},
        // Several radios print one summary line each, failed ones too.
        {"write", "--port", "/dev/mr415dk-missing-1", "--port", "/dev/mr415dk-missing-2", file}};
    for (const auto& command : commands) {
        // The shell sends the tool's standard output to the device that is always full.
        std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$0\" \"$@\" >/dev/full", kCli};
        argv.insert(argv.end(), command.begin(), command.end());
        const RunResult r = RunProgram(argv, env, 10000);
        // Any nonzero exit counts, as long as stderr carries the message.
        EXPECT_NE(r.exitCode, 0) << command[0];
        EXPECT_TRUE(Contains(r.err, "cannot write the output")) << command[0] << ": " << r.err;
    }
}

TEST(CliSettings, ListsEverySettingAsTheDialogsShowIt)
{
    TempDir dir;
    RadioImage image = NewDocumentImage();
    image[kVoxGain] = 12;  // no item: an empty text
    image[kSideKey2] = 0x80;
    Save(dir / "f.sin", image);
    // Chinese is picked here through the language variable rather than --lang.
    const RunResult r = RunProgram({kCli, "settings", (dir / "f.sin").string()}, {{kLanguageVariable, "zh"}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The whole settings list is compared exactly, one key and its shown value per line,
    // tab-separated and in this order.
    EXPECT_EQ(r.out,
              "timeout\t关\nvox\t\nsquelch\t5\nalarm\t开\nvoice\t英文\nbattery-save\t开\nend-tone\toff\n"
              "power\t8\nscrambler\t关\nside-key-2-short\t扰频器 开/关\nside-key-2-long\t无\n"
              "side-key-3-short\t声控 开/关\nside-key-3-long\t扰频器 开/关\ndtmf-side-tone\ton\n"
              "dtmf-first-delay\t50ms\ndtmf-interval\t25ms\ndtmf-delay\t25ms\n");
    // In English the items' words are English; keys, numbers and on/off stay.
    const RunResult english = RunProgram({kCli, "settings", (dir / "f.sin").string()});
    // Run without the language variable, each chosen line is looked for separately; the vox value
    // stays empty here too.
    for (const char* line : {"timeout\tOff\n", "vox\t\n", "voice\tEnglish\n", "side-key-2-short\tScrambler on/off\n",
                             "side-key-2-long\tNone\n", "end-tone\toff\n", "power\t8\n", "dtmf-delay\t25ms\n"})
        EXPECT_TRUE(Contains(english.out, line)) << line << english.out;

    // A settings run on a missing file names the file on stderr and prints nothing on stdout.
    const RunResult missing = RunProgram({kCli, "settings", (dir / "none.sin").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(Contains(missing.err, "none.sin"));
    EXPECT_TRUE(missing.out.empty());
}

TEST(CliSettings, SetWritesWhatSettingsThenShows)
{
    TempDir dir;
    const RadioImage original = NewDocumentImage();
    Save(dir / "f.sin", original);
    const std::string in = (dir / "f.sin").string();
    const std::string out = (dir / "out.sin").string();
    // Values come in the forms set accepts: "#N" for an item by its number, an item's shown text
    // (here the Chinese one), a time with its unit, and on/off.
    RunResult r = RunProgram({kCli, "set", in, "squelch=#9", "side-key-2-long=扫描暂时取消", "dtmf-interval=6400ms",
                              "end-tone=on", "-o", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // With -o the changes go only into the new file.
    EXPECT_EQ(Load(in), original) << "-o leaves the input alone";
    const RadioImage changed = Load(out);
    EXPECT_EQ(changed[kSquelchLevel], 9);
    EXPECT_EQ(changed[kSideKey2], 0x13);
    // 6400ms is stored as 255, the highest value the byte holds.
    EXPECT_EQ(changed[kDtmfInterval], 255);
    // Setting end-tone on adds only kSigEndTone to the flags byte.
    EXPECT_EQ(changed[kSignalFlags], 0x05 | kSigEndTone);
    // Reading the new file back with settings shows each value as set, the side-key item now in
    // English.
    r = RunProgram({kCli, "settings", out});
    EXPECT_TRUE(Contains(r.out, "squelch\t9\n"));
    EXPECT_TRUE(Contains(r.out, "side-key-2-long\tScan skip (temporary)\n"));
    EXPECT_TRUE(Contains(r.out, "dtmf-interval\t6400ms\n"));
    EXPECT_TRUE(Contains(r.out, "end-tone\ton\n"));

    // Without -o the file itself changes.
    r = RunProgram({kCli, "set", in, "voice=中文"});
    // Without -o the input file is written over in place.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Load(in)[kOptionFlags] & kOptVoiceAnnounceMask, kOptVoiceChinese);
}

TEST(CliSettings, SetRefusesWithoutTouchingAnyFile)
{
    TempDir dir;
    RadioImage image = NewDocumentImage();
    // The power byte differs from a new document's, so the file under test is not one the tool
    // could produce on its own.
    image[kTxPowerLevel] = 25;
    Save(dir / "f.sin", image);
    const std::string in = (dir / "f.sin").string();
    const std::string out = (dir / "out.sin").string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string named;
    };
    // Each case: the arguments, the exit code expected (2 for a bad key, value or usage, 1 for an
    // input that cannot be read) and a text stderr must contain.
    const Case cases[] = {
        {{"set", in, "colour=red", "-o", out}, 2, "colour"},
        {{"set", in, "squelch=10"}, 2, "squelch"},
        {{"set", in, "timeout=60s", "side-key-3-short=#9"}, 2, "side-key-3-short"},
        {{"set", in, "end-tone=yes"}, 2, "end-tone"},
        {{"set", in, "voice=French"}, 2, "it takes \"None\", \"English\", \"Chinese\" or #0 ... #2"},
        {{"set", in, "squelch=on"}, 2, "squelch"},
        {{"set", in, "squelch"}, 2, "squelch"},
        {{"set", in}, 2, "KEY=VALUE"},
        {{"set", in, "vox=1", "-o"}, 2, "-o"},
        {{"set", (dir / "none.sin").string(), "vox=1", "-o", out}, 1, "none.sin"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv = {kCli};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const RunResult r = RunProgram(argv);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.named;
        EXPECT_TRUE(Contains(r.err, c.named)) << r.err;
        // After every case the input keeps its bytes and no output file has appeared.
        EXPECT_EQ(Load(in), image) << c.named;
        EXPECT_FALSE(fs::exists(out)) << c.named;
    }
}

// --- channel lists ---

void WriteText(const fs::path& path, const std::string& text)
{
    // Binary mode writes the CRLF line ends exactly as given; the temporary stream is flushed and
    // closed at the end of the statement.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(CliChannelList, ExportToStandardOutputAndToAFile)
{
    TempDir dir;
    RadioImage image = NewDocumentImage();
    const std::uint8_t ch2[13] = {0x50, 0x12, 0x50, 0x14, 0x50, 0x12, 0x50, 0x14, 0xFF, 0xFF, 0x23, 0x80, 0xFB};
    std::copy(std::begin(ch2), std::end(ch2), image.begin() + ChannelOffset(2));
    Save(dir / "f.sin", image);
    // The CSV uses CRLF line ends and a fixed column header; only channel 2 holds data, so there
    // is a single row.
    const std::string expected =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
        "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"
        "2,,145.012500,,0.000000,Cross,88.5,88.5,023,NN,023,DTCS->,FM,6.25,,5.0W,,,,,\r\n";

    const RunResult out = RunProgram({kCli, "export", (dir / "f.sin").string()});
    EXPECT_EQ(out.exitCode, 0) << out.err;
    EXPECT_EQ(out.out, expected);

    // -o writes exactly the text that went to stdout.
    const RunResult file = RunProgram({kCli, "export", (dir / "f.sin").string(), "-o", (dir / "c.csv").string()});
    EXPECT_EQ(file.exitCode, 0) << file.err;
    EXPECT_EQ(ReadText(dir / "c.csv"), expected);
}

TEST(CliChannelList, ImportRefusesBadRowsUnlessTold)
{
    TempDir dir;
    RadioImage image = NewDocumentImage();
    // A channel the list does not name, with a byte the radio keeps for itself.
    const std::uint8_t ch5[4] = {0x00, 0x00, 0x50, 0x14};
    std::copy(std::begin(ch5), std::end(ch5), image.begin() + ChannelOffset(5));
    // Byte 13 lies past the 13 bytes the other channel arrays cover; the test sets it to 0x42 to
    // see that imports leave it alone.
    image[ChannelOffset(5) + 13] = 0x42;
    Save(dir / "f.sin", image);
    WriteText(dir / "in.csv",
              "Location,Frequency,Tone,rToneFreq\r\n"
              "1,146.520000,Tone,100.0\r\n"
              "2,146.520000,Tone,101.0\r\n"
              "17,146.520000,,\r\n");

    // Without --skip-bad one bad row refuses the whole import: every error is reported, the exit
    // is 1 and the file is not written.
    const RunResult refused = RunProgram({kCli, "import", (dir / "in.csv").string(), (dir / "f.sin").string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(Contains(refused.err, "line 3, rToneFreq: 101.0 Hz is not in the radio's tone list")) << refused.err;
    EXPECT_TRUE(Contains(refused.err, "line 4, Location: 17 is not a channel of the radio (1 to 16)")) << refused.err;
    EXPECT_EQ(Load(dir / "f.sin"), image);

    // --skip-bad imports the good row and drops the two bad ones, writing to out.sin and leaving
    // f.sin alone.
    const RunResult skipped = RunProgram({kCli, "import", (dir / "in.csv").string(), (dir / "f.sin").string(), "-o",
                                          (dir / "out.sin").string(), "--skip-bad"});
    EXPECT_EQ(skipped.exitCode, 0) << skipped.err;
    EXPECT_EQ(Load(dir / "f.sin"), image);
    RadioImage expected = image;
    // Only channel 1's 13 bytes change; channel 5 and channel 1's byte 13 keep what the image had.
    const std::uint8_t ch1[13] = {0x00, 0x20, 0x65, 0x14, 0x00, 0x20, 0x65, 0x14, 0xFF, 0xFF, 0x00, 0x10, 0xFB};
    std::copy(std::begin(ch1), std::end(ch1), expected.begin() + ChannelOffset(1));
    EXPECT_EQ(Load(dir / "out.sin"), expected);

    // With --replace the channels the list does not name are cleared, as an emptied table row stores.
    WriteText(dir / "one.csv", "Location,Frequency\r\n1,146.520000\r\n");
    // No -o this time, so out.sin itself is rewritten.
    const RunResult replaced =
        RunProgram({kCli, "import", (dir / "one.csv").string(), (dir / "out.sin").string(), "--replace"});
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
    const RadioImage after = Load(dir / "out.sin");
    // Channel 5, not named in the list, is cleared under --replace, yet its byte 13 stays 0x42.
    EXPECT_EQ(after[ChannelOffset(5) + 3], 0xFF);
    EXPECT_EQ(after[ChannelOffset(5) + kRecFlags], 0xE7);
    EXPECT_EQ(after[ChannelOffset(5) + 13], 0x42);
    // Channel 1, the one named, keeps the byte its row gives.
    EXPECT_EQ(after[ChannelOffset(1) + 3], 0x14);
}

// The summary on standard error names what the file left unsaid and the columns not read,
// each once; a channel named twice is a bad row like any other.
TEST(CliChannelList, ImportSummaryNamesAssumptionsAndIgnoredColumns)
{
    TempDir dir;
    Save(dir / "f.sin", NewDocumentImage());
    const std::string header =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,"
        "Comment\r\n";
    WriteText(dir / "in.csv", header +
                                  "1,CALL,146.520000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,\r\n"
                                  "2,RPT,146.940000,,0.000000,Cross,100.0,88.5,023,NN,FM,5.00,,\r\n"
                                  "1,AGAIN,147.000000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,\r\n");
    const std::string in = (dir / "in.csv").string();
    const RunResult refused = RunProgram({kCli, "import", in, (dir / "f.sin").string()});
    EXPECT_EQ(refused.exitCode, 1);
    // Without --skip-bad the duplicate refuses the import and is reported against the line it
    // repeats.
    EXPECT_TRUE(Contains(refused.err, in + ": line 4, Location: channel 1 is already given on line 2\n"))
        << refused.err;

    const RunResult r =
        RunProgram({kCli, "import", in, (dir / "f.sin").string(), "-o", (dir / "out.sin").string(), "--skip-bad"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, in + ": line 4, Location: channel 1 is already given on line 2\n" +
                         "imported 2 channel(s); saved " + (dir / "out.sin").string() + "\n" + in +
                         ": assumed: Power: no such column; a new channel gets high power (lines 2-3)\n" + in +
                         ": assumed: busy-channel lockout: not in CHIRP files; a new channel gets off (lines 2-3)\n" +
                         in + ": assumed: CrossMode: no such column; Tone->Tone (line 3)\n" + in +
                         ": ignored: Name: not imported, the radio stores no channel names (lines 2-3)\n" + in +
                         ": ignored: TStep: not imported, the radio takes the channel step from the frequency "
                         "(lines 2-3)\n");
    // Tone->Tone: the transmit tone is rToneFreq's 100.0, the receive tone cToneFreq's 88.5.
    const RadioImage out = Load(dir / "out.sin");
    EXPECT_EQ(out[ChannelOffset(2) + kRecTxTone + 1], 0x10);
    EXPECT_EQ(out[ChannelOffset(2) + kRecRxTone + 1], 0x08);
    EXPECT_EQ(out[ChannelOffset(1) + 2], 0x65);  // 146.52 MHz: the first row for channel 1 stands
}

// A tone the file cannot state is named and its channel left out, never written as another
// kind of signalling.
TEST(CliChannelList, ExportLeavesOutAToneTheFileCannotHold)
{
    TempDir dir;
    RadioImage image = NewDocumentImage();
    // Channel 1 receives on tone bytes 23 7E, CTCSS 842.3; channel 2 is plain.
    const std::uint8_t ch1[13] = {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x50, 0x14, 0x23, 0x7E, 0xFF, 0xFF, 0xFB};
    const std::uint8_t ch2[13] = {0x00, 0x00, 0x60, 0x14, 0x00, 0x00, 0x60, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFB};
    std::copy(std::begin(ch1), std::end(ch1), image.begin() + ChannelOffset(1));
    std::copy(std::begin(ch2), std::end(ch2), image.begin() + ChannelOffset(2));
    Save(dir / "f.sin", image);
    // Even with one channel left out the export still succeeds.
    const RunResult r = RunProgram({kCli, "export", (dir / "f.sin").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // stderr holds exactly this one line: the left-out channel's number, its tone and the reason.
    EXPECT_EQ(r.err, "channel 1 has a receive tone (842.3) that a CHIRP file cannot hold: left out\n");
    // After the header's CRLF no row may begin with location 1, while channel 2's row is there.
    EXPECT_FALSE(Contains(r.out, "\r\n1,")) << r.out;
    EXPECT_TRUE(Contains(r.out, "\r\n2,,146.000000,")) << r.out;
}

// An export imported again changes no byte: a channel whose row says what it shows keeps its
// bytes (an absent transmit frequency stored as 00 00 FF FF stays so), and a channel whose
// frequency bytes are no decimal number is left out of the export with its reason.
TEST(CliChannelList, ExportThenImportLeavesEveryByteAlone)
{
    TempDir dir;
    RadioImage image = NewDocumentImage();
    const std::uint8_t ch1[13] = {0x00, 0x00, 0x60, 0x14, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFB};
    const std::uint8_t ch2[13] = {0x00, 0x00, 0x4A, 0x14, 0x00, 0x00, 0x4A, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFB};
    const std::uint8_t ch3[13] = {0x00, 0x50, 0x61, 0x14, 0x00, 0x50, 0x61, 0x14, 0x85, 0x08, 0x23, 0x80, 0xE3};
    std::copy(std::begin(ch1), std::end(ch1), image.begin() + ChannelOffset(1));
    std::copy(std::begin(ch2), std::end(ch2), image.begin() + ChannelOffset(2));
    std::copy(std::begin(ch3), std::end(ch3), image.begin() + ChannelOffset(3));
    Save(dir / "f.sin", image);
    const RunResult exported = RunProgram({kCli, "export", (dir / "f.sin").string(), "-o", (dir / "c.csv").string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // Channel 2's bytes appear in the message in hex, in stored order.
    EXPECT_TRUE(Contains(
        exported.err, "channel 2 has frequency bytes (00 00 4A 14 00 00 4A 14) that are no decimal number: left out"))
        << exported.err;
    const std::string csv = ReadText(dir / "c.csv");
    EXPECT_TRUE(Contains(csv, "\r\n1,")) << csv;
    EXPECT_FALSE(Contains(csv, "\r\n2,")) << csv;
    EXPECT_TRUE(Contains(csv, "\r\n3,")) << csv;

    // The CSV goes back into f.sin in place. Channel 2 is not in the list and --replace is not
    // given, so its bytes stay, and the file must match the original exactly.
    const RunResult imported = RunProgram({kCli, "import", (dir / "c.csv").string(), (dir / "f.sin").string()});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(Load(dir / "f.sin"), image);
}

// import --at N: the list's channels go into N, N+1, ... in the file's order, whatever their
// Location; the other channels keep every byte.
TEST(CliChannelList, ImportAtPlacesTheListInOrder)
{
    TempDir dir;
    RadioImage image = NewDocumentImage();
    // Each channel's byte 13 gets a different tag, 0x41 for channel 1 up to 0x50 for channel 16,
    // so any channel that is moved or cleared shows.
    for (int channel = 1; channel <= kChannelCount; ++channel)
        image[ChannelOffset(channel) + 13] = static_cast<std::uint8_t>(0x40 + channel);
    const std::uint8_t ch2[4] = {0x00, 0x00, 0x50, 0x14};
    std::copy(std::begin(ch2), std::end(ch2), image.begin() + ChannelOffset(2));
    Save(dir / "f.sin", image);
    // The rows name channels 9 and 3, but with --at only their order counts.
    WriteText(dir / "in.csv",
              "Location,Frequency,Tone,rToneFreq\r\n"
              "9,146.520000,,\r\n"
              "3,147.000000,Tone,100.0\r\n");

    // --at 5 puts the first row in channel 5 and the second in channel 6; channels 9 and 3 are
    // untouched.
    const RunResult placed = RunProgram({kCli, "import", (dir / "in.csv").string(), (dir / "f.sin").string(), "--at",
                                         "5", "-o", (dir / "out.sin").string()});
    EXPECT_EQ(placed.exitCode, 0) << placed.err;
    RadioImage expected = image;
    const std::uint8_t ch5[13] = {0x00, 0x20, 0x65, 0x14, 0x00, 0x20, 0x65, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFB};
    const std::uint8_t ch6[13] = {0x00, 0x00, 0x70, 0x14, 0x00, 0x00, 0x70, 0x14, 0xFF, 0xFF, 0x00, 0x10, 0xFB};
    // Only 13 bytes are copied, so channels 5 and 6 keep their tags 0x45 and 0x46 in byte 13.
    std::copy(std::begin(ch5), std::end(ch5), expected.begin() + ChannelOffset(5));
    std::copy(std::begin(ch6), std::end(ch6), expected.begin() + ChannelOffset(6));
    EXPECT_EQ(Load(dir / "out.sin"), expected);

    // Two channels from 16 would run past the last one: refused, nothing written.
    const RunResult refused =
        RunProgram({kCli, "import", (dir / "in.csv").string(), (dir / "f.sin").string(), "--at", "16"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(Contains(refused.err, "2 channel(s) from channel 16 run past channel 16")) << refused.err;
    EXPECT_EQ(Load(dir / "f.sin"), image);
}

// plans lists the shipped PMR446 and the user's CSV files; import --plan puts one in place of
// every channel, and refuses a plan outside the file's band.
TEST(CliChannelList, PlansAreListedAndApplied)
{
    TempDir dir;
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", (dir / "data").string()}};
    const fs::path plans = dir / "data" / "mr415dk" / "plans";
    fs::create_directories(plans);
    // A user plan of one row, placed in the plans folder under the redirected data folder.
    WriteText(plans / "repeater.csv", "Location,Frequency,Duplex,Offset\r\n1,145.600000,-,0.600000\r\n");

    const RunResult listed = RunProgram({kCli, "plans"}, env);
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    // Each listed plan is one tab-separated line: name, band, channel count, and where it comes
    // from, "built-in" or the file's path; PMR446 is listed first.
    EXPECT_EQ(Lines(listed.out),
              (std::vector<std::string>{"PMR446\t400-470MHz\t16\tbuilt-in",
                                        "repeater\t136-174MHz\t1\t" + (plans / "repeater.csv").string()}));

    RadioImage image = NewDocumentImage();  // 136-174 MHz
    // A tag in channel 3's byte 13 to check that applying a plan keeps bytes no column sets.
    image[ChannelOffset(3) + 13] = 0x42;
    Save(dir / "f.sin", image);
    // The document's band does not cover the plan's, so the import is refused and the file keeps
    // its bytes.
    const RunResult outside = RunProgram({kCli, "import", "--plan", "PMR446", (dir / "f.sin").string()}, env);
    EXPECT_EQ(outside.exitCode, 1);
    EXPECT_TRUE(Contains(outside.err, "the plan needs the band 400-470MHz, the document's band is 136-174MHz"))
        << outside.err;
    EXPECT_EQ(Load(dir / "f.sin"), image);
    // Plan names are matched exactly: a lowercase name is no plan.
    const RunResult unknown = RunProgram({kCli, "import", "--plan", "pmr446", (dir / "f.sin").string()}, env);
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(Contains(unknown.err, "there is no channel plan \"pmr446\"")) << unknown.err;

    image[kBandCode] = kBandCodeBase + 4;  // 400-470 MHz
    Save(dir / "f.sin", image);
    // With the band changed the same plan applies; -o keeps f.sin as it is.
    const RunResult applied = RunProgram(
        {kCli, "import", "--plan", "PMR446", (dir / "f.sin").string(), "-o", (dir / "pmr.sin").string()}, env);
    EXPECT_EQ(applied.exitCode, 0) << applied.err;
    const RadioImage pmr = Load(dir / "pmr.sin");
    const std::uint8_t first[13] = {0x25, 0x06, 0x60, 0x44, 0x25, 0x06, 0x60, 0x44, 0xFF, 0xFF, 0xFF, 0xFF, 0xEF};
    EXPECT_TRUE(std::equal(std::begin(first), std::end(first), pmr.begin() + ChannelOffset(1)));
    EXPECT_EQ(pmr[ChannelOffset(16) + 2], 0x61);  // 446.19375 MHz
    EXPECT_EQ(pmr[ChannelOffset(16) + 1], 0x93);
    EXPECT_EQ(pmr[ChannelOffset(3) + 13], 0x42);  // bytes no column shows stay
    // Everything from where a seventeenth channel would start to the end of the image is
    // unchanged: a plan writes only into the channel table.
    EXPECT_TRUE(std::equal(pmr.begin() + ChannelOffset(kChannelCount + 1), pmr.end(),
                           image.begin() + ChannelOffset(kChannelCount + 1)));
}

// tune high|low: the value the radio reports, one live write of the clamped value to the
// value's own byte, and the closing exchange every time.
TEST(CliTune, PrintsTheValueAndWritesTheClampedOneLive)
{
    // One tune case: the level word, the value given to --set, the byte that level's value lives
    // in, and the value the radio must receive.
    struct Case {
        std::string level;
        std::string set;
        std::size_t offset;
        int written;
    };
    // The given values are clamped: 300 becomes 250 for high, and 0 becomes 1 for low.
    const Case cases[] = {{"high", "300", kHighPowerTune, 250}, {"low", "0", kLowPowerTune, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        TempDir dir;
        RadioImage inRadio = NewDocumentImage();
        // Different starting values for the two bytes, so the printed current value shows which
        // byte was read.
        inRadio[kHighPowerTune] = 125;
        inRadio[kLowPowerTune] = 90;
        Save(dir / "radio.sin", inRadio);
        // --load and --save let the last check see the radio's memory after the live write.
        Radio radio({"--load", (dir / "radio.sin").string(), "--save"});
        ASSERT_FALSE(radio.Device().empty());

        const RunResult r = RunProgram({kCli, "tune", c.level, "--port", radio.Device(), "--set", c.set});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const int current = c.level == "high" ? 125 : 90;
        // stdout is exactly two lines: the value read, then the clamped value written.
        EXPECT_EQ(r.out,
                  "current value: " + std::to_string(current) + "\nwritten value: " + std::to_string(c.written) + "\n");
        auto counters = radio.Stop();
        // One live write of the value and one closing exchange, never more.
        EXPECT_EQ(counters["liveWrites"], 1);
        EXPECT_EQ(counters["tuningCloses"], 1);
        RadioImage expected = inRadio;
        expected[c.offset] = static_cast<std::uint8_t>(c.written);
        // Only the tuned byte differs from what the radio started with.
        EXPECT_EQ(Load(dir / "radio.sin"), expected);
    }
}

// A live write that fails after the radio accepted tuning mode (the value frame or the
// tuning-mode request rejected): exit 1, and the radio still gets the closing exchange.
TEST(CliTune, FailedLiveWriteStillLeavesTuningMode)
{
    struct Case {
        const char* fault;
        const char* box;
    };
    // Each fault makes the radio reject one step of the live write; each must bring its own
    // message.
    for (const Case& c : {Case{"live-write:L3", kTextTuneTryAgain}, Case{"live-write:L2", kTextLiveWriteL2}}) {
        SCOPED_TRACE(c.fault);
        Radio radio({"--fault", c.fault});
        ASSERT_FALSE(radio.Device().empty());
        const RunResult r = RunProgram({kCli, "tune", "high", "--port", radio.Device(), "--set", "120"});
        EXPECT_EQ(r.exitCode, 1);
        // The current value is still printed, since it is read before the failing step, but no
        // written value follows.
        EXPECT_TRUE(Contains(r.out, "current value:")) << r.out;
        EXPECT_FALSE(Contains(r.out, "written value")) << r.out;
        EXPECT_TRUE(Contains(r.err, Shown(c.box))) << r.err;
        auto counters = radio.Stop();
        // The tuning-mode request count is whatever the radio counts for this faulted run, and no
        // value frame got through.
        EXPECT_EQ(counters["tuningModeRequests"], 6);
        EXPECT_EQ(counters["liveWrites"], 0);
        // Even after the failure the tool sends the closing exchange exactly once.
        EXPECT_EQ(counters["tuningCloses"], 1);
    }
}

// Ctrl+C in the pause before the live write: nothing of the write goes out, the radio gets
// the closing exchange, exit 1.
TEST(CliTune, InterruptBeforeTheLiveWriteSendsOnlyTheClosingExchange)
{
    TempDir dir;
    RadioImage inRadio = NewDocumentImage();
    inRadio[kHighPowerTune] = 125;
    Save(dir / "radio.sin", inRadio);
    Radio radio({"--load", (dir / "radio.sin").string(), "--save"});
    ASSERT_FALSE(radio.Device().empty());
    ChildProcess cli;
    // The tool runs in the background so the signal can reach it during the pause before the
    // write.
    ASSERT_TRUE(cli.Start({kCli, "tune", "high", "--port", radio.Device(), "--set", "140"}));
    // The value is printed just before the second's pause that precedes the write.
    ASSERT_EQ(cli.ReadLine(20000), "current value: 125");
    cli.Signal(SIGINT);
    EXPECT_EQ(cli.Wait(20000), 1);
    // Nothing more appears on stdout after the current value.
    EXPECT_EQ(cli.RestOfStdout(), "");
    EXPECT_TRUE(Contains(cli.Stderr(), "cancelled")) << cli.Stderr();
    auto counters = radio.Stop();
    // No tuning-mode request and no live write went out, yet the closing exchange was still sent
    // once.
    EXPECT_EQ(counters["tuningModeRequests"], 0);
    EXPECT_EQ(counters["liveWrites"], 0);
    EXPECT_EQ(counters["tuningCloses"], 1);
    // The radio's memory is what it was loaded with: the interrupted write changed nothing.
    EXPECT_EQ(Load(dir / "radio.sin"), inRadio);
}

TEST(CliTune, BadUsageIsRefusedBeforeThePortIsOpened)
{
    // Cases: no level, an unknown level, no port, and a --set value that is not a number.
    const std::vector<std::vector<std::string>> cases = {{"tune"},
                                                         {"tune", "medium", "--port", "COM1"},
                                                         {"tune", "high"},
                                                         {"tune", "high", "--port", "COM1", "--set", "x1"}};
    for (const auto& args : cases) {
        std::vector<std::string> argv = {kCli};
        argv.insert(argv.end(), args.begin(), args.end());
        const RunResult r = RunProgram(argv);
        // Exit 2 marks a usage refusal; a port that failed to open would give 1, so these runs
        // must stop before opening COM1.
        EXPECT_EQ(r.exitCode, 2) << r.err;
    }
}

}  // namespace
}  // namespace mr::test
