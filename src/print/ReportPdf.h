#pragma once
// The settings report and the station's batch report as PDF files.
#include <QPageLayout>
#include <QString>

#include <vector>

#include "model/BatchReport.h"
#include "model/ReportLayout.h"

namespace mr {

// Writes the report on a page of the given layout to path, saved whole as SaveFileSafely
// does: a failure leaves no partial PDF and an existing file untouched, and anything but a
// regular file in path's place is refused. On failure returns false with a message naming
// the file.
// Needs a running QGuiApplication (fonts).
bool WriteReportPdf(const QString& path, const ReportSource& source, const QPageLayout& layout, QString& error);

// The station's batch report, every page, saved whole as WriteReportPdf saves.
bool WriteBatchReportPdf(const QString& path, const std::vector<StationBatch>& batches, const QPageLayout& layout,
                         QString& error);

// A4 or Letter, portrait, with the margins a printer's printable area usually has.
QPageLayout ReportPdfLayout(QPageSize::PageSizeId size);

}  // namespace mr
