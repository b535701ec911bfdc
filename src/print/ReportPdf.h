#pragma once
// The settings report as a one-page PDF file.
#include <QPageLayout>
#include <QString>

#include "model/ReportLayout.h"

namespace mr {

// Writes the report on a page of the given layout to path, saved whole as SaveFileSafely
// does: a failure leaves no partial PDF and an existing file untouched, and anything but a
// regular file in path's place is refused. On failure returns false with a message naming
// the file.
// Needs a running QGuiApplication (fonts).
bool WriteReportPdf(const QString& path, const ReportSource& source, const QPageLayout& layout, QString& error);

// A4 or Letter, portrait, with the margins a printer's printable area usually has.
QPageLayout ReportPdfLayout(QPageSize::PageSizeId size);

}  // namespace mr
