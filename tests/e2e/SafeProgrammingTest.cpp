// Checked writes, comparisons and many radios at once, through mr415dk-cli and the software
// radio on real pseudo-terminals.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "E2eSupport.h"
#include "link/LinkTexts.h"
#include "model/FormTexts.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

// The radio keeps running through both writes, so its counters add up over the two runs and are
// read only once, at Stop.
TEST(CliVerify, RadioStoringAWrongByteFailsTheWriteUnlessVerifyIsOff)
{
    TempDir dir;
    RadioImage image = NewDocumentImage();
    // Channel 1's receive frequency is set through its row of texts and stored back, so the image
    // holds the value that the difference list later prints as 146.52000.
    ChannelRow row = ChannelRowTexts(image, 1);
    row[kColRxFreq] = "146.52000";
    StoreChannelRow(image, 1, row);
    Save(dir / "new.sin", image);
    // Byte 2 of channel 1's receive frequency: 0x65 of 146.52 MHz becomes 0x64.
    Radio radio({"--fault", "wrong-byte:0x12"});
    ASSERT_FALSE(radio.Device().empty());

    const RunResult checked = RunProgram({kCli, "write", "--port", radio.Device(), (dir / "new.sin").string()});
    // A failed check after writing ends with exit status 1. The message on stderr carries both the
    // title and the failure text, followed by the list of differences.
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_TRUE(Contains(checked.err, Shown(kTextVerifyTitle))) << checked.err;
    EXPECT_TRUE(Contains(checked.err, Shown(kTextVerifyFailed))) << checked.err;
    // The list of differences under a line naming its columns: written, then the radio's.
    EXPECT_TRUE(Contains(checked.err,
                         "Place\tItem\tValue written\tValue in the radio\n"
                         "1\tReceive frequency (MHz)\t146.52000\t146.42000\n"))
        << checked.err;

    // --no-verify skips the read-back, so the same wrong byte goes unnoticed and the write ends
    // with 0.
    const RunResult unchecked =
        RunProgram({kCli, "write", "--no-verify", "--port", radio.Device(), (dir / "new.sin").string()});
    EXPECT_EQ(unchecked.exitCode, 0) << unchecked.err;
    // readBlocks equal to kWriteBlocks means the checked write read back all its blocks and the
    // unchecked one read none.
    const auto counters = radio.Stop();
    EXPECT_EQ(counters.at("readBlocks"), kWriteBlocks);  // only the first write was read back
}

