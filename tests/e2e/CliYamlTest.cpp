// The configuration as YAML on the command line: export --yaml and import give the file back
// byte for byte; show, settings, diff, report, check and write take a .yaml where they take a
// .sin; a file with a problem names file, line and column, and nothing is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "E2eSupport.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

TEST(CliYaml, ExportImportAndEveryReaderOfAnImageFile)
{
    TempDir dir;
    const RadioImage image = Pattern(5);
    Save(dir / "radio.sin", image);

    const RunResult exported =
        RunProgram({kCli, "export", (dir / "radio.sin").string(), "--yaml", "-o", (dir / "radio.yaml").string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    const RunResult imported = RunProgram({kCli, "import", (dir / "radio.yaml").string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_TRUE(Contains(imported.err, "radio.sin")) << imported.err;  // beside it, by default
    EXPECT_EQ(Load(dir / "radio.sin"), image);
    const RunResult elsewhere =
        RunProgram({kCli, "import", (dir / "radio.yaml").string(), "-o", (dir / "copy.sin").string()});
    ASSERT_EQ(elsewhere.exitCode, 0) << elsewhere.err;
    EXPECT_EQ(Load(dir / "copy.sin"), image);

    // Each reader gives for the .yaml what it gives for the .sin.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"show", "--json"}, {"settings"}, {"report", "--text"}, {"check", "--json"}}) {
        std::vector<std::string> a = {kCli};
        a.insert(a.end(), command.begin(), command.end());
        std::vector<std::string> b = a;
        a.push_back((dir / "radio.sin").string());
        b.push_back((dir / "radio.yaml").string());
        const RunResult fromSin = RunProgram(a);
        const RunResult fromYaml = RunProgram(b);
        EXPECT_EQ(fromYaml.exitCode, fromSin.exitCode) << command[0] << fromYaml.err;
        EXPECT_EQ(fromYaml.out, fromSin.out) << command[0];
        EXPECT_FALSE(fromYaml.out.empty()) << command[0];
    }
    const RunResult diff = RunProgram({kCli, "diff", (dir / "radio.sin").string(), (dir / "radio.yaml").string()});
    EXPECT_EQ(diff.exitCode, 0) << diff.out << diff.err;
    EXPECT_TRUE(diff.out.empty()) << diff.out;

    // A write sends the image the document builds.
    Save(dir / "held.sin", Pattern(9));
    Radio radio({"--load", (dir / "held.sin").string(), "--save"});
    ASSERT_FALSE(radio.Device().empty());
    const RunResult write = RunProgram({kCli, "write", "--port", radio.Device(), (dir / "radio.yaml").string()});
    ASSERT_EQ(write.exitCode, 0) << write.err;
    radio.Stop();
    const RadioImage after = Load(dir / "held.sin");
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + kWriteEnd, image.begin()));
}

TEST(CliYaml, AProblemNamesItsPlaceAndNothingIsWritten)
{
    TempDir dir;
    Save(dir / "radio.sin", Pattern(3));
    const std::string before = ReadText(dir / "radio.sin");
    {
        std::ofstream(dir / "radio.yaml") << "format: 1\nsettings:\n  squelch: 3\n  timeout: 45\n";
    }
    const RunResult imported = RunProgram({kCli, "import", (dir / "radio.yaml").string()});
    EXPECT_EQ(imported.exitCode, 1);
    EXPECT_TRUE(Contains(imported.err, "radio.yaml:4:12: \"timeout\" takes 0, 30, 60")) << imported.err;
    EXPECT_EQ(ReadText(dir / "radio.sin"), before);

    {
        std::ofstream(dir / "new.yaml") << "format: 7\n";
    }
    const RunResult newer = RunProgram({kCli, "show", (dir / "new.yaml").string()});
    EXPECT_EQ(newer.exitCode, 1);
    EXPECT_TRUE(Contains(newer.err, "new.yaml:1:9: this file is format version 7")) << newer.err;
}

}  // namespace
}  // namespace mr::test
