// mr415dk-cli report: the settings report as a PDF, drawn by the real painter without a
// display, and as its drawn texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "E2eSupport.h"
#include "model/ReportLayout.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

const std::string kPdfToText = "/usr/bin/pdftotext";
const std::string kPdfInfo = "/usr/bin/pdfinfo";

// Neither a display nor a chosen platform: the tool must find its own way.
const std::map<std::string, std::string> kNoDisplay = {
    {"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};

fs::path SaveImage(const TempDir& dir, const RadioImage& image)
{
    const fs::path path = dir / "radio.sin";
    Save(path, image);
    return path;
}

// A report worth reading: settings away from the defaults, a channel in use, a model code
// the form does not know.
RadioImage ReportImage()
{
    RadioImage image = NewDocumentImage();
    image[kTxTimeout] = 4;
    image[kVoxGain] = 200;
    image[kOptionFlags] = 0x18;  // alarm off, voice Chinese, scrambler on
    image[kSideKey2] = 0x56;
    image[kBandCode] = kBandCodeBase + 4;
    image[kModelCode] = kModelCodeBase + 1;
    const std::uint8_t channel[13] = {0x00, 0x25, 0x51, 0x44, 0x00, 0x25, 0x51, 0x44, 0x70, 0x06, 0xFF, 0xFF, 0xED};
    std::copy(std::begin(channel), std::end(channel), image.begin() + ChannelOffset(2));
    return image;
}

TEST(CliReport, TextIsEveryDrawnTextInOrder)
{
    TempDir dir;
    const fs::path file = SaveImage(dir, ReportImage());
    const RunResult r = RunProgram({kCli, "--lang", "zh", "report", file.string(), "--text"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 18u + 9u + 16u * 9u);
    const std::vector<std::string> settings = {
        "整机设置",
        "功能设置:",
        "型号:               ",
        "频段:          400-470MHz",
        "发射限时:      120s",
        "发射功率等级:      8",
        "静噪等级(SQ):        5",
        "报警音提示:               Disable",
        "Voice Announcement: 中文",
        "扰频器激活:          开",
        "VOX增益电平:     200",
        "    侧键功能 2   ",
        "    侧键功能 3   ",
        "短按:     循环对话",
        "短按:     发射限时 开/关",
        "长按:     转换频率",
        "长按:     扰频器  开/关",
        "信道:",
        // The titles, one per column as the cells below them.
        "频道",
        "Rx(MHz)",
        "Tx(MHz)",
        "接收信令",
        "发射信令",
        "繁忙锁定",
        "发射功率",
        "宽/窄",
        "扫描添加",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 27), settings);
    const std::vector<std::string> channel2 = {"2",   "445.12500 ", "445.12500 ", "67.0 ", " ",
                                               "否 ", "低 ",        "窄 ",        "是 "};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 36, lines.begin() + 45), channel2);
    EXPECT_EQ(lines.back(), " ");
}

TEST(CliReport, PdfIsOnePageWithTheTextsWithoutADisplay)
{
    TempDir dir;
    const fs::path file = SaveImage(dir, ReportImage());
    const RunResult text = RunProgram({kCli, "report", file.string(), "--text"});
    ASSERT_EQ(text.exitCode, 0) << text.err;

    struct Paper {
        std::vector<std::string> option;
        const char* size;
    };
    for (const Paper& paper : {Paper{{}, "(A4)"}, Paper{{"--page", "letter"}, "(letter)"}}) {
        const fs::path pdf = dir / "report.pdf";
        std::vector<std::string> argv = {kCli, "report", file.string(), "-o", pdf.string()};
        argv.insert(argv.end(), paper.option.begin(), paper.option.end());
        const RunResult r = RunProgram(argv, kNoDisplay);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out + r.err, "");

        const RunResult info = RunProgram({kPdfInfo, pdf.string()});
        ASSERT_EQ(info.exitCode, 0) << info.err;
        std::istringstream fields(info.out.substr(std::min(info.out.find("Pages:"), info.out.size())));
        std::string label;
        int pages = 0;
        fields >> label >> pages;
        EXPECT_EQ(pages, 1) << info.out;
        EXPECT_NE(info.out.find(paper.size), std::string::npos) << info.out;

        // Every word drawn can be found as text in the PDF, the Chinese ones included.
        const RunResult pdfText = RunProgram({kPdfToText, pdf.string(), "-"});
        ASSERT_EQ(pdfText.exitCode, 0) << pdfText.err;
        std::istringstream words(text.out);
        int checked = 0;
        for (std::string word; words >> word; ++checked)
            EXPECT_NE(pdfText.out.find(word), std::string::npos) << word;
        EXPECT_GT(checked, 60);
    }
}

// A serif face joins "ff" into one ligature glyph; the PDF's text must still read "off" so
// that searching and copying find it.
TEST(CliReport, PdfTextHasLettersNotLigatures)
{
    TempDir dir;
    RadioImage image = ReportImage();
    image[kTxTimeout] = 0;  // the report says "off"
    const fs::path file = SaveImage(dir, image);
    const fs::path pdf = dir / "report.pdf";
    const RunResult r = RunProgram({kCli, "--lang", "zh", "report", file.string(), "-o", pdf.string()}, kNoDisplay);
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const RunResult pdfText = RunProgram({kPdfToText, pdf.string(), "-"});
    ASSERT_EQ(pdfText.exitCode, 0) << pdfText.err;
    EXPECT_NE(pdfText.out.find("发射限时: off"), std::string::npos) << pdfText.out;
    // U+FB00 to U+FB06, the Latin ligatures, are EF AC 80 to EF AC 86 in UTF-8.
    EXPECT_EQ(pdfText.out.find("\xEF\xAC"), std::string::npos) << pdfText.out;
}

TEST(CliReport, FailuresLeaveNoPdf)
{
    TempDir dir;
    const fs::path file = SaveImage(dir, NewDocumentImage());

    const RunResult missing = RunProgram({kCli, "report", (dir / "none.sin").string(), "-o", (dir / "a.pdf").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("none.sin"), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(dir / "a.pdf"));

    const fs::path noFolder = dir / "missing" / "b.pdf";
    const RunResult unwritable = RunProgram({kCli, "report", file.string(), "-o", noFolder.string()}, kNoDisplay);
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find(noFolder.string()), std::string::npos) << unwritable.err;
    EXPECT_FALSE(fs::exists(dir / "missing"));

    // A folder in the output's place is neither replaced nor filled.
    fs::create_directory(dir / "c.pdf");
    const RunResult folder = RunProgram({kCli, "report", file.string(), "-o", (dir / "c.pdf").string()}, kNoDisplay);
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_TRUE(fs::is_empty(dir / "c.pdf"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / ""), fs::directory_iterator()), 2);

    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"report"},
             {"report", file.string()},
             {"report", file.string(), "-o"},
             {"report", file.string(), "--text", "--page", "b5"},
             {"report", file.string(), file.string(), "--text"},
         }) {
        std::vector<std::string> argv = {kCli};
        argv.insert(argv.end(), args.begin(), args.end());
        const RunResult r = RunProgram(argv);
        EXPECT_EQ(r.exitCode, 2) << args.size();
        EXPECT_NE(r.err.find("usage:"), std::string::npos);
    }
}

}  // namespace
}  // namespace mr::test
