#include "print/ReportPdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>

#include "model/SafeFile.h"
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

bool WriteReportPdf(const QString& path, const ReportSource& source, const QPageLayout& layout, QString& error)
{
    // The page is made in memory and saved whole by the checked save: a device, a pipe or a
    // folder in path's place is refused and kept, and a failure leaves no partial PDF.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(layout);
        writer.setTitle(QCoreApplication::translate("mr::ReportPdf", "整机设置"));
        writer.setCreator(QStringLiteral("MR-415DK"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = CannotWrite(path, QStringLiteral("PDF"));
            return false;
        }
        // The painter's origin is the top-left corner of the area inside the margins.
        PaintReport(painter, QRect(QPoint(0, 0), layout.paintRectPixels(kPdfResolution).size()), source);
        painter.end();
    }
    std::string message;
    if (!SaveFileSafely(QFile::encodeName(path).toStdString(), std::string_view(pdf.constData(), pdf.size()),
                        message)) {
        error = QString::fromStdString(message);
        return false;
    }
    return true;
}

}  // namespace mr
