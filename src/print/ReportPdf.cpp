#include "print/ReportPdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <functional>

#include "frontend/MessageText.h"
#include "model/SafeFile.h"
#include "print/BatchReportPainter.h"
#include "print/ReportPainter.h"

namespace mr {

namespace {

constexpr int kPdfResolution = 600;    // dots per inch the page is laid out at
constexpr double kPdfMarginMm = 6.35;  // a quarter inch, as a printer's unprintable edge

QString CannotWrite(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("mr::ReportPdf", "无法写入文件“%1”：%2").arg(path, reason);
}

}  // namespace

QPageLayout ReportPdfLayout(QPageSize::PageSizeId size)
{
    return QPageLayout(QPageSize(size), QPageLayout::Portrait,
                       QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm), QPageLayout::Millimeter);
}

namespace {

// Paints a PDF in memory and saves it whole by the checked save: a device, a pipe or a
// folder in path's place is refused and kept, and a failure leaves no partial PDF.
bool WritePdf(const QString& path, const QString& title, const QPageLayout& layout, QString& error,
              const std::function<bool(QPainter&, QPdfWriter&, const QRect&)>& paint)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(layout);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("MR-415DK"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = CannotWrite(path, QStringLiteral("PDF"));
            return false;
        }
        // The painter's origin is the top-left corner of the area inside the margins.
        const bool painted = paint(painter, writer, QRect(QPoint(0, 0), layout.paintRectPixels(kPdfResolution).size()));
        painter.end();
        if (!painted) {
            error = CannotWrite(path, QStringLiteral("PDF"));
            return false;
        }
    }
    Message message;
    if (!SaveFileSafely(QFile::encodeName(path).toStdString(), std::string_view(pdf.constData(), pdf.size()),
                        message)) {
        error = DisplayMessage(message);
        return false;
    }
    return true;
}

}  // namespace

bool WriteReportPdf(const QString& path, const ReportSource& source, const QPageLayout& layout, QString& error)
{
    return WritePdf(path, QCoreApplication::translate("mr::ReportPdf", "整机设置"), layout, error,
                    [&source](QPainter& painter, QPdfWriter&, const QRect& area) {
                        PaintReport(painter, area, source);
                        return true;
                    });
}

bool WriteBatchReportPdf(const QString& path, const std::vector<StationBatch>& batches, const QPageLayout& layout,
                         QString& error)
{
    return WritePdf(path, QCoreApplication::translate("mr::ReportPdf", "批次报告"), layout, error,
                    [&batches](QPainter& painter, QPdfWriter& writer, const QRect& area) {
                        return PaintBatchReport(painter, writer, area, batches);
                    });
}

}  // namespace mr
