#include "print/ReportPdfFile.h"

#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "frontend/Translations.h"
#include "print/ReportPdf.h"

namespace mr {

namespace {

// The command line's output is its own: Qt's notes about the session (no runtime folder,
// no display) stay out of it; real failures come back as the error message.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg || type == QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

bool ExportReportPdf(const std::string& path, const ReportSource& source, ReportPaper paper, std::string& error)
{
    // Fonts need the GUI application; without a display the offscreen platform serves.
    const QtMessageHandler previous = qInstallMessageHandler(QuietQtMessages);
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "mr415dk-cli";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        // Translations go through the application once there is one: give it the catalogues.
        UseLanguage(CurrentLanguage());
    }
    const QPageSize::PageSizeId size = paper == ReportPaper::kLetter ? QPageSize::Letter : QPageSize::A4;
    QString message;
    const bool written = WriteReportPdf(QString::fromStdString(path), source, ReportPdfLayout(size), message);
    error = message.toStdString();
    app.reset();
    qInstallMessageHandler(previous);
    return written;
}

}  // namespace mr
