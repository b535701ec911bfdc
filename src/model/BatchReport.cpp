/*
 * Turns the station's finished writes into report pages made of typed lines. AddToBatches groups
 * audit records by master image, keeping the order in which it is called. For each batch,
 * LayOutBatchReport computes the master's SHA-256, how many radios hold the image, and the
 * settings rows of the master. It then fills pages: a full heading on the first page and a shorter
 * one on each later page, followed by as many radio rows as the page has room for. Every text goes
 * through WordedText with the caller's words.
 */
#include "model/BatchReport.h"

#include <algorithm>

#include "model/FormTexts.h"
#include "model/ReportLayout.h"
#include "model/Sha256.h"
#include "model/TrNoop.h"

namespace mr {

namespace {

constexpr int kTitleLines = 2;
// Only the fixed minimum depends on this count. Page room is computed from the lines actually
// pushed, so a different number of settings rows still lays out. Worked: 2 + 4 + 8 + 2 = 16
// heading lines, and a minimum page of 17.
constexpr int kSettingsRows = 8;
// Title, checksum, count, gap, settings heading, the settings, gap, table header.
constexpr int kFirstHeadingLines = kTitleLines + 4 + kSettingsRows + 2;

constexpr const char* kTitle = MR_TR_NOOP("Report", "批次报告");
constexpr const char* kTitleContinued = MR_TR_NOOP("Report", "批次报告（续）");
constexpr const char* kMasterLine = MR_TR_NOOP("Report", "主镜像 SHA-256: %1");
// The placeholders are filled with the record count, the number of radios holding the image, and
// the rest.
constexpr const char* kCountLine = MR_TR_NOOP("Report", "对讲机 %1 台:  完成 %2  其他 %3");
constexpr const char* kSettingsHeading = MR_TR_NOOP("Report", "整机设置:");
constexpr const char* kPortHeader = MR_TR_NOOP("Report", "端口");
constexpr const char* kTimeHeader = MR_TR_NOOP("Report", "时间");
constexpr const char* kResultHeader = MR_TR_NOOP("Report", "结果");
// How a write ended, in the words of the station's tiles.
constexpr const char* kOutcomeDone = MR_TR_NOOP("Report", "完成");
constexpr const char* kOutcomeUnchanged = MR_TR_NOOP("Report", "完成（未改变）");
constexpr const char* kOutcomeCancelled = MR_TR_NOOP("Report", "已取消");
constexpr const char* kOutcomeDeclined = MR_TR_NOOP("Report", "未写入");
constexpr const char* kOutcomeFailed = MR_TR_NOOP("Report", "失败");

// Hex SHA-256 of the image's raw bytes.
std::string ImageSha256(const RadioImage& image)
{
    return Sha256Hex(std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

// "ok" and "unchanged" print as a plain word. Cancelled and declined get their own words. Every
// other outcome, such as unchecked or interrupted, prints as failed. For all of these other
// outcomes the record's message, when it has one, is appended as "word: message".
Message OutcomeMessage(const AuditRecord& record)
{
    if (record.outcome == kAuditOk)
        return Message::Of("Report", kOutcomeDone);
    if (record.outcome == kAuditUnchanged)
        return Message::Of("Report", kOutcomeUnchanged);
    const Message word = Message::Of("Report", record.outcome == kAuditCancelled  ? kOutcomeCancelled
                                               : record.outcome == kAuditDeclined ? kOutcomeDeclined
                                                                                  : kOutcomeFailed);
    return record.message.empty() ? word : Message::Of(nullptr, "%1: %2", {word, record.message});
}

}  // namespace

// Batches are matched by whole-image equality, and the record goes to the first equal batch. A
// master with any differing byte starts a new batch.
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

// The first page's heading plus one radio row.
int BatchReportMinimumLines()
{
    return kFirstHeadingLines + 1;
}

// Worked: "2026-12-17T09:30:15.123Z" becomes "2026-12-17 09:30:15 UTC". Text shorter than 19
// characters, or without a 'T' at index 10, is returned as it was.
std::string BatchTimeText(const std::string& isoUtc)
{
    // 2026-12-17T09:30:15.123Z
    if (isoUtc.size() < 19 || isoUtc[10] != 'T')
        return isoUtc;
    return isoUtc.substr(0, 10) + " " + isoUtc.substr(11, 8) + " UTC";
}

std::vector<BatchPage> LayOutBatchReport(const std::vector<StationBatch>& batches, int linesPerPage,
                                         const ReportWords& words)
{
    // Without this floor, a page with no room for rows would never advance next, and the do-while
    // loop would not end.
    linesPerPage = std::max(linesPerPage, BatchReportMinimumLines());
    const auto text = [&words](const Message& message) { return WordedText(message, words); };
    const auto word = [&text](const char* own) { return text(Message::Of("Report", own)); };
    const std::vector<std::string> header = {word(kPortHeader), "ANI", word(kTimeHeader), word(kResultHeader)};
    std::vector<BatchPage> pages;
    for (const StationBatch& batch : batches) {
        const std::string sum = ImageSha256(batch.master);
        const std::string masterAni = HeaderFromImage(batch.master).ani;
        // Counts the radios that ended holding the image, whether written or found already holding
        // it; others are everything else.
        const auto written = std::count_if(batch.records.begin(), batch.records.end(), RadioHoldsImage);
        ReportSource settings = ReportSourceFromImage(batch.master);
        settings.words = words;
        std::size_t next = 0;
        // A do-while, so a batch with no records still gets one page with its heading.
        do {
            BatchPage page;
            const bool first = next == 0;
            page.push_back({BatchLineKind::kTitle, {word(first ? kTitle : kTitleContinued)}});
            page.push_back({BatchLineKind::kText, {text(Message::Of("Report", kMasterLine, {sum}))}});
            if (first) {
                const std::size_t others = batch.records.size() - static_cast<std::size_t>(written);
                page.push_back({BatchLineKind::kText,
                                {text(Message::Of("Report", kCountLine,
                                                  {std::to_string(batch.records.size()), std::to_string(written),
                                                   std::to_string(others)}))}});
                page.push_back({BatchLineKind::kGap, {}});
                page.push_back({BatchLineKind::kText, {word(kSettingsHeading)}});
                for (const auto& [left, right] : ReportSettingsRows(settings))
                    page.push_back({BatchLineKind::kSettings, {left, right}});
            }
            page.push_back({BatchLineKind::kGap, {}});
            page.push_back({BatchLineKind::kHeader, header});
            // The title takes two lines.
            const int room = linesPerPage - static_cast<int>(page.size()) - (kTitleLines - 1);
            for (int n = 0; n < room && next < batch.records.size(); ++n) {
                const AuditRecord& record = batch.records[next++];
                // The ANI the record says the radio may hold; with none of its own, a written
                // radio holds the master's and one not written neither.
                const std::string ani = !record.ani.empty()       ? record.ani
                                        : RadioHoldsImage(record) ? masterAni
                                                                  : std::string();
                page.push_back({BatchLineKind::kRow,
                                {record.port, ani, BatchTimeText(record.start), text(OutcomeMessage(record))}});
            }
            pages.push_back(std::move(page));
        } while (next < batch.records.size());
    }
    return pages;
}

}  // namespace mr
