// The language mr415dk-cli and mr415dk-sim speak, and what it must never change: the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ChildProcess.h"
#include "E2eSupport.h"
#include "model/ImageLayout.h"
#include "model/SinFile.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

std::string SettingsText(const fs::path& file)
{
    return RunProgram({kCli, "settings", file.string()}, {{kLanguageVariable, "zh"}}).out;
}

// No --lang, no MR415DK_LANG and no choice remembered by the window (its settings live in
// config): Chinese. A remembered choice counts; MR415DK_LANG counts over it.
TEST(CliLanguage, ChineseUnlessChosenOtherwise)
{
    TempDir dir;
    Save(dir / "f.sin", NewDocumentImage());
    const std::string config = (dir / "config").string();
    const std::vector<std::string> exportArgs = {kCli, "export", (dir / "f.sin").string(), "-o",
                                                 (dir / "c.csv").string()};

    const std::map<std::string, std::string> fresh = {{kLanguageVariable, ""}, {"XDG_CONFIG_HOME", config}};
    RunResult r = RunProgram(exportArgs, fresh);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Contains(r.err, "已保存 " + (dir / "c.csv").string())) << r.err;
    r = RunProgram({kCli, "frobnicate"}, fresh);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(Contains(r.err, "未知命令“frobnicate”")) << r.err;
    EXPECT_TRUE(Contains(r.err, "用法：")) << r.err;
    EXPECT_TRUE(Contains(r.err, "退出码：0 完成")) << r.err;

    fs::create_directories(dir / "config" / "Local AppWizard-Generated Applications");
    std::ofstream(dir / "config" / "Local AppWizard-Generated Applications" / "Korvan Radio Programming Software.conf")
        << "[Interface]\nLanguage=en\n";
    r = RunProgram(exportArgs, fresh);
    EXPECT_TRUE(Contains(r.err, "saved " + (dir / "c.csv").string())) << r.err;
    r = RunProgram(exportArgs, {{kLanguageVariable, "zh"}, {"XDG_CONFIG_HOME", config}});
    EXPECT_TRUE(Contains(r.err, "已保存")) << r.err;
    r = RunProgram({kCli, "--lang", "zh", "export", (dir / "f.sin").string(), "-o", (dir / "c.csv").string()});
    EXPECT_TRUE(Contains(r.err, "已保存")) << r.err;
}

