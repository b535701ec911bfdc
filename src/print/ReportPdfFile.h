#pragma once
// The report as a PDF for programs that do not run Qt themselves (the command-line tool):
// no Qt type appears here, and the Qt GUI application the fonts need is started for the
// call, on the offscreen platform unless QT_QPA_PLATFORM names another.
#include <string>

#include "model/ReportLayout.h"

namespace mr {

enum class ReportPaper { kA4, kLetter };

// As WriteReportPdf: one page, written whole or not at all; false with a message.
bool ExportReportPdf(const std::string& path, const ReportSource& source, ReportPaper paper, std::string& error);

}  // namespace mr
