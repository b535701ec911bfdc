// The language mr415dk-cli and mr415dk-sim speak, and what it must never change: the files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "ChildProcess.h"
#include "E2eSupport.h"
#include "model/ChirpCsv.h"
#include "model/ImageLayout.h"
#include "model/SinFile.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

// Prints the file's settings in Chinese, chosen through the language variable, and returns only
// stdout. SetTakesAnItemInEitherLanguage compares its lines against the Chinese "stored" texts.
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

    // XDG_CONFIG_HOME points into the scratch folder, so no settings file exists yet and the host
    // user's saved choice cannot leak in.
    const std::map<std::string, std::string> fresh = {{kLanguageVariable, ""}, {"XDG_CONFIG_HOME", config}};
    RunResult r = RunProgram(exportArgs, fresh);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The confirmation goes to stderr as "已保存 " followed by the output path.
    EXPECT_TRUE(Contains(r.err, "已保存 " + (dir / "c.csv").string())) << r.err;
    r = RunProgram({kCli, "frobnicate"}, fresh);
    // An unknown command exits with 2 and is followed by the usage text and the list of exit
    // codes.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(Contains(r.err, "未知命令“frobnicate”")) << r.err;
    EXPECT_TRUE(Contains(r.err, "用法：")) << r.err;
    EXPECT_TRUE(Contains(r.err, "退出码：0 完成")) << r.err;

    fs::create_directories(dir / "config" / "mr415dk");
    // Stores English as the remembered choice under XDG_CONFIG_HOME/mr415dk/mr415dk.conf, the file
    // the later runs read.
    std::ofstream(dir / "config" / "mr415dk" / "mr415dk.conf") << "[Interface]\nLanguage=en\n";
    r = RunProgram(exportArgs, fresh);
    EXPECT_TRUE(Contains(r.err, "saved " + (dir / "c.csv").string())) << r.err;
    // The variable says zh while the stored choice says en: the variable wins.
    r = RunProgram(exportArgs, {{kLanguageVariable, "zh"}, {"XDG_CONFIG_HOME", config}});
    EXPECT_TRUE(Contains(r.err, "已保存")) << r.err;
    // No environment is passed here; --lang zh alone decides.
    r = RunProgram({kCli, "--lang", "zh", "export", (dir / "f.sin").string(), "-o", (dir / "c.csv").string()});
    EXPECT_TRUE(Contains(r.err, "已保存")) << r.err;
}

// Settings kept under the name earlier versions used are taken over once: their language
// counts, and from then on only the new file does.
TEST(CliLanguage, FormerSettingsAreTakenOverOnce)
{
    TempDir dir;
    // The settings file at the former name and folder. Only its Language key matters to these
    // runs.
    const fs::path former =
        dir / "config" / "Local AppWizard-Generated Applications" / "Korvan Radio Programming Software.conf";
    fs::create_directories(former.parent_path());
    std::ofstream(former) << "[Interface]\nLanguage=en\n";
    const std::map<std::string, std::string> env = {{kLanguageVariable, ""},
                                                    {"XDG_CONFIG_HOME", (dir / "config").string()}};
    RunResult r = RunProgram({kCli, "frobnicate"}, env);
    EXPECT_TRUE(Contains(r.err, "unknown command")) << r.err;
    // After the first run the new settings file exists, which is what stops the former file from
    // counting again.
    EXPECT_TRUE(fs::is_regular_file(dir / "config" / "mr415dk" / "mr415dk.conf"));

    // The former file is switched to zh, yet the next run still speaks English from the new file.
    std::ofstream(former, std::ios::trunc) << "[Interface]\nLanguage=zh\n";
    r = RunProgram({kCli, "frobnicate"}, env);
    EXPECT_TRUE(Contains(r.err, "unknown command")) << r.err;
}

