#pragma once
// Paints the settings report on any paint device: a printer, a preview page or a PDF file.
#include <QRect>

#include "model/ReportLayout.h"

class QPainter;

namespace mr {

// Draws the whole report with painter, which must be active on its device. area is the
// printable area in device pixels; the report's origin is its top-left corner. The
// painter's font and pen are as they were when this returns.
void PaintReport(QPainter& painter, const QRect& area, const ReportSource& source);

}  // namespace mr
