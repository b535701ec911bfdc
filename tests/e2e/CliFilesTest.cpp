// mr415dk-cli's files: what may be sent to a radio, where outputs may go, and which names
// stand for one port.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "E2eSupport.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> WithCli(std::vector<std::string> args)
{
    args.insert(args.begin(), kCli);
    return args;
}

// A document that is no image: a PDF longer than 1024 bytes, and a file too short.
std::string PdfBytes()
{
    std::string bytes = "%PDF-1.4\n";
    while (bytes.size() < 1500)
        bytes += static_cast<char>('a' + bytes.size() % 26);
    return bytes;
}

// Only a whole image goes to a radio: a longer or shorter file is refused, naming the file
// and its length, by write (one radio or several) and restore alike; nothing reaches the
// radio. --force sends the first 1024 bytes of a longer file.
TEST(CliSendFile, OnlyAnImageOfExactly1024BytesIsSentUnlessForced)
{
    TempDir dir;
    WriteBytes(dir / "manual.pdf", PdfBytes());
    WriteBytes(dir / "short.sin", std::string(1000, '\x11'));
    Radio radio({});
    ASSERT_FALSE(radio.Device().empty());
    const std::string port = radio.Device();
    const std::string log = (dir / "log.jsonl").string();
    const struct {
        const char* file;
        const char* length;
    } files[] = {{"manual.pdf", "this file is 1500 bytes"}, {"short.sin", "this file is 1000 bytes"}};
    for (const auto& f : files) {
        const std::string file = (dir / f.file).string();
        for (const std::vector<std::string>& args : {std::vector<std::string>{"write", "--port", port, file},
                                                     {"write", "--port", port, "--log", log, file},
                                                     {"restore", "--port", port, file}}) {
            const RunResult r = RunProgram(WithCli(args), {}, 20000);
            EXPECT_EQ(r.exitCode, 1) << args[0] << " " << f.file;
            EXPECT_TRUE(Contains(r.err, f.file)) << r.err;
            EXPECT_TRUE(Contains(r.err, f.length)) << r.err;
        }
    }
    EXPECT_FALSE(fs::exists(log));
    EXPECT_EQ(radio.Stop()["programModeRequests"], 0);

    // Told to, the first 1024 bytes go (they are no radio's configuration, so the check's
    // errors are accepted too); a file too short still cannot be sent.
    Save(dir / "radio.sin", NewDocumentImage());
    Radio forced({"--load", (dir / "radio.sin").string(), "--save"});
    ASSERT_FALSE(forced.Device().empty());
    const RunResult shortForced =
        RunProgram({kCli, "write", "--force", "--port", forced.Device(), (dir / "short.sin").string()});
    EXPECT_EQ(shortForced.exitCode, 1) << shortForced.err;
    const RunResult longForced = RunProgram(
        {kCli, "write", "--force", "--accept-findings", "--port", forced.Device(), (dir / "manual.pdf").string()});
    EXPECT_EQ(longForced.exitCode, 0) << longForced.err;
    forced.Stop();
    EXPECT_EQ(ReadBytes(dir / "radio.sin").substr(0, 9), "%PDF-1.4\n");
}

// The commands that rewrite an image file take only a whole image: a longer file would be
// saved back as its first 1024 bytes, the rest lost. Refused, naming the file and its length,
// and left as it was.
TEST(CliSendFile, ACommandThatRewritesAnImageRefusesALongerFile)
{
    TempDir dir;
    std::string bytes(1024, '\0');
    bytes += "notes the user keeps after the image";
    WriteBytes(dir / "long.sin", bytes);
    WriteBytes(dir / "in.csv", "Location,Frequency\r\n1,446.006250\r\n");
    const std::string file = (dir / "long.sin").string();
    for (const std::vector<std::string>& args : {std::vector<std::string>{"import", "--plan", "PMR446", file},
                                                 {"import", (dir / "in.csv").string(), file},
                                                 {"set", file, "squelch=#3"}}) {
        const RunResult r = RunProgram(WithCli(args), {}, 20000);
        EXPECT_EQ(r.exitCode, 1) << args[0] << " " << args[1];
        EXPECT_TRUE(Contains(r.err, "long.sin")) << r.err;
        EXPECT_TRUE(Contains(r.err, "this file is 1060 bytes")) << r.err;
        EXPECT_EQ(ReadBytes(dir / "long.sin"), bytes) << args[0] << " " << args[1];
    }
}