// A settings file that is not a regular file (here a pipe nobody writes to, which would block
// the open for good) is left alone: every command still runs. With the language given, the
// settings are not even opened; otherwise a warning names the file.
TEST(CliLanguage, SettingsFileThatIsNoFileIsLeftAlone)
{
    TempDir dir;
    const fs::path settings = dir / "config" / "mr415dk" / "mr415dk.conf";
    fs::create_directories(settings.parent_path());
    // A FIFO with no writer, so any open for reading would wait forever. The 20000 time limit
    // passed to RunProgram and the timedOut check catch such a hang.
    ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0);
    const std::string config = (dir / "config").string();
    struct Case {
        std::vector<std::string> argv;
        std::map<std::string, std::string> env;
        bool warned;
    };
    // Cases 1 and 2 decide the language through --lang or the variable, so the settings are never
    // opened and no warning appears. Cases 3 and 4 have to consult the settings, so they warn with
    // the path.
    const Case cases[] = {
        {{kCli, "--lang", "en", "--version"}, {{kLanguageVariable, ""}}, false},
        {{kCli, "--version"}, {{kLanguageVariable, "en"}}, false},
        {{kCli, "--version"}, {{kLanguageVariable, ""}}, true},
        {{kCli, "plans"}, {{kLanguageVariable, ""}}, true},
    };
    for (const Case& c : cases) {
        std::map<std::string, std::string> env = c.env;
        env["XDG_CONFIG_HOME"] = config;
        const RunResult r = RunProgram(c.argv, env, 20000);
        EXPECT_FALSE(r.timedOut) << c.argv.back();
        EXPECT_EQ(r.exitCode, 0) << c.argv.back() << "\n" << r.err;
        // The warning is detected only by the settings path appearing in stderr.
        EXPECT_EQ(Contains(r.err, settings.string()), c.warned) << c.argv.back() << "\n" << r.err;
    }
    // The FIFO must still be there, not replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo(settings));

    // Nor is a pipe where earlier versions kept the settings taken over.
    fs::remove(settings);
    const fs::path former =
        dir / "config" / "Local AppWizard-Generated Applications" / "Korvan Radio Programming Software.conf";
    fs::create_directories(former.parent_path());
    ASSERT_EQ(::mkfifo(former.c_str(), 0600), 0);
    const RunResult r = RunProgram({kCli, "plans"}, {{kLanguageVariable, ""}, {"XDG_CONFIG_HOME", config}}, 20000);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::is_fifo(former));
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
    // These cover an unknown code through --lang, the --lang=value form, a full language name in
    // the variable (only the codes are accepted), and --lang as the last argument, for both
    // programs.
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
        // The error names the bad value (or the variable, or --lang) and offers both codes with
        // both language names.
        for (const char* part : {c.named, "zh", "en", "English", "简体中文"})
            EXPECT_TRUE(Contains(r.err, part)) << part << "\n" << r.err;
        // Nothing goes to stdout: plans prints no list and the simulator does not start.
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
        // settings prints "key<TAB>value"; end-tone and dtmf-side-tone values stay "on"/"off"
        // there even in Chinese.
        const char* stored;  // the line settings prints in Chinese afterwards
    };
    // "#N" picks list item N counting from 0: voice=#0 gives 无, and dtmf-delay=#3 gives 100ms.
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
    // Every assignment is tried under both languages, so each form must work whatever language the
    // program speaks.
    for (const char* language : {"zh", "en"}) {
        for (const Case& c : cases) {
            const fs::path out = dir / "out.sin";
            // Each case writes to out.sin through -o and f.sin is never rewritten, so every case
            // starts from the new-document image. Removing out.sin first stops a previous case's
            // file from being read if this run writes nothing.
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
    // CRLF rows setting channels 2 and 7. Only the header columns listed are given, so the rest
    // follow the import's defaults, the same for both scripts.
    std::ofstream(dir / "in.csv", std::ios::binary) << "Location,Frequency,Tone,rToneFreq,Mode\r\n"
                                                       "2,146.520000,Tone,88.5,NFM\r\n"
                                                       "7,145.500000,,,FM\r\n";
    struct Script {
        const char* language;
        std::vector<std::string> settings;
    };
    // Both scripts make the same changes, each in its own language's words; end-tone and squelch
    // use forms that are the same in both.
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
        // With no -o, import writes into the file itself, which the next set and ReadText rely on.
        r = RunProgram({kCli, "--lang", script.language, "import", (dir / "in.csv").string(), file.string()});
        ASSERT_EQ(r.exitCode, 0) << script.language << "\n" << r.err;
        r = RunProgram({kCli, "--lang", script.language, "set", file.string(), "battery-save=#1"});
        ASSERT_EQ(r.exitCode, 0) << script.language << "\n" << r.err;
        files.push_back(ReadText(file));
    }
    // The file must be exactly kImageSize bytes before the two files are compared.
    ASSERT_EQ(files[0].size(), kImageSize);
    EXPECT_EQ(files[0], files[1]);
    // Guards against a vacuous pass: if no edit had landed, both files would equal the start image
    // and still match each other.
    EXPECT_NE(Load(dir / "zh.sin"), start) << "the edits changed the file";
    // squelch=#2 stores list item 2 as the raw level 2.
    EXPECT_EQ(Load(dir / "zh.sin")[kSquelchLevel], 2);
}

