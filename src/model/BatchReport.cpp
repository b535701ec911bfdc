#include "model/BatchReport.h"

#include <algorithm>

#include "model/FormTexts.h"
#include "model/ReportLayout.h"
#include "model/Sha256.h"

namespace mr {

namespace {

constexpr int kTitleLines = 2;
constexpr int kSettingsRows = 8;
// Title, checksum, count, gap, settings heading, the settings, gap, table header.
constexpr int kFirstHeadingLines = kTitleLines + 4 + kSettingsRows + 2;

constexpr const char* kTitle = "批次报告";
constexpr const char* kTitleContinued = "批次报告（续）";
constexpr const char* kMasterLabel = "主镜像 SHA-256: ";
constexpr const char* kSettingsHeading = "整机设置:";

std::string ImageSha256(const RadioImage& image)
{
    return Sha256Hex(std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

// How a write ended, in the words of the station's tiles.
std::string OutcomeWord(const AuditRecord& record)
{
    if (record.outcome == kAuditOk)
        return "完成";
    if (record.outcome == kAuditUnchanged)
        return "完成（未改变）";
    std::string word = record.outcome == kAuditCancelled  ? "已取消"
                       : record.outcome == kAuditDeclined ? "未写入"
                                                          : "失败";
    return record.message.empty() ? word : word + ": " + record.message;
}

std::vector<std::string> Row(const AuditRecord& record, const std::string& masterAni)
{
    // No ANI of its own: the radio was given the master's.
    return {record.port, record.ani.empty() ? masterAni : record.ani, BatchTimeText(record.start), OutcomeWord(record)};
}

}  // namespace

void AddToBatches(std::vector<StationBatch>& batches, const RadioImage& master, const AuditRecord& record)
{
    const auto same = std::find_if(batches.begin(), batches.end(),
                                   [&master](const StationBatch& batch) { return batch.master == master; });
    if (same != batches.end()) {
        same->records.push_back(record);
        return;
    }
    batches.push_back({master, {record}});
}

int BatchReportMinimumLines()
{
    return kFirstHeadingLines + 1;
}

std::string BatchTimeText(const std::string& isoUtc)
{
    // 2026-12-17T09:30:15.123Z
    if (isoUtc.size() < 19 || isoUtc[10] != 'T')
        return isoUtc;
    return isoUtc.substr(0, 10) + " " + isoUtc.substr(11, 8) + " UTC";
}

std::vector<BatchPage> LayOutBatchReport(const std::vector<StationBatch>& batches, int linesPerPage)
{
    linesPerPage = std::max(linesPerPage, BatchReportMinimumLines());
    const std::vector<std::string> header = {"端口", "ANI", "时间", "结果"};
    std::vector<BatchPage> pages;
    for (const StationBatch& batch : batches) {
        const std::string sum = ImageSha256(batch.master);
        const std::string masterAni = HeaderFromImage(batch.master).ani;
        const auto written = std::count_if(batch.records.begin(), batch.records.end(), [](const AuditRecord& r) {
            return r.outcome == kAuditOk || r.outcome == kAuditUnchanged;
        });
        std::size_t next = 0;
        do {
            BatchPage page;
            const bool first = next == 0;
            page.push_back({BatchLineKind::kTitle, {first ? kTitle : kTitleContinued}});
            page.push_back({BatchLineKind::kText, {kMasterLabel + sum}});
            if (first) {
                page.push_back(
                    {BatchLineKind::kText,
                     {"对讲机 " + std::to_string(batch.records.size()) + " 台:  完成 " + std::to_string(written) +
                      "  其他 " + std::to_string(batch.records.size() - static_cast<std::size_t>(written))}});
                page.push_back({BatchLineKind::kGap, {}});
                page.push_back({BatchLineKind::kText, {kSettingsHeading}});
                for (const auto& [left, right] : ReportSettingsRows(ReportSourceFromImage(batch.master)))
                    page.push_back({BatchLineKind::kSettings, {left, right}});
            }
            page.push_back({BatchLineKind::kGap, {}});
            page.push_back({BatchLineKind::kHeader, header});
            // The title takes two lines.
            const int room = linesPerPage - static_cast<int>(page.size()) - (kTitleLines - 1);
            for (int n = 0; n < room && next < batch.records.size(); ++n)
                page.push_back({BatchLineKind::kRow, Row(batch.records[next++], masterAni)});
            pages.push_back(std::move(page));
        } while (next < batch.records.size());
    }
    return pages;
}

}  // namespace mr