// Every output of every command goes through the checked save: a pipe or a folder where the
// output should go is refused before anything is written (and never waited on), and stays
// what it was; a link to a pipe is followed and refused too.
TEST(CliOutputs, APipeOrAFolderInTheOutputsPlaceIsRefusedAndKept)
{
    TempDir dir;
    Save(dir / "f.sin", NewDocumentImage());
    WriteBytes(dir / "c.csv", "Location,Frequency\r\n1,146.520000\r\n");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "pipe", dir / "link-to-pipe");
    Radio radio({});
    ASSERT_FALSE(radio.Device().empty());
    const std::string file = (dir / "f.sin").string();
    const std::string csv = (dir / "c.csv").string();
    const std::vector<std::vector<std::string>> commands = {
        {"report", file, "-o"},
        {"export", file, "-o"},
        {"set", file, "squelch=#3", "-o"},
        {"import", csv, file, "-o"},
        {"write", "--port", radio.Device(), file, "--log"},
        {"read", "--port", radio.Device(), "-o", (dir / "out").string() + "/", "--log"},
    };
    for (const char* target : {"pipe", "folder", "link-to-pipe"}) {
        for (std::vector<std::string> args : commands) {
            args.push_back((dir / target).string());
            const RunResult r = RunProgram(WithCli(args), {}, 20000);
            EXPECT_FALSE(r.timedOut) << args[0] << " " << target;
            EXPECT_EQ(r.exitCode, 1) << args[0] << " " << target << ": " << r.err;
            EXPECT_TRUE(Contains(r.err, "Cannot save the file")) << args[0] << ": " << r.err;
            EXPECT_TRUE(Contains(r.err, target)) << r.err;
        }
    }
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    EXPECT_TRUE(fs::is_symlink(dir / "link-to-pipe"));
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
    EXPECT_EQ(Load(dir / "f.sin"), NewDocumentImage());
    EXPECT_EQ(radio.Stop()["programModeRequests"], 0);
}

// An output that is one of the command's inputs, under its own name or another (a link, a
// hard link), would destroy what it is made from: refused before anything is written.
TEST(CliOutputs, AnOutputThatIsItsOwnInputIsRefused)
{
    TempDir dir;
    const RadioImage image = Pattern(4);
    Save(dir / "a.sin", image);
    fs::create_symlink(dir / "a.sin", dir / "link.sin");
    fs::create_hard_link(dir / "a.sin", dir / "hard.sin");
    const std::string csvText = "Location,Frequency\r\n1,146.520000\r\n";
    WriteBytes(dir / "c.csv", csvText);
    Radio radio({});
    ASSERT_FALSE(radio.Device().empty());
    const std::string a = (dir / "a.sin").string();
    const std::string csv = (dir / "c.csv").string();
    const std::vector<std::vector<std::string>> commands = {
        {"report", a, "-o", a},        {"report", a, "--text", "-o", (dir / "link.sin").string()},
        {"export", a, "-o", a},        {"export", a, "-o", (dir / "hard.sin").string()},
        {"import", csv, a, "-o", csv}, {"write", "--port", radio.Device(), "--log", (dir / "link.sin").string(), a},
    };
    for (const std::vector<std::string>& args : commands) {
        const RunResult r = RunProgram(WithCli(args), {}, 20000);
        EXPECT_EQ(r.exitCode, 1) << args[0] << " " << args.back() << ": " << r.err;
        EXPECT_TRUE(Contains(r.err, "Cannot save the file")) << r.err;
        EXPECT_TRUE(Contains(r.err, "it is the input file")) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_EQ(ReadBytes(dir / "c.csv"), csvText) << args[0];
        EXPECT_EQ(Load(dir / "a.sin"), image) << args[0];
    }
    EXPECT_TRUE(fs::is_symlink(dir / "link.sin"));
    EXPECT_EQ(fs::hard_link_count(dir / "a.sin"), 2u);
    EXPECT_EQ(radio.Stop()["programModeRequests"], 0);
}

// Reading several radios into one folder: two ports whose names end alike would save to one
// file, and one radio named twice (by a link, by MR415DK_COMn, by its path) would be fought
// over by two threads. Both are refused with a clear message before any radio is touched.
TEST(CliManyRadios, ClashingFilesAndOneDeviceUnderTwoNamesAreRefusedBeforeAnyRadio)
{
    TempDir dir;
    Radio first({});
    Radio second({});
    ASSERT_FALSE(first.Device().empty() || second.Device().empty());
    fs::create_directories(dir / "a");
    fs::create_directories(dir / "b");
    fs::create_symlink(first.Device(), dir / "a" / "radio");
    fs::create_symlink(second.Device(), dir / "b" / "radio");
    const std::string out = (dir / "out").string() + "/";
    const std::string linkA = (dir / "a" / "radio").string();
    const std::string firstFile = (dir / "out" / (fs::path(first.Device()).filename().string() + ".sin")).string();
    Save(dir / "w.sin", Pattern(1));
    const std::string image = (dir / "w.sin").string();
    const std::map<std::string, std::string> com3 = {{"MR415DK_COM3", first.Device()}};
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"read", "--port", linkA, "--port", (dir / "b" / "radio").string(), "-o", out},
         "would both be saved to " + (dir / "out" / "radio.sin").string()},
        {{"read", "--port", first.Device(), "--port", second.Device(), "--log", firstFile, "-o", out}, firstFile},
        {{"read", "--port", linkA, "--port", first.Device(), "-o", out},
         "ports " + linkA + " and " + first.Device() + " are the same device"},
        {{"read", "--port", "COM3", "--port", second.Device(), "--port", first.Device(), "-o", out},
         "ports COM3 and " + first.Device() + " are the same device"},
        {{"write", "--port", first.Device(), "--port", "COM3", image}, "are the same device"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunProgram(WithCli(c.args), com3, 20000);
        EXPECT_EQ(r.exitCode, 2) << c.says << ": " << r.err;
        EXPECT_TRUE(Contains(r.err, c.says)) << r.err;
        EXPECT_FALSE(Contains(r.err, "in use")) << r.err;
    }
    EXPECT_FALSE(fs::exists(dir / "out"));
    EXPECT_EQ(first.Stop()["programModeRequests"], 0);
    EXPECT_EQ(second.Stop()["programModeRequests"], 0);
}

