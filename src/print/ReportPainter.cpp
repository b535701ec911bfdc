#include "print/ReportPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace mr {

namespace {

constexpr double kPointsPerInch = 72.0;

// One of the report's two fonts, ready on the device.
struct PaintFont {
    QFont font;
    double scaleX = 1.0;  // horizontal squeeze or stretch that gives the asked average width
    double ascent = 0.0;  // device pixels from the text's top to its baseline
    int lineHeight = 0;   // text height plus external leading, twips
};

// The report's face. Where it is missing the system's closest serif takes its place, and a
// CJK font fills in the Chinese glyphs. The asked width scales every glyph alike, the
// fallback's too, so Chinese and Latin texts keep their proportions to the cells.
PaintFont MakePaintFont(const ReportFontSize& size, QPaintDevice* device)
{
    PaintFont f;
    f.font = QFont(QStringLiteral("Times New Roman"));
    f.font.setStyleHint(QFont::Serif);
    f.font.setWeight(QFont::Normal);
    f.font.setItalic(false);
    f.font.setUnderline(false);
    f.font.setStrikeOut(false);
    // Letters stay letters: a serif face would join "ff" or "fi" into one ligature glyph,
    // and a reader searching or copying the PDF's text would find neither "off" nor "fi".
    f.font.setStyleStrategy(QFont::PreferNoShaping);
    // A negative height asks for that character height (the em), in twips.
    f.font.setPointSizeF(std::abs(size.height) * kPointsPerInch / kTwipsPerInch);
    const QFontMetricsF metrics(f.font, device);
    const double wanted = static_cast<double>(size.width) * device->logicalDpiX() / kTwipsPerInch;
    if (size.width > 0 && metrics.averageCharWidth() > 0)
        f.scaleX = wanted / metrics.averageCharWidth();
    f.ascent = metrics.ascent();
    f.lineHeight =
        static_cast<int>(std::lround((metrics.height() + metrics.leading()) * kTwipsPerInch / device->logicalDpiY()));
    return f;
}

}  // namespace

void PaintReport(QPainter& painter, const QRect& area, const ReportSource& source)
{
    QPaintDevice* device = painter.device();
    const int dpiX = device->logicalDpiX();
    const int dpiY = device->logicalDpiY();
    const ReportMeasures measures = MeasureReportPage({0, 0, area.width(), area.height(), dpiX, dpiY});
    const PaintFont title = MakePaintFont(measures.title, device);
    const PaintFont body = MakePaintFont(measures.body, device);
    const std::vector<ReportItem> items = LayOutReport(source, measures, {title.lineHeight, body.lineHeight});

    painter.save();
    painter.setPen(Qt::black);
    for (const ReportItem& item : items) {
        const PaintFont& f = item.font == ReportFont::kTitle ? title : body;
        // Twips with y growing upward to device pixels with y growing downward; the text's
        // top, not its baseline, sits at the point.
        const double x = area.left() + static_cast<double>(item.x) * dpiX / kTwipsPerInch;
        const double top = area.top() - static_cast<double>(item.y) * dpiY / kTwipsPerInch;
        painter.save();
        painter.setFont(f.font);
        painter.translate(x, top);
        painter.scale(f.scaleX, 1.0);
        painter.drawText(QPointF(0.0, f.ascent), QString::fromStdString(item.text));
        painter.restore();
    }
    painter.restore();
}

}  // namespace mr