// Exit status 0 means the files are the same, 1 means they differ and 2 means a file cannot be
// read or the arguments are wrong.
TEST(CliDiff, OneLinePerDifferenceAndTheExitSaysWhetherThereWereAny)
{
    TempDir dir;
    RadioImage a = NewDocumentImage();
    RadioImage b = a;
    // One difference is a named setting and the other is a raw offset that no item names, so both
    // kinds of line are covered.
    b[kSquelchLevel] = 9;
    b[0x200] = 0x00;
    Save(dir / "a.sin", a);
    Save(dir / "b.sin", b);

    // A file compared with itself prints nothing.
    const RunResult same = RunProgram({kCli, "diff", (dir / "a.sin").string(), (dir / "a.sin").string()});
    EXPECT_EQ(same.exitCode, 0) << same.err;
    EXPECT_EQ(same.out, "");

    // One line a difference, four tab-separated columns; places and items in the chosen
    // language, values as they are.
    const std::pair<const char*, const char*> lists[] = {
        {"en", "Offset\t0x200\t0xFF\t0x00\nFunctions\tSquelch level\t5\t9\n"},
        {"zh", "地址\t0x200\t0xFF\t0x00\n功能设置\t静噪等级\t5\t9\n"},
    };
    // Here the new document is expected to hold 0xFF at 0x200 and a squelch level of 5, so those
    // are the values in column a.
    for (const auto& [language, list] : lists) {
        const RunResult differ =
            RunProgram({kCli, "--lang", language, "diff", (dir / "a.sin").string(), (dir / "b.sin").string()});
        EXPECT_EQ(differ.exitCode, 1) << differ.err;
        EXPECT_EQ(differ.out, list);
    }

    // The JSON form gives numbers in decimal: offset 512 is 0x200, a is 255 (0xFF) and b is 0. A
    // raw offset has null channel and key.
    const RunResult json = RunProgram({kCli, "diff", "--json", (dir / "a.sin").string(), (dir / "b.sin").string()});
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_TRUE(
        json.out.starts_with("[{\"place\":\"offset\",\"channel\":null,\"key\":null,\"offset\":512,\"a\":255,"
                             "\"b\":0,"))
        << json.out;

    const RunResult missing = RunProgram({kCli, "diff", (dir / "a.sin").string(), (dir / "none.sin").string()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(Contains(missing.err, "none.sin")) << missing.err;
    // A single file is a usage error, exit 2, the same as a file that is missing.
    EXPECT_EQ(RunProgram({kCli, "diff", (dir / "a.sin").string()}).exitCode, 2);
}

// With --save, the radio's memory is written back to radio.sin, which is what the check after Stop
// reads.
TEST(CliBackup, WriteKeepsACopyThatRestoreWritesBack)
{
    TempDir dir;
    const RadioImage old = Pattern(9);
    Save(dir / "radio.sin", old);
    Save(dir / "new.sin", Pattern(42));
    Radio radio({"--load", (dir / "radio.sin").string(), "--save"});
    ASSERT_FALSE(radio.Device().empty());
    // XDG_DATA_HOME sends the backups into the test's own folder, under data/mr415dk/backups.
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", (dir / "data").string()}};

    const RunResult write =
        RunProgram({kCli, "write", "--backup", "--port", radio.Device(), (dir / "new.sin").string()}, env);
    ASSERT_EQ(write.exitCode, 0) << write.err;
    EXPECT_TRUE(Contains(write.err, Shown(kTextBackupTitle))) << write.err;

    const RunResult list = RunProgram({kCli, "backups"}, env);
    EXPECT_EQ(list.exitCode, 0) << list.err;
    const std::vector<std::string> lines = Lines(list.out);
    ASSERT_EQ(lines.size(), 1u) << list.out;
    const std::string port = fs::path(radio.Device()).filename().string();
    // Each line of backups is tab separated and holds the port's file name, the size 1024 and, as
    // its last field, the backup's path.
    EXPECT_TRUE(Contains(lines[0], "\t" + port + "\t1024\t" + (dir / "data" / "mr415dk" / "backups").string()))
        << lines[0];
    const std::string backup = lines[0].substr(lines[0].rfind('\t') + 1);
    // The backup holds what the radio had before the write (Pattern(9)), not the new image.
    EXPECT_EQ(Load(backup), old);

    // Restored by its bare name, and checked.
    const RunResult restore =
        RunProgram({kCli, "restore", "--port", radio.Device(), fs::path(backup).filename().string()}, env);
    EXPECT_EQ(restore.exitCode, 0) << restore.err;
    EXPECT_TRUE(Contains(restore.err, Shown(kTextVerifyTitle))) << restore.err;
    radio.Stop();
    const RadioImage after = Load(dir / "radio.sin");
    // Only the bytes below kWriteEnd are compared, since that is the range a write covers.
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + kWriteEnd, old.begin()));
}

// The short:20 fault makes the backup read fail. Nothing may then be written, and no partial
// backup may be left behind.
TEST(CliBackup, FailedBackupReadStopsTheWriteBeforeAByteIsWritten)
{
    TempDir dir;
    Save(dir / "new.sin", Pattern(42));
    Radio radio({"--fault", "short:20"});
    ASSERT_FALSE(radio.Device().empty());
    const RunResult write =
        RunProgram({kCli, "write", "--backup", "--port", radio.Device(), (dir / "new.sin").string()},
                   {{"XDG_DATA_HOME", (dir / "data").string()}});
    EXPECT_EQ(write.exitCode, 1);
    EXPECT_TRUE(Contains(write.err, Shown(kTextShortAnswer))) << write.err;
    EXPECT_TRUE(Contains(write.err, Shown(kTextBackupFailed))) << write.err;
    const auto counters = radio.Stop();
    EXPECT_EQ(counters.at("writeBlocks"), 0);
    // The backup folder may be absent or empty; both mean no file was kept.
    EXPECT_TRUE(!fs::exists(dir / "data" / "mr415dk" / "backups") ||
                fs::is_empty(dir / "data" / "mr415dk" / "backups"));
}

// Radios side by side, each with its own options (faults).
std::vector<std::unique_ptr<Radio>> StartRadios(const std::vector<std::vector<std::string>>& options)
{
    std::vector<std::unique_ptr<Radio>> radios;
    for (const auto& o : options)
        radios.push_back(std::make_unique<Radio>(o));
    return radios;
}

