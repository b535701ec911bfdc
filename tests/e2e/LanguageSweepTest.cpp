// Every command of mr415dk-cli and the software radio, over its main path and one way it
// fails: in English nothing they print holds a Chinese character; in Chinese the lines the
// interface fixes stay exactly as they are. Commands that need a radio talk to the software
// radio on a pseudo-terminal.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "E2eSupport.h"
#include "model/ImageLayout.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

// Aggregate-initialised in field order, so a case that sets a later field, such as sim or machine,
// must spell out every field before it.
struct SweepCase {
    const char* name;
    std::vector<std::string> args;  // after the program; {dev} is the radio's device, {dir} the scratch folder
    int exitCode;
    // An empty string still starts a radio, loaded with f.sin and given no extra options.
    std::optional<std::string> radio = std::nullopt;  // the software radio's options, when one is needed
    const char* chinese = nullptr;                    // under --lang zh: a text the output holds exactly
    bool sim = false;                                 // runs mr415dk-sim instead of mr415dk-cli
    // Machine output (JSON, the audit log's records as stored): the same bytes in both
    // languages instead of free of Chinese.
    bool machine = false;
};

// The first line of text holding a character of the CJK blocks (ideographs, their
// punctuation, full-width forms); empty when there is none.
std::string FirstCjkLine(const std::string& text)
{
    // Decodes each line as UTF-8 by hand and tests every code point against the three ranges.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        for (std::size_t i = 0; i < line.size();) {
            const unsigned char lead = static_cast<unsigned char>(line[i]);
            // The lead byte gives the sequence length, and a stray continuation byte (0x80-0xBF)
            // counts as a two-byte lead.
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            // The lead keeps only its payload bits: 0x7F >> 2 = 0x1F for two bytes, 0x0F for three
            // and 0x07 for four.
            char32_t code = length == 1 ? lead : lead & (0x7F >> length);
            for (int k = 1; k < length && i + k < line.size(); ++k)
                code = (code << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
            if ((code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
                (code >= 0xFF00 && code <= 0xFFEF))
                return line;
            // A sequence cut short at the end of the line pushes i past the size, which ends the
            // loop without reading outside the line.
            i += static_cast<std::size_t>(length);
        }
    }
    return {};
}

