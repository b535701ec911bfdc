/*
 * Paints the batch report onto a paged device. It measures the body font's line spacing on that
 * device, has LayOutBatchReport split the batches into pages of that many lines with words
 * translated through Qt, then draws each line by its kind. Every line moves y down by one line
 * height, and a title by two. The painter's state is saved at the start and restored on both
 * return paths.
 */
#include "print/BatchReportPainter.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

namespace mr {

namespace {

constexpr double kBodyPoints = 10.0;
constexpr double kTitlePoints = 16.0;
// Left edges of the radio table's columns (port, ANI, time, result) and of the settings'
// right column, as parts of the page's width.
constexpr double kColumns[] = {0.0, 0.25, 0.37, 0.63};
constexpr double kRightSettings = 0.5;

// The report's words in the interface language.
std::string InterfaceWord(const char* context, const std::string& text)
{
    // translate gives back the text unchanged when no catalogue holds it.
    return QCoreApplication::translate(context, text.c_str()).toStdString();
}

}  // namespace

bool PaintBatchReport(QPainter& painter, QPagedPaintDevice& device, const QRect& area,
                      const std::vector<StationBatch>& batches)
{
    QFont body;
    body.setStyleHint(QFont::SansSerif);
    body.setPointSizeF(kBodyPoints);
    // Letters stay letters: a ligature would hide "ff" in a checksum from a search of the PDF.
    body.setStyleStrategy(QFont::PreferNoShaping);
    QFont title = body;
    title.setPointSizeF(kTitlePoints);
    title.setBold(true);
    QFont header = body;
    header.setBold(true);
    // The metrics are measured on the device, so the line height is in the same units as area.
    const QFontMetricsF bodyMetrics(body, &device);
    const double line = bodyMetrics.lineSpacing();
    // For example, an area 700 units high with a line spacing of 15 gives floor(46.67) = 46 lines
    // per page.
    const int linesPerPage = static_cast<int>(std::floor(area.height() / line));
    const std::vector<BatchPage> pages = LayOutBatchReport(batches, linesPerPage, InterfaceWord);

    painter.save();
    painter.setPen(Qt::black);
    bool first = true;
    for (const BatchPage& page : pages) {
        // The first page is already open, so newPage is called only before each later page. If it
        // fails, the painter is restored and false is returned, with the earlier pages already
        // drawn.
        if (!first && !device.newPage()) {
            painter.restore();
            return false;
        }
        first = false;
        double y = area.top();
        auto cell = [&](const QFont& font, double from, double to, const std::string& text) {
            painter.setFont(font);
            const QFontMetricsF metrics(font, &device);
            const double left = area.left() + from * area.width();
            // The width is reduced by one average character to leave a gap before the next column,
            // and elidedText shortens longer text with an ellipsis.
            const double width = (to - from) * area.width() - metrics.averageCharWidth();
            // drawText places text at its baseline, so the ascent is added to the top of the line.
            painter.drawText(QPointF(left, y + metrics.ascent()),
                             metrics.elidedText(QString::fromStdString(text), Qt::ElideRight, width));
        };
        for (const BatchLine& l : page) {
            switch (l.kind) {
                case BatchLineKind::kTitle:
                    cell(title, 0.0, 1.0, l.cells.at(0));
                    // continue skips the shared y += line below, so a title takes exactly two line
                    // heights.
                    y += 2 * line;
                    continue;
                case BatchLineKind::kText:
                    cell(body, 0.0, 1.0, l.cells.at(0));
                    break;
                case BatchLineKind::kSettings:
                    cell(body, 0.0, kRightSettings, l.cells.at(0));
                    cell(body, kRightSettings, 1.0, l.cells.at(1));
                    break;
                case BatchLineKind::kHeader:
                case BatchLineKind::kRow: {
                    const QFont& font = l.kind == BatchLineKind::kHeader ? header : body;
                    // Cells beyond the four columns are not drawn, and a row with fewer cells
                    // draws only the ones it has.
                    for (std::size_t c = 0; c < l.cells.size() && c < std::size(kColumns); ++c)
                        cell(font, kColumns[c], c + 1 < std::size(kColumns) ? kColumns[c + 1] : 1.0, l.cells[c]);
                    break;
                }
                // A gap draws nothing but still takes up one line height.
                case BatchLineKind::kGap:
                    break;
            }
            y += line;
        }
    }
    painter.restore();
    return true;
}

}  // namespace mr