// Whether text holds a Chinese character or full-width punctuation.
bool HasCjk(const std::string& text)
{
    // Looks only at three-byte UTF-8 sequences (lead byte 1110xxxx) and decodes their code point.
    // For example, "中" is E4 B8 AD, which decodes to 0x4000 | 0xE00 | 0x2D = 0x4E2D, inside
    // 0x2E80–0x9FFF. The full-width colon U+FF1A falls inside 0xFF00–0xFFEF.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        // Skips a lead byte without two bytes after it, so the decode never reads past the end.
        // Continuation bytes are not checked to be 10xxxxxx.
        if ((byte(i) & 0xF0) != 0xE0 || i + 2 >= text.size())
            continue;
        const unsigned point = (byte(i) & 0x0Fu) << 12 | (byte(i + 1) & 0x3Fu) << 6 | (byte(i + 2) & 0x3Fu);
        if ((point >= 0x2E80 && point <= 0x9FFF) || (point >= 0xFF00 && point <= 0xFFEF))
            return true;
    }
    return false;
}

// Messages the core builds from pieces (a CSV row's reason, what an import assumed, what the
// system tells about a serial port, why a file, an ANI or a channel plan is refused) come out
// whole in the chosen language, values as given: nothing Chinese in English.
TEST(CliLanguage, CoreMessagesSpeakTheChosenLanguage)
{
    TempDir dir;
    Save(dir / "f.sin", NewDocumentImage());
    std::ofstream(dir / "bad.csv") << "Location,Frequency\r\n1,abc\r\n";
    std::ofstream(dir / "bare.csv") << "Location,Name,Frequency\r\n1,Home,146.520000\r\n";
    std::ofstream(dir / "open.csv") << "Location,Frequency\r\n1,\"146.52\r\n";
    std::ofstream(dir / "noFrequency.csv") << "Location,Name\r\n1,Home\r\n";
    // 4 × 1024 × 1024 + 1 = 4194305 commas, one byte over 4 MiB, to reach the "too large" refusal.
    std::ofstream(dir / "big.csv") << std::string(4 * 1024 * 1024 + 1, ',');
    std::ofstream(dir / "short.sin") << std::string(100, '\0');
    std::ofstream(dir / "long.sin") << std::string(2000, '\0');
    // A folder whose name ends in .sin, so opening it yields the system's "Is a directory" reason.
    fs::create_directories(dir / "folder.sin");
    fs::create_directories(dir / "data" / "mr415dk" / "plans");
    std::ofstream(dir / "data" / "mr415dk" / "plans" / "two.csv")
        << "Location,Frequency\r\n1,146.520000\r\n2,446.006250\r\n";
    const std::map<std::string, std::string> userData = {{"XDG_DATA_HOME", (dir / "data").string()}};
    const std::string folder = (dir / "folder.sin").string();
    const std::string image = (dir / "f.sin").string();
    const std::string absent = (dir / "absent.sin").string();
    RadioImage transmitOnly = NewDocumentImage();
    // Index 4 of the table is channel 5. Only its transmit frequency is set, leaving the receive
    // frequency empty for the export refusal.
    ChannelRow row = ChannelTableOf(transmitOnly)[4];
    row[kColTxFreq] = "145.50000";
    StoreChannelRow(transmitOnly, 5, row);
    Save(dir / "transmitOnly.sin", transmitOnly);
    fs::create_directories(dir / "root" / "dev");
    fs::create_directories(dir / "root" / "sys" / "class" / "tty");
    // An empty regular file standing in for a serial device, so ports prints an access line for
    // it.
    std::ofstream(dir / "root" / "dev" / "ttyUSB0") << "";
    const std::map<std::string, std::string> fakeSystem = {{"MR415DK_SYSTEM_ROOT", (dir / "root").string()}};
    // Never created, so read and write on it fail with the "device does not exist" explanation.
    const std::string missing = (dir / "root" / "dev" / "ttyUSB7").string();
    struct Case {
        std::vector<std::string> arguments;
        std::map<std::string, std::string> env;
        std::string chinese;
        std::string english;
    };
    // Each case holds the same message in both languages. Paths are embedded unchanged, since
    // values must appear exactly as given.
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
        // The system's reason is in the chosen language too, and nothing follows it.
        {{"show", folder},
         {},
         "无法打开文件“" + folder + "”：是一个目录\n",
         "Cannot open the file “" + folder + "”: Is a directory\n"},
        {{"show", absent},
         {},
         "无法打开文件“" + absent + "”：没有这个文件或目录\n",
         "Cannot open the file “" + absent + "”: No such file or directory\n"},
        {{"settings", (dir / "short.sin").string()},
         {},
         "”不是 MR-415DK 数据文件（应为 1024 字节）。",
         "” is not an MR-415DK data file (it should be 1024 bytes)."},
        {{"write", "--port", missing, (dir / "long.sin").string()},
         {},
         "（应为 1024 字节，此文件为 2000 字节）",
         "(it should be 1024 bytes, this file is 2000 bytes)"},
        {{"export", image, "-o", image},
         {},
         "无法保存文件“" + image + "”：它就是输入文件“" + image + "”",
         "Cannot save the file “" + image + "”: it is the input file “" + image + "”"},
        {{"import", (dir / "open.csv").string(), image, "-o", (dir / "o.sin").string()},
         {},
         "第 2 行：引号中的字段没有结束",
         "line 2: a quoted field is not closed"},
        {{"import", (dir / "noFrequency.csv").string(), image, "-o", (dir / "o.sin").string()},
         {},
         "第 1 行：标题行没有 Frequency 列",
         "line 1: the header has no Frequency column"},
        {{"import", (dir / "big.csv").string(), image, "-o", (dir / "o.sin").string()},
         {},
         "big.csv”太大，不是信道表。",
         "big.csv” is too large to be a channel list."},
        {{"export", (dir / "transmitOnly.sin").string()},
         {},
         "信道 5 只有发射频率，没有接收频率：未写入",
         "channel 5 has a transmit but no receive frequency: left out"},
        {{"write", "--port", missing, "--ani", "12G", image},
         {},
         "--ani: ANI 只能包含 0-9 和 A-F",
         "--ani: an ANI takes only 0-9 and A-F"},
        {{"write", "--port", missing, "--ani-from", "12G", image},
         {},
         "--ani-from: ANI 序列的起始值为 1 至 8 位十进制数字",
         "--ani-from: the first ANI of a sequence is 1 to 8 decimal digits"},
        {{"import", "--plan", "PMR446", image, "-o", (dir / "o.sin").string()},
         userData,
         "该频道方案需要频段 400-470MHz，本文档的频段是 136-174MHz",
         "the plan needs the band 400-470MHz, the document's band is 136-174MHz"},
        {{"plans"},
         userData,
         "该频道方案不适合电台的任何频段：第 3 行，Frequency：446.006250 MHz 不在频段 136-174MHz 之内",
         "the plan fits no band of the radio: line 3, Frequency: 446.006250 MHz is outside the band 136-174MHz"},
    };
    for (const Case& c : cases) {
        for (const char* language : {"zh", "en"}) {
            std::vector<std::string> argv = {kCli, "--lang", language};
            argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
            // stdout and stderr are searched together, since the cases do not fix which stream a
            // message uses.
            const RunResult r = RunProgram(argv, c.env, 20000);
            const bool zh = std::string(language) == "zh";
            EXPECT_TRUE(Contains(r.out + r.err, zh ? c.chinese : c.english))
                << language << " " << c.arguments[0] << "\n"
                << r.out << r.err;
            // The other language's text must be absent, so a message printed in both languages
            // fails.
            EXPECT_FALSE(Contains(r.out + r.err, zh ? c.english : c.chinese))
                << language << " " << c.arguments[0] << "\n"
                << r.out << r.err;
            if (!zh) {
                // In English, no Chinese character or full-width punctuation may appear anywhere
                // in the output, not only in the expected line.
                EXPECT_FALSE(HasCjk(r.out + r.err)) << c.arguments[0] << "\n" << r.out << r.err;
            }
        }
    }
}

}  // namespace
}  // namespace mr::test