std::string Expand(std::string arg, const std::string& device, const TempDir& dir)
{
    // Only the first occurrence of each key is replaced, {dev} before {dir}. With no radio, {dev}
    // becomes an empty string.
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"{dev}", device}, {"{dir}", dir.Path()}})
        if (const auto at = arg.find(key); at != std::string::npos)
            arg.replace(at, key.size(), value);
    return arg;
}

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    // Splits on whitespace, so an option string like "--fault wrong-ack:2" becomes two arguments,
    // and an empty string gives none.
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The order matters because every case runs against one fixture and one data folder. The audit
// cases read the record the write preview left, and in the Chinese sweep the preview is also run
// first because it holds a text.
const SweepCase kCases[] = {
    {"ports", {"ports"}, 0},
    {"ports json", {"ports", "--json"}, 0, std::nullopt, nullptr, false, true},
    {"ports with a file", {"ports", "{dir}/f.sin"}, 2},
    {"read", {"read", "--port", "{dev}", "-o", "{dir}/r.sin"}, 0, ""},
    {"read from no device", {"read", "--port", "{dir}/no-tty", "-o", "{dir}/r.sin"}, 1},
    {"write", {"write", "--port", "{dev}", "{dir}/f.sin"}, 0, ""},
    {"write refused at a block", {"write", "--port", "{dev}", "{dir}/f.sin"}, 1, "--fault wrong-ack:2"},
    {"write checked wrong",
     {"write", "--port", "{dev}", "{dir}/f.sin"},
     1,
     "--fault wrong-byte:0x3C1",
     "位置\t项目\t写入的值\t对讲机中的值\n功能设置\t静噪等级\t5\t4\n"},
    {"write preview", {"write", "--preview", "--port", "{dev}", "{dir}/g.sin"}, 1, "", "功能设置\t静噪等级\t5\t9\n"},
    {"write backup", {"write", "--backup", "--port", "{dev}", "{dir}/g.sin"}, 0, ""},
    {"backups", {"backups"}, 0},
    {"backups with an argument", {"backups", "x"}, 2},
    // After the preview above: its record's outcome.
    {"audit", {"audit"}, 0, std::nullopt, "\t已预览\t"},
    {"audit csv", {"audit", "--csv"}, 0, std::nullopt, nullptr, false, true},
    {"audit json", {"audit", "--json"}, 0, std::nullopt, nullptr, false, true},
    {"audit since nonsense", {"audit", "--since", "yesterday"}, 2},
    {"restore", {"restore", "--port", "{dev}", "{dir}/f.sin"}, 0, ""},
    {"restore without backup", {"restore", "--port", "{dev}"}, 2},
    {"restore no such backup", {"restore", "--port", "{dir}/no-tty", "nothing"}, 2},
    {"show", {"show", "{dir}/f.sin"}, 0, std::nullopt, "机型\tMR-415DK\n频段\t"},
    {"show json", {"show", "--json", "{dir}/f.sin"}, 0, std::nullopt, nullptr, false, true},
    {"settings json", {"settings", "--json", "{dir}/f.sin"}, 0, std::nullopt, nullptr, false, true},
    {"diff json", {"diff", "--json", "{dir}/f.sin", "{dir}/g.sin"}, 1, std::nullopt, nullptr, false, true},
    {"show without file", {"show"}, 2},
    {"show no such file", {"show", "{dir}/none.sin"}, 1},
    {"diff", {"diff", "{dir}/f.sin", "{dir}/g.sin"}, 1, std::nullopt, "功能设置\t静噪等级\t5\t9\n"},
    {"diff one file", {"diff", "{dir}/f.sin"}, 2},
    {"settings", {"settings", "{dir}/f.sin"}, 0, std::nullopt, "voice\t英文\n"},
    {"settings without file", {"settings"}, 2},
    {"set", {"set", "{dir}/f.sin", "squelch=4", "voice=English", "-o", "{dir}/s.sin"}, 0},
    {"set no such item", {"set", "{dir}/f.sin", "voice=Klingon", "-o", "{dir}/s.sin"}, 2},
    {"export", {"export", "{dir}/f.sin", "-o", "{dir}/c.csv"}, 0},
    {"export without file", {"export"}, 2},
    {"import", {"import", "{dir}/in.csv", "{dir}/f.sin", "-o", "{dir}/i.sin"}, 0},
    {"import bad row", {"import", "{dir}/bad.csv", "{dir}/f.sin", "-o", "{dir}/i.sin"}, 1},
    {"import no such list", {"import", "{dir}/none.csv", "{dir}/f.sin", "-o", "{dir}/i.sin"}, 1},
    {"import plan", {"import", "--plan", "PMR446", "{dir}/f.sin", "-o", "{dir}/p.sin"}, 0},
    {"import no such plan", {"import", "--plan", "Nope", "{dir}/f.sin", "-o", "{dir}/p.sin"}, 1},
    {"plans", {"plans"}, 0, std::nullopt, "PMR446\t400-470MHz\t16\t内置\n"},
    {"plans with an argument", {"plans", "x"}, 2},
    {"tune high", {"tune", "high", "--port", "{dev}"}, 0, ""},
    {"tune low set", {"tune", "low", "--port", "{dev}", "--set", "100"}, 0, ""},
    {"tune without port", {"tune", "high"}, 2},
    {"tune online",
     {"tune", "online", "--port", "{dev}", "--item", "squelch", "--point", "high", "--value", "10"},
     0,
     "--answer 06"},
    {"tune online no such item",
     {"tune", "online", "--port", "{dev}", "--item", "bogus", "--point", "high", "--value", "10"},
     2},
    {"report text", {"report", "{dir}/f.sin", "--text"}, 0, std::nullopt, "整机设置\n功能设置:\n"},
    {"report pdf", {"report", "{dir}/f.sin", "-o", "{dir}/r.pdf"}, 0},
    {"report without output", {"report", "{dir}/f.sin"}, 2},
    {"report into no folder", {"report", "{dir}/f.sin", "-o", "{dir}/none/r.pdf"}, 1},
    {"help", {"--help"}, 0},
    {"version", {"--version"}, 0},
    {"no command", {}, 2},
    {"unknown command", {"frobnicate"}, 2},
    {"radio help", {"--help"}, 0, std::nullopt, nullptr, true},
    {"radio unknown fault", {"--fault", "bogus"}, 2, std::nullopt, nullptr, true},
};

