#pragma once
// The printed report of a programming station's work: one batch (the radios written with
// one master image) per page, with the master's SHA-256, its radio-wide settings as the
// settings report words them, and one row per radio (port, ANI, time, result). A batch with
// more radios than a page holds goes on over further pages that repeat the table's header.
// These are the lines to draw; painting them is the print library's job.
#include <string>
#include <vector>

#include "model/AuditLog.h"
#include "model/RadioImage.h"
#include "model/ReportLayout.h"

namespace mr {

// The radios written with one master image, in the order their writes ended.
struct StationBatch {
    RadioImage master{};
    std::vector<AuditRecord> records;
};

// Adds a finished write to the batch of its master image, a new batch when there is none.
void AddToBatches(std::vector<StationBatch>& batches, const RadioImage& master, const AuditRecord& record);

enum class BatchLineKind {
    kTitle,     // the page's title
    kText,      // one text across the page
    kSettings,  // a settings row: cells[0] in the left column, cells[1] in the right
    kHeader,    // the radio table's column titles
    kRow,       // one radio: port, ANI, time, result
    kGap,       // an empty line
};

struct BatchLine {
    BatchLineKind kind = BatchLineKind::kText;
    std::vector<std::string> cells;
    bool operator==(const BatchLine&) const = default;
};
using BatchPage = std::vector<BatchLine>;

// The report's pages; linesPerPage: how many lines (the title counted as two) a page holds,
// at least enough for a batch's heading and one radio. words gives the report's own words,
// the settings' and each radio's result as the reader reads them, as the settings report's
// do; unset, the report keeps the program's own words.
std::vector<BatchPage> LayOutBatchReport(const std::vector<StationBatch>& batches, int linesPerPage,
                                         const ReportWords& words = {});

// The fewest lines a page must hold for LayOutBatchReport.
int BatchReportMinimumLines();

// A record's start as the report prints it: "2026-12-17 09:30:15 UTC".
std::string BatchTimeText(const std::string& isoUtc);

}  // namespace mr