// An unknown language is bad usage in both programs, named in both languages; so is --lang
// with nothing after it. Nothing else happens.
TEST(CliLanguage, UnknownLanguageIsBadUsage)
{
    struct Case {
        std::vector<std::string> argv;
        std::map<std::string, std::string> env;
        const char* named;
    };
    const Case cases[] = {
        {{kCli, "--lang", "fr", "plans"}, {}, "\"fr\""},
        {{kCli, "plans", "--lang=de"}, {}, "\"de\""},
        {{kCli, "plans"}, {{kLanguageVariable, "english"}}, "MR415DK_LANG"},
        {{kCli, "plans", "--lang"}, {}, "--lang"},
        {{kSim, "--lang", "fr"}, {}, "\"fr\""},
        {{kSim}, {{kLanguageVariable, "klingon"}}, "MR415DK_LANG"},
        {{kSim, "--lang"}, {}, "--lang"},
    };
    for (const Case& c : cases) {
        const RunResult r = RunProgram(c.argv, c.env, 10000);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        for (const char* part : {c.named, "zh", "en", "English", "简体中文"})
            EXPECT_TRUE(Contains(r.err, part)) << part << "\n" << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

// set takes an item by its text in either language (letters in any case), by #N, or on/off
// for a check box and a list that switches something on and off; whichever language the
// program speaks.
TEST(CliLanguage, SetTakesAnItemInEitherLanguage)
{
    TempDir dir;
    Save(dir / "f.sin", NewDocumentImage());
    struct Case {
        const char* assignment;
        const char* stored;  // the line settings prints in Chinese afterwards
    };
    const Case cases[] = {
        {"voice=English", "voice\t英文"},
        {"voice=chinese", "voice\t中文"},
        {"voice=英文", "voice\t英文"},
        {"voice=#0", "voice\t无"},
        {"vox=None", "vox\t无"},
        {"timeout=Off", "timeout\t关"},
        {"alarm=on", "alarm\t开"},
        {"alarm=关", "alarm\t关"},
        {"battery-save=off", "battery-save\t关"},
        {"scrambler=ON", "scrambler\t开"},
        {"side-key-2-short=Monitor", "side-key-2-short\t监听"},
        {"side-key-2-long=scan skip (temporary)", "side-key-2-long\t扫描暂时取消"},
        {"side-key-3-long=扰频器 开/关", "side-key-3-long\t扰频器 开/关"},
        {"end-tone=On", "end-tone\ton"},
        {"dtmf-side-tone=关", "dtmf-side-tone\toff"},
        {"dtmf-delay=#3", "dtmf-delay\t100ms"},
    };
    for (const char* language : {"zh", "en"}) {
        for (const Case& c : cases) {
            const fs::path out = dir / "out.sin";
            fs::remove(out);
            const RunResult r = RunProgram(
                {kCli, "--lang", language, "set", (dir / "f.sin").string(), c.assignment, "-o", out.string()});
            ASSERT_EQ(r.exitCode, 0) << language << " " << c.assignment << "\n" << r.err;
            EXPECT_TRUE(Contains(SettingsText(out), std::string(c.stored) + "\n")) << language << " " << c.assignment;
        }
    }
}

// The same edits through either language, each given in that language's words, leave the
// same bytes in the file.
TEST(CliLanguage, SameEditsInEitherLanguageGiveTheSameFile)
{
    TempDir dir;
    const RadioImage start = NewDocumentImage();
    std::ofstream(dir / "in.csv", std::ios::binary) << "Location,Frequency,Tone,rToneFreq,Mode\r\n"
                                                       "2,146.520000,Tone,88.5,NFM\r\n"
                                                       "7,145.500000,,,FM\r\n";
    struct Script {
        const char* language;
        std::vector<std::string> settings;
    };
    const Script scripts[] = {
        {"zh",
         {"voice=中文", "alarm=开", "side-key-2-short=脱网", "side-key-3-long=声控 开/关", "timeout=关", "vox=无",
          "end-tone=on", "squelch=#2"}},
        {"en",
         {"voice=Chinese", "alarm=On", "side-key-2-short=Talkaround", "side-key-3-long=VOX on/off", "timeout=off",
          "vox=none", "end-tone=on", "squelch=#2"}},
    };
    std::vector<std::string> files;
    for (const Script& script : scripts) {
        const fs::path file = dir / (std::string(script.language) + ".sin");
        Save(file, start);
        std::vector<std::string> set = {kCli, "--lang", script.language, "set", file.string()};
        set.insert(set.end(), script.settings.begin(), script.settings.end());
        RunResult r = RunProgram(set);
        ASSERT_EQ(r.exitCode, 0) << script.language << "\n" << r.err;
        r = RunProgram({kCli, "--lang", script.language, "import", (dir / "in.csv").string(), file.string()});
        ASSERT_EQ(r.exitCode, 0) << script.language << "\n" << r.err;
        r = RunProgram({kCli, "--lang", script.language, "set", file.string(), "battery-save=#1"});
        ASSERT_EQ(r.exitCode, 0) << script.language << "\n" << r.err;
        files.push_back(ReadText(file));
    }
    ASSERT_EQ(files[0].size(), kImageSize);
    EXPECT_EQ(files[0], files[1]);
    EXPECT_NE(Load(dir / "zh.sin"), start) << "the edits changed the file";
    EXPECT_EQ(Load(dir / "zh.sin")[kSquelchLevel], 2);
}

// Messages the core builds from pieces (a CSV row's reason, what an import assumed, what the
// system tells about a serial port) come out whole in the chosen language, values as given.
TEST(CliLanguage, CoreMessagesSpeakTheChosenLanguage)
{
    TempDir dir;
    Save(dir / "f.sin", NewDocumentImage());
    std::ofstream(dir / "bad.csv") << "Location,Frequency\r\n1,abc\r\n";
    std::ofstream(dir / "bare.csv") << "Location,Name,Frequency\r\n1,Home,146.520000\r\n";
    fs::create_directories(dir / "root" / "dev");
    fs::create_directories(dir / "root" / "sys" / "class" / "tty");
    std::ofstream(dir / "root" / "dev" / "ttyUSB0") << "";
    const std::map<std::string, std::string> fakeSystem = {{"MR415DK_SYSTEM_ROOT", (dir / "root").string()}};
    const std::string missing = (dir / "root" / "dev" / "ttyUSB7").string();
    struct Case {
        std::vector<std::string> arguments;
        std::map<std::string, std::string> env;
        std::string chinese;
        std::string english;
    };
    const Case cases[] = {
        {{"import", (dir / "bad.csv").string(), (dir / "f.sin").string(), "-o", (dir / "o.sin").string()},
         {},
         "第 2 行，Frequency：“abc”不是频率",
         "line 2, Frequency: \"abc\" is not a frequency"},
        {{"import", (dir / "bare.csv").string(), (dir / "f.sin").string(), "-o", (dir / "o.sin").string()},
         {},
         "Duplex：无此列；以接收频率发射（第 2 行）",
         "Duplex: no such column; transmit on the receive frequency (line 2)"},
        {{"import", (dir / "bare.csv").string(), (dir / "f.sin").string(), "-o", (dir / "o.sin").string()},
         {},
         "Name：不导入，电台不存储信道名称（第 2 行）",
         "Name: not imported, the radio stores no channel names (line 2)"},
        {{"ports"}, fakeSystem, "  访问权限：有（用户组 ", "  access: yes (group "},
        {{"read", "--port", missing, "-o", (dir / "r.sin").string()},
         {},
         "  设备不存在：写频线未插入，或系统未识别该适配器。",
         "  The device does not exist: the cable is unplugged, or the system did not recognise the adapter."},
    };
    for (const Case& c : cases) {
        for (const char* language : {"zh", "en"}) {
            std::vector<std::string> argv = {kCli, "--lang", language};
            argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
            const RunResult r = RunProgram(argv, c.env, 20000);
            const bool zh = std::string(language) == "zh";
            EXPECT_TRUE(Contains(r.out + r.err, zh ? c.chinese : c.english))
                << language << " " << c.arguments[0] << "\n"
                << r.out << r.err;
            EXPECT_FALSE(Contains(r.out + r.err, zh ? c.english : c.chinese))
                << language << " " << c.arguments[0] << "\n"
                << r.out << r.err;
        }
    }
}

}  // namespace
}  // namespace mr::test