class LanguageSweep : public ::testing::Test {
protected:
    void SetUp() override
    {
        // f.sin and g.sin differ only in the squelch level, which makes both diff cases exit 1 and
        // show the squelch row.
        m_image = NewDocumentImage();
        m_image[kBandCode] = kBandCodeBase + 4;  // 400-470 MHz, where the channel list and the plan lie
        Save(m_dir / "f.sin", m_image);
        RadioImage changed = m_image;
        changed[kSquelchLevel] = 9;
        Save(m_dir / "g.sin", changed);
        // in.csv puts one channel at location 2 with CRLF line ends, and bad.csv has a frequency
        // that is not a number, which makes its import fail.
        std::ofstream(m_dir / "in.csv") << "Location,Frequency,Tone,rToneFreq,Mode\r\n2,446.006250,Tone,88.5,NFM\r\n";
        std::ofstream(m_dir / "bad.csv") << "Location,Frequency\r\n1,abc\r\n";
    }

    // Runs the case in language; the radio's log goes with the program's output.
    RunResult Run(const SweepCase& c, const char* language)
    {
        std::unique_ptr<Radio> radio;
        // A fresh radio is started for each run, loaded from f.sin, so no run sees what an earlier
        // one wrote to the radio.
        if (c.radio) {
            std::vector<std::string> options = {"--load", (m_dir / "f.sin").string()};
            for (const std::string& word : Words(*c.radio))
                options.push_back(word);
            radio = std::make_unique<Radio>(options);
            // Without a device the case is not run, and the empty result makes the exit-code check
            // fail and name the case.
            if (radio->Device().empty())
                return {};
        }
        std::vector<std::string> argv = {c.sim ? kSim : kCli, "--lang", language};
        for (const std::string& arg : c.args)
            argv.push_back(Expand(arg, radio ? radio->Device() : "", m_dir));
        // XDG_DATA_HOME points into the scratch folder, so what the programs keep there, such as
        // the audit log the audit cases read, starts empty and is removed with the test.
        RunResult r = RunProgram(argv, {{"XDG_DATA_HOME", (m_dir / "data").string()}}, 60000);
        if (radio) {
            // The radio is stopped before its log is taken, so the log is complete, and adding it
            // to err lets the checks cover the radio's messages too.
            radio->Stop();
            r.err += radio->Log();
        }
        return r;
    }

    TempDir m_dir;
    RadioImage m_image{};
};

TEST_F(LanguageSweep, EnglishHoldsNoChineseCharacter)
{
    for (const SweepCase& c : kCases) {
        const RunResult r = Run(c, "en");
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name << "\n" << r.out << r.err;
        if (c.machine) {
            // Machine output is compared with a second run in Chinese, which starts its own radio.
            // Being the same bytes replaces the CJK check, since its data may hold Chinese text.
            EXPECT_EQ(r.out, Run(c, "zh").out) << c.name;
            continue;
        }
        EXPECT_EQ(FirstCjkLine(r.out), "") << c.name << " (standard output)";
        EXPECT_EQ(FirstCjkLine(r.err), "") << c.name << " (standard error)";
    }
}

TEST_F(LanguageSweep, ChineseKeepsTheInterfacesLines)
{
    for (const SweepCase& c : kCases) {
        // Only cases with a Chinese text run here, and each is checked against the program's
        // output and the radio's log together.
        if (!c.chinese)
            continue;
        const RunResult r = Run(c, "zh");
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name << "\n" << r.out << r.err;
        EXPECT_TRUE(Contains(r.out + r.err, c.chinese)) << c.name << "\n" << r.out << r.err;
    }
}

}  // namespace
}  // namespace mr::test
