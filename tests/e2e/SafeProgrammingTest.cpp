// Checked writes, comparisons and many radios at once, through mr415dk-cli and the software
// radio on real pseudo-terminals.
#include <gtest/gtest.h>

#include "E2eSupport.h"
#include "link/LinkTexts.h"
#include "model/FormTexts.h"

namespace mr::test {
namespace {

TEST(CliVerify, RadioStoringAWrongByteFailsTheWriteUnlessVerifyIsOff)
{
    TempDir dir;
    RadioImage image = NewDocumentImage();
    ChannelRow row = ChannelRowTexts(image, 1);
    row[kColRxFreq] = "146.52000";
    StoreChannelRow(image, 1, row);
    Save(dir / "new.sin", image);
    // Byte 2 of channel 1's receive frequency: 0x65 of 146.52 MHz becomes 0x64.
    Radio radio({"--fault", "wrong-byte:0x12"});
    ASSERT_FALSE(radio.Device().empty());

    const RunResult checked = RunProgram({kCli, "write", "--port", radio.Device(), (dir / "new.sin").string()});
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_TRUE(Contains(checked.err, kTextVerifyTitle)) << checked.err;
    EXPECT_TRUE(Contains(checked.err, kTextVerifyFailed)) << checked.err;
    EXPECT_TRUE(Contains(checked.err, "1\t接收频率(MHz)\t146.52000\t146.42000\n")) << checked.err;

    const RunResult unchecked =
        RunProgram({kCli, "write", "--no-verify", "--port", radio.Device(), (dir / "new.sin").string()});
    EXPECT_EQ(unchecked.exitCode, 0) << unchecked.err;
    const auto counters = radio.Stop();
    EXPECT_EQ(counters.at("readBlocks"), kWriteBlocks);  // only the first write was read back
}

TEST(CliDiff, OneLinePerDifferenceAndTheExitSaysWhetherThereWereAny)
{
    TempDir dir;
    RadioImage a = NewDocumentImage();
    RadioImage b = a;
    b[kSquelchLevel] = 9;
    b[0x200] = 0x00;
    Save(dir / "a.sin", a);
    Save(dir / "b.sin", b);

    const RunResult same = RunProgram({kCli, "diff", (dir / "a.sin").string(), (dir / "a.sin").string()});
    EXPECT_EQ(same.exitCode, 0) << same.err;
    EXPECT_EQ(same.out, "");

    const RunResult differ = RunProgram({kCli, "diff", (dir / "a.sin").string(), (dir / "b.sin").string()});
    EXPECT_EQ(differ.exitCode, 1) << differ.err;
    EXPECT_EQ(differ.out, "offset\t0x200\t0xFF\t0x00\nsettings\tsquelch\t5\t9\n");

    const RunResult json = RunProgram({kCli, "diff", "--json", (dir / "a.sin").string(), (dir / "b.sin").string()});
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_EQ(json.out.substr(0, 57), "[{\"place\":\"offset\",\"field\":\"0x200\",\"a\":\"0xFF\",\"b\":\"0x00\",");

    const RunResult missing = RunProgram({kCli, "diff", (dir / "a.sin").string(), (dir / "none.sin").string()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(Contains(missing.err, "none.sin")) << missing.err;
    EXPECT_EQ(RunProgram({kCli, "diff", (dir / "a.sin").string()}).exitCode, 2);
}

TEST(CliJson, ShowAndSettingsGiveTheSameTextsAsObjects)
{
    TempDir dir;
    Save(dir / "new.sin", NewDocumentImage());
    const RunResult show = RunProgram({kCli, "show", "--json", (dir / "new.sin").string()});
    EXPECT_EQ(show.exitCode, 0) << show.err;
    EXPECT_TRUE(
        show.out.starts_with("{\"header\":{\"机型\":\"MR-415DK\",\"频段\":\"136-174MHz\",\"命令字\":\"\",\"PTTID\":"
                             "\"开始发射\",\"ANI\":\"\"}"))
        << show.out;
    EXPECT_TRUE(Contains(show.out, ",\"channels\":[{\"频道\":\"1\",\"接收频率(MHz)\":\"\",")) << show.out;

    const RunResult settings = RunProgram({kCli, "settings", "--json", (dir / "new.sin").string()});
    EXPECT_EQ(settings.exitCode, 0) << settings.err;
    EXPECT_TRUE(settings.out.starts_with("{\"timeout\":\"关\",\"vox\":\"无\",\"squelch\":")) << settings.out;
    EXPECT_EQ(settings.out.back(), '\n');
}

}  // namespace
}  // namespace mr::test
