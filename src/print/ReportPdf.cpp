#include "print/ReportPdf.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "print/ReportPainter.h"

namespace mr {

namespace {

constexpr int kPdfResolution = 600;    // dots per inch the page is laid out at
constexpr double kPdfMarginMm = 6.35;  // a quarter inch, as a printer's unprintable edge

QString CannotWrite(const QString& path, const QString& reason)
{
    return QStringLiteral("无法写入文件“%1”：%2").arg(path, reason);
}

}  // namespace

QPageLayout ReportPdfLayout(QPageSize::PageSizeId size)
{
    return QPageLayout(QPageSize(size), QPageLayout::Portrait,
                       QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm), QPageLayout::Millimeter);
}

bool WriteReportPdf(const QString& path, const ReportSource& source, const QPageLayout& layout, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = CannotWrite(path, file.errorString());
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(layout);
        writer.setTitle(QStringLiteral("整机设置"));
        writer.setCreator(QStringLiteral("MR-415DK"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            error = CannotWrite(path, QStringLiteral("PDF"));
            return false;
        }
        // The painter's origin is the top-left corner of the area inside the margins.
        PaintReport(painter, QRect(QPoint(0, 0), layout.paintRectPixels(kPdfResolution).size()), source);
        painter.end();
    }
    if (!file.commit()) {
        error = CannotWrite(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace mr
