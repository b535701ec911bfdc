// The station's batch report: radios grouped by their master image, a page per batch, and
// a batch longer than a page carried on over further pages without losing a radio.
#include <gtest/gtest.h>

#include "model/BatchReport.h"
#include "model/FormTexts.h"
#include "model/ReportLayout.h"
#include "model/Sha256.h"

namespace mr {
namespace {

AuditRecord Written(const std::string& port, const std::string& ani, const char* outcome = kAuditOk,
                    const std::string& message = "")
{
    AuditRecord r;
    r.port = port;
    r.ani = ani;
    r.start = "2026-12-17T09:30:15.123Z";
    r.outcome = outcome;
    r.message = message;
    return r;
}

std::vector<BatchLine> LinesOf(const std::vector<BatchPage>& pages, BatchLineKind kind)
{
    std::vector<BatchLine> lines;
    for (const BatchPage& page : pages)
        for (const BatchLine& line : page)
            if (line.kind == kind)
                lines.push_back(line);
    return lines;
}

TEST(BatchReport, OnePagePerMasterWithItsChecksumSettingsAndRadios)
{
    RadioImage first = NewDocumentImage();
    StoreAni(first, "0100");
    RadioImage second = first;
    second[kSideKey2] ^= 0x01;
    std::vector<StationBatch> batches;
    AddToBatches(batches, first, Written("COM1", "0007"));
    AddToBatches(batches, second, Written("COM3", "0009"));
    AddToBatches(batches, first, Written("COM2", "", kAuditFailed, "通讯错误"));
    AddToBatches(batches, first, Written("COM4", "", kAuditUnchanged));
    // Cancelled after the ANI's block went in: the radio may hold the number.
    AddToBatches(batches, first, Written("COM5", "0008", kAuditCancelled));
    ASSERT_EQ(batches.size(), 2u);
    ASSERT_EQ(batches[0].records.size(), 4u);

    const std::vector<BatchPage> pages = LayOutBatchReport(batches, 60);
    ASSERT_EQ(pages.size(), 2u);
    const std::string sum = Sha256Hex(std::string_view(reinterpret_cast<const char*>(first.data()), first.size()));
    EXPECT_EQ(pages[0][0], (BatchLine{BatchLineKind::kTitle, {"批次报告"}}));
    EXPECT_EQ(pages[0][1], (BatchLine{BatchLineKind::kText, {"主镜像 SHA-256: " + sum}}));

    // The settings as the settings report words them, each page its own master's.
    const auto settings = ReportSettingsRows(ReportSourceFromImage(first));
    const std::vector<BatchLine> settingLines = LinesOf({pages[0]}, BatchLineKind::kSettings);
    ASSERT_EQ(settingLines.size(), settings.size());
    for (std::size_t i = 0; i < settings.size(); ++i)
        EXPECT_EQ(settingLines[i].cells, (std::vector<std::string>{settings[i][0], settings[i][1]}));
    EXPECT_NE(LinesOf({pages[1]}, BatchLineKind::kSettings), settingLines);

    // A radio written without an ANI of its own holds the master's; one not written holds none
    // of this batch unless its record names the number it may hold; a failure says why.
    const std::vector<BatchLine> rows = LinesOf({pages[0]}, BatchLineKind::kRow);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"COM1", "0007", "2026-12-17 09:30:15 UTC", "完成"}));
    EXPECT_EQ(rows[1].cells, (std::vector<std::string>{"COM2", "", "2026-12-17 09:30:15 UTC", "失败: 通讯错误"}));
    EXPECT_EQ(rows[2].cells.at(1), "0100");
    EXPECT_EQ(rows[3].cells.at(1), "0008");
    EXPECT_EQ(LinesOf({pages[1]}, BatchLineKind::kRow).at(0).cells.at(0), "COM3");
    EXPECT_TRUE(LayOutBatchReport({}, 60).empty());
}

