// Printing the settings report from the form: the report is painted by the print library
// from what the form holds at this moment.
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolButton>
#include <functional>

#include "desktop/MessageBoxes.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "frontend/DisplayWord.h"
#include "print/ReportPainter.h"
#include "print/ReportPdf.h"

namespace {

const QString kPdfExtension = QString::fromUtf8(mr::kPdfFiles.extension);

// The selected item's text; a list without a selection gives the empty text.
std::string SelectedItem(const QComboBox* list)
{
    const int index = list->currentIndex();
    return index >= 0 ? list->itemText(index).toStdString() : std::string();
}

// The preview stands in the main window's place while it is shown, so its close box asks
// the exit question first; "是" ends the preview. Its own close button and Esc just end it.
class CPreviewWindow : public QPrintPreviewDialog {
public:
    CPreviewWindow(QPrinter* printer, QWidget* parent, std::function<bool()> confirmClose)
        : QPrintPreviewDialog(printer, parent), m_confirmClose(std::move(confirmClose))
    {
        // The preview's own buttons take the Tab key like any other, and its page field and
        // page view are named for screen readers.
        for (QToolButton* button : findChildren<QToolButton*>())
            if (button->defaultAction())
                button->setFocusPolicy(Qt::TabFocus);
        for (QLineEdit* field : findChildren<QLineEdit*>())
            if (field->accessibleName().isEmpty())
                field->setAccessibleName(CHaldenView::tr("页码"));
        for (QGraphicsView* page : findChildren<QGraphicsView*>())
            if (page->accessibleName().isEmpty())
                page->setAccessibleName(CHaldenView::tr("打印预览"));
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (m_confirmClose && !m_confirmClose()) {
            event->ignore();
            return;
        }
        QPrintPreviewDialog::closeEvent(event);
    }

private:
    std::function<bool()> m_confirmClose;
};

}  // namespace

mr::ReportSource CHaldenView::ReportSource() const
{
    mr::ReportSource source;
    source.image = m_pDocument->Image();
    source.model = SelectedItem(m_comboModel);
    source.band = SelectedItem(m_comboBand);
    for (int r = 0; r < mr::kTableRows; ++r)
        for (int c = 0; c < mr::kTableColumns; ++c)
            source.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                m_grid->GetTextMatrix(r, c).toStdString();
    // Printed, previewed or saved as a PDF in the interface's language.
    source.words = [](const char* context, const std::string& text) {
        return mr::DisplayWord(context, text).toStdString();
    };
    return source;
}

bool CHaldenView::OnPrint(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter's origin is the printable area's top-left corner.
    const QRect area(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    mr::PaintReport(painter, area, ReportSource());
    return painter.end();
}

bool CHaldenView::OnFilePrintDirect(QPrinter& printer, QString& error)
{
    if (OnPrint(printer))
        return true;
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    error = tr("无法在“%1”上打印。\nCannot print on \"%1\".")
                .arg(toFile ? printer.outputFileName() : printer.printerName());
    return false;
}

bool CHaldenView::OnFilePrint(QPrinter& printer)
{
    QPrintDialog dialog(&printer, window());
    // One page and nothing else to choose from.
    dialog.setMinMax(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (mr::ExecModal(dialog) != QDialog::Accepted)
        return false;
    QString error;
    if (OnFilePrintDirect(printer, error))
        return true;
    mr::Alert(this, error);
    return false;
}

void CHaldenView::OnFilePrintPreview(QPrinter& printer, std::function<bool()> confirmClose)
{
    CPreviewWindow preview(&printer, window(), std::move(confirmClose));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* page) { OnPrint(*page); });
    mr::ExecModal(preview);
}

void CHaldenView::OnFileExportPdf(const QPrinter& printer)
{
    QString proposed = m_pDocument->GetPathName();
    proposed = proposed.isEmpty() ? m_pDocument->GetTitle() + kPdfExtension
                                  : QFileInfo(proposed).path() + QLatin1Char('/') +
                                        QFileInfo(proposed).completeBaseName() + kPdfExtension;
    const QString path = mr::AskSaveFileName(window(), proposed, mr::kPdfFiles);
    if (path.isEmpty())
        return;
    QString error;
    if (!mr::WriteReportPdf(path, ReportSource(), printer.pageLayout(), error))
        mr::Alert(this, error);
}
