#pragma once
// Paints the station's batch report on a printer or a PDF page by page, in the interface
// language.
#include <QRect>
#include <vector>

#include "model/BatchReport.h"

class QPagedPaintDevice;
class QPainter;

namespace mr {

// Draws every page of the report with painter, active on device; area is the printable
// area in device pixels. False when the device would not start a new page.
bool PaintBatchReport(QPainter& painter, QPagedPaintDevice& device, const QRect& area,
                      const std::vector<StationBatch>& batches);

}  // namespace mr