TEST(CliManyRadios, TwoWrittenAtOnceOneFailingTheOtherStillSucceeds)
{
    TempDir dir;
    const RadioImage image = Pattern(5);
    Save(dir / "new.sin", image);
    // The second radio carries a hangup fault. The write should fail there while the first radio
    // is still written.
    auto radios = StartRadios({{}, {"--fault", "hangup:40"}});
    const std::string good = radios[0]->Device();
    const std::string bad = radios[1]->Device();
    ASSERT_FALSE(good.empty() || bad.empty());

    const fs::path log = dir / "log.jsonl";
    const RunResult r =
        RunProgram({kCli, "write", "--port", good, "--port", bad, "--log", log.string(), (dir / "new.sin").string()});
    // Exit status 1 when any radio fails, even though another succeeded.
    EXPECT_EQ(r.exitCode, 1) << r.err;
    const std::vector<std::string> summary = Lines(r.out);
    ASSERT_EQ(summary.size(), 2u) << r.out;
    // Each summary line is port, device, result and message, tab separated. A success has an empty
    // message.
    EXPECT_EQ(summary[0], good + "\t" + good + "\tok\t");
    EXPECT_TRUE(summary[1].starts_with(bad + "\t" + bad + "\tfailed\t")) << summary[1];

    const std::vector<std::string> logged = Lines(ReadText(log));
    ASSERT_EQ(logged.size(), 2u);
    // Each JSON log line starts with the port, the device and a start timestamp.
    EXPECT_TRUE(logged[0].starts_with("{\"port\":\"" + good + "\",\"device\":\"" + good + "\",\"start\":\"20"))
        << logged[0];
    EXPECT_TRUE(Contains(logged[0], "\"result\":\"ok\",\"message\":\"\",\"differences\":[]}")) << logged[0];
    EXPECT_TRUE(Contains(logged[1], "\"result\":\"failed\"")) << logged[1];

    // The log grows by one object per radio and run.
    const std::string survivor = radios[0]->Device();
    EXPECT_EQ(
        RunProgram({kCli, "write", "--port", survivor, "--log", log.string(), (dir / "new.sin").string()}).exitCode, 0);
    // Three lines means the log was appended to, not rewritten.
    EXPECT_EQ(Lines(ReadText(log)).size(), 3u);
    radios[0]->Stop();
    // The radio that hung up is expected to end on its own with status 0 within the wait given.
    EXPECT_EQ(radios[1]->WaitExit(10000), 0);
}

// Each radio is loaded with Pattern(i), so each output file can be matched to its radio.
TEST(CliManyRadios, FourReadIntoAFolderOneFileEachExceptTheFailingOne)
{
    TempDir dir;
    std::vector<std::vector<std::string>> options;
    for (int i = 0; i < 4; ++i) {
        Save(dir / ("radio" + std::to_string(i) + ".sin"), Pattern(static_cast<std::uint8_t>(i)));
        options.push_back({"--load", (dir / ("radio" + std::to_string(i) + ".sin")).string()});
    }
    // Only the third radio (index 2) gets the short:7 fault.
    options[2].insert(options[2].end(), {"--fault", "short:7"});
    auto radios = StartRadios(options);
    std::vector<std::string> argv = {kCli, "read"};
    for (const auto& radio : radios) {
        ASSERT_FALSE(radio->Device().empty());
        argv.insert(argv.end(), {"--port", radio->Device()});
    }
    // The trailing slash makes -o a folder. Each file is named after its device's file name plus
    // .sin.
    argv.insert(argv.end(), {"-o", (dir / "out").string() + "/"});
    const RunResult r = RunProgram(argv);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    for (int i = 0; i < 4; ++i) {
        const fs::path file =
            dir / "out" / (fs::path(radios[static_cast<std::size_t>(i)]->Device()).filename().string() + ".sin");
        if (i == 2) {
            EXPECT_FALSE(fs::exists(file));
            // Summary lines follow port order, so line index 2 belongs to the failing radio.
            EXPECT_TRUE(Contains(Lines(r.out)[2], std::string("failed\t") + Shown(kTextShortAnswer))) << r.out;
        } else {
            EXPECT_EQ(Load(file), Pattern(static_cast<std::uint8_t>(i))) << i;
        }
    }
}

// Each case is refused as a usage error with exit 2: the same port twice, --port together with
// --all-ports, and --trace with more than one port.
TEST(CliManyRadios, UsageErrors)
{
    TempDir dir;
    Save(dir / "new.sin", NewDocumentImage());
    const std::string file = (dir / "new.sin").string();
    for (const std::vector<std::string>& argv :
         {std::vector<std::string>{kCli, "write", "--port", "/dev/null", "--port", "/dev/null", file},
          {kCli, "write", "--port", "/dev/null", "--all-ports", file},
          {kCli, "write", "--port", "/dev/a", "--port", "/dev/b", "--trace", file}}) {
        const RunResult r = RunProgram(argv);
        EXPECT_EQ(r.exitCode, 2) << r.err;
    }
}

}  // namespace
}  // namespace mr::test