// Given the reader's words, every word of the report's own, the settings' and each part of a
// radio's result goes through them; data (port, ANI, time, checksum, counts) stays as it is.
TEST(BatchReport, TheReadersWordsReachEveryTextButTheData)
{
    const RadioImage master = NewDocumentImage();
    AuditRecord failed = Written("COM2", "0008", kAuditFailed);
    failed.message = Message::Of(nullptr, "%1 (%2)", {Message::Of("Link", "无法打开串口"), "/dev/x: busy"});
    std::vector<StationBatch> batches;
    AddToBatches(batches, master, Written("COM1", "0007"));
    AddToBatches(batches, master, failed);
    const ReportWords words = [](const char* context, const std::string& text) {
        return "<" + std::string(context) + ":" + text + ">";
    };
    const std::vector<BatchPage> pages = LayOutBatchReport(batches, 60, words);
    ASSERT_EQ(pages.size(), 1u);
    const std::string sum = Sha256Hex(std::string_view(reinterpret_cast<const char*>(master.data()), master.size()));
    EXPECT_EQ(pages[0][0].cells, std::vector<std::string>{"<Report:批次报告>"});
    EXPECT_EQ(pages[0][1].cells, std::vector<std::string>{"<Report:主镜像 SHA-256: " + sum + ">"});
    EXPECT_EQ(pages[0][2].cells, std::vector<std::string>{"<Report:对讲机 2 台:  完成 1  其他 1>"});
    EXPECT_EQ(LinesOf(pages, BatchLineKind::kHeader).at(0).cells,
              (std::vector<std::string>{"<Report:端口>", "ANI", "<Report:时间>", "<Report:结果>"}));
    ReportSource settings = ReportSourceFromImage(master);
    settings.words = words;
    EXPECT_EQ(LinesOf(pages, BatchLineKind::kSettings).at(1).cells,
              (std::vector<std::string>{ReportSettingsRows(settings)[1][0], ReportSettingsRows(settings)[1][1]}));
    const std::vector<BatchLine> rows = LinesOf(pages, BatchLineKind::kRow);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"COM1", "0007", "2026-12-17 09:30:15 UTC", "<Report:完成>"}));
    EXPECT_EQ(rows[1].cells.at(3), "<Report:失败>: <Link:无法打开串口> (/dev/x: busy)");
    // Without words, the program's own: what the record keeps.
    EXPECT_EQ(LinesOf(LayOutBatchReport(batches, 60), BatchLineKind::kRow).at(1).cells.at(3),
              "失败: 无法打开串口 (/dev/x: busy)");
}

TEST(BatchReport, ABatchLongerThanAPageGoesOnWithTheHeaderAgainAndEveryRadioOnce)
{
    std::vector<StationBatch> batches;
    for (int i = 0; i < 100; ++i)
        AddToBatches(batches, NewDocumentImage(), Written("COM" + std::to_string(i % 8 + 1), std::to_string(1000 + i)));
    for (const int linesPerPage : {0, BatchReportMinimumLines(), 40, 200}) {
        const std::vector<BatchPage> pages = LayOutBatchReport(batches, linesPerPage);
        const int room = std::max(linesPerPage, BatchReportMinimumLines());
        std::vector<std::string> anis;
        for (const BatchPage& page : pages) {
            // The title takes two lines.
            EXPECT_LE(static_cast<int>(page.size()) + 1, room) << linesPerPage;
            EXPECT_EQ(LinesOf({page}, BatchLineKind::kHeader).size(), 1u);
            EXPECT_FALSE(LinesOf({page}, BatchLineKind::kRow).empty());
            for (const BatchLine& row : LinesOf({page}, BatchLineKind::kRow))
                anis.push_back(row.cells.at(1));
        }
        ASSERT_EQ(anis.size(), 100u) << linesPerPage;
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(anis[static_cast<std::size_t>(i)], std::to_string(1000 + i));
        EXPECT_EQ(pages.size() > 1, linesPerPage < 200) << linesPerPage;
        if (pages.size() > 1) {
            EXPECT_EQ(pages[1][0].cells.at(0), "批次报告（续）");
        }
    }
}

}  // namespace
}  // namespace mr