// A port name that cannot stand for a serial port (empty, "-", an unknown name, a file, a
// folder or a pipe, also behind MR415DK_COMn) is bad usage: refused with the ports there are
// before any radio, backup or record is touched, the good radio of a batch included.
TEST(CliPorts, ANameThatCanBeNoSerialPortIsBadUsageBeforeAnythingIsTouched)
{
    TempDir dir;
    WriteBytes(dir / "file", "x");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    Radio radio({});
    ASSERT_FALSE(radio.Device().empty());
    Save(dir / "w.sin", Pattern(1));
    const std::string image = (dir / "w.sin").string();
    const std::string file = (dir / "file").string();
    const std::string pipe = (dir / "pipe").string();
    const std::map<std::string, std::string> env = {
        {"MR415DK_COM1", radio.Device()}, {"MR415DK_COM2", file}, {"XDG_DATA_HOME", (dir / "data").string()}};
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"write", "--port", "", image}, "unknown port \"\""},
        {{"write", "--port", "-", image}, "unknown port \"-\""},
        {{"write", "--port", "COM5", "--backup", image}, "unknown port \"COM5\""},
        {{"write", "--port", file, image}, file + ": not a serial device"},
        {{"write", "--port", "COM2", image}, file + ": not a serial device"},
        {{"write", "--port", "COM1", "--port", pipe, image}, pipe + ": not a serial device"},
        {{"write", "--port", "COM1", "--port", dir.Path().string(), "--log", (dir / "log").string(), image},
         dir.Path().string() + ": not a serial device"},
        {{"read", "--port", "COM9", "-o", (dir / "r.sin").string()}, "unknown port \"COM9\""},
        {{"restore", "--port", file, image}, file + ": not a serial device"},
        {{"tune", "high", "--port", pipe}, pipe + ": not a serial device"},
        {{"tune", "online", "--port", "x", "--item", "squelch", "--point", "high", "--value", "1"},
         "unknown port \"x\""},
    };
    for (const auto& c : cases) {
        const RunResult r = RunProgram(WithCli(c.args), env, 10000);
        EXPECT_FALSE(r.timedOut) << c.says;
        EXPECT_EQ(r.exitCode, 2) << c.says << ": " << r.err;
        EXPECT_TRUE(Contains(r.err, c.says)) << r.err;
        EXPECT_TRUE(Contains(r.err, "ports here: COM1 (" + radio.Device() + ")")) << r.err;
    }
    EXPECT_FALSE(fs::exists(dir / "data")) << "a record or a backup was made";
    EXPECT_FALSE(fs::exists(dir / "log"));
    EXPECT_FALSE(fs::exists(dir / "r.sin"));
    EXPECT_EQ(ReadBytes(dir / "file"), "x");
    EXPECT_EQ(radio.Stop()["programModeRequests"], 0);
}

// A device that is no serial port (/dev/null) says so and stops: no list of the processes
// holding it, no advice meant for a busy port.
TEST(CliPorts, ADeviceThatIsNoSerialPortSaysSoAndStops)
{
    TempDir dir;
    const RunResult r = RunProgram({kCli, "read", "--port", "/dev/null", "-o", (dir / "r.sin").string()}, {}, 10000);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(Contains(r.err, "/dev/null: not a serial device")) << r.err;
    EXPECT_FALSE(Contains(r.err, "in use")) << r.err;
    EXPECT_FALSE(Contains(r.err, "close that program")) << r.err;
    EXPECT_FALSE(Contains(r.err, "access:")) << r.err;
    EXPECT_FALSE(fs::exists(dir / "r.sin"));
}

}  // namespace
}  // namespace mr::test
