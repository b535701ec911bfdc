// The settings report from the window: print, preview, PDF export and the command line's
// print switches, all into PDF files read back as text.
#include <QComboBox>
#include <QDir>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QtTest>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "model/ImageLayout.h"

using namespace mr;

namespace {

// Sends the printer's output to a PDF file at path, so every printing path the tests drive ends in
// a file that PdfPages and PdfText can read back.
void PrintInto(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

}  // namespace

// Each test starts a fresh application whose printer writes to a numbered PDF in m_files. Modal
// dialogs and file-name prompts go to the recorders made in init, which the tests answer or
// inspect.
class PrintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTemporarySettings(m_settings); }
    void init()
    {
        // The recorders are made before StartApp so the application's dialogs and file prompts
        // reach them from its start; cleanup destroys them after the application, in the reverse
        // order.
        m_modals = std::make_unique<ModalRecorder>();
        m_names = std::make_unique<FileNameRecorder>();
        m_app = StartApp();
        QVERIFY(m_app);
        // The run counter gives each test its own file, 1.pdf, 2.pdf and so on, so a page left by
        // an earlier test cannot pass a later test's checks.
        m_pdf = QDir(m_files.path()).filePath(QStringLiteral("%1.pdf").arg(++m_nRun));
        PrintInto(m_app->Printer(), m_pdf);
        // Edits that live only in the form: a cell typed over and another band chosen.
        View()->Grid()->SetTextMatrix(3, kColRxFreq, QStringLiteral("355.12500"));
        View()->Grid()->SetTextMatrix(3, kColPower, QStringLiteral("低"));
        View()->BandField()->setCurrentIndex(3);
    }
    void cleanup()
    {
        m_app.reset();
        m_names.reset();
        m_modals.reset();
    }

    void printOffersPageOneThenPrintsTheFormAsItStands()
    {
        // Both start at 0, so the comparisons with 1 fail if no print dialog was ever offered.
        int minPage = 0, maxPage = 0;
        m_modals->m_answer = [&](QDialog& dialog) {
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            if (!print)
                return static_cast<int>(QDialog::Rejected);
            minPage = print->minPage();
            maxPage = print->maxPage();
            return static_cast<int>(QDialog::Accepted);
        };
        // The accepted dialog leaves the PDF output set in init in place, so the page lands in
        // m_pdf.
        QVERIFY(m_app->GetMainWnd()->ExecuteCommand(kCmdFilePrint));
        QCOMPARE(minPage, 1);
        QCOMPARE(maxPage, 1);
        QCOMPARE(PdfPages(m_pdf), 1);
        const QString text = PdfText(m_pdf);
        QVERIFY2(text.contains("355.12500"), qPrintable(text));
        QVERIFY(text.contains("350-390MHz"));
        QVERIFY(text.contains("整机设置"));
        QVERIFY(m_modals->m_texts.isEmpty());

        // Cancel in the dialog prints nothing.
        QFile::remove(m_pdf);
        m_modals->m_answer = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
        // The file was removed first, so its absence afterwards shows the rejected dialog wrote
        // nothing, rather than an old page surviving.
        m_app->GetMainWnd()->ExecuteCommand(kCmdFilePrint);
        QVERIFY(!QFile::exists(m_pdf));
    }

    void previewShowsOnePageThatPrintsAsThePrintCommand()
    {
        int pages = -1;
        m_modals->m_answer = [&](QDialog& dialog) {
            // The preview widget is found by type among the dialog's children; any other dialog,
            // or a preview without one, is rejected and leaves pages at -1, which fails the check.
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            if (!qobject_cast<QPrintPreviewDialog*>(&dialog) || !preview)
                return static_cast<int>(QDialog::Rejected);
            // updatePreview lays out the pages so that pageCount counts the report itself.
            preview->updatePreview();
            pages = preview->pageCount();
            preview->print();  // the preview's own print: the same page onto the printer
            return static_cast<int>(QDialog::Accepted);
        };
        QVERIFY(m_app->GetMainWnd()->ExecuteCommand(kCmdFilePrintPreview));
        QCOMPARE(pages, 1);
        const QString text = PdfText(m_pdf);
        QVERIFY2(text.contains("355.12500"), qPrintable(text));
        QVERIFY(text.contains("350-390MHz"));
    }

    // The preview's close box asks the exit question first: "否" keeps the preview, "是"
    // ends it and the program goes on. Esc ends it without a question.
    void previewCloseBoxAsksTheExitQuestion()
    {
        // answer is what the exit question gets: Rejected at the first close request, Accepted
        // from the second on.
        int answer = QDialog::Rejected;
        bool stillShown = false;
        bool shownAfterEsc = true;
        m_modals->m_answer = [&](QDialog& dialog) {
            if (!qobject_cast<QPrintPreviewDialog*>(&dialog))
                return answer;  // the exit question
            dialog.show();
            // A close request, as the close box sends it.
            dialog.close();
            // After the rejected question the preview must still be shown. If it is still shown
            // after the accepted one, the lambda returns early and shownAfterEsc stays true,
            // failing the test.
            stillShown = dialog.isVisible();
            answer = QDialog::Accepted;
            dialog.close();
            if (dialog.isVisible())
                return int(QDialog::Accepted);
            dialog.show();
            // Esc rejects the preview without asking, so no third exit question is recorded.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            shownAfterEsc = dialog.isVisible();
            return dialog.result();
        };
        QVERIFY(m_app->GetMainWnd()->ExecuteCommand(kCmdFilePrintPreview));
        QVERIFY(stillShown);
        QVERIFY(!shownAfterEsc);
        // The first title is the preview's own, whatever it reads; the next two are the two exit
        // questions, so Esc must have added nothing.
        QCOMPARE(m_modals->m_titles, (QStringList{m_modals->m_titles.value(0), "Korvan规划软件", "Korvan规划软件"}));
        QVERIFY(m_app->GetMainWnd()->isVisible());
    }

    void exportPdfAsksForTheNameAndWritesThePage()
    {
        const QString path = QDir(m_files.path()).filePath(QStringLiteral("report.pdf"));
        // The recorder hands back queued names in order; this export gets path.
        m_names->m_answers << path;
        QVERIFY(m_app->GetMainWnd()->ExecuteCommand(kCmdFileExportPdf));
        // The proposal is the name the program offers when asking; it must end in .pdf.
        QCOMPARE(m_names->m_proposals.size(), 1);
        QVERIFY(m_names->m_proposals.first().endsWith(".pdf"));
        QCOMPARE(PdfPages(path), 1);
        QVERIFY(PdfText(path).contains("355.12500"));
        QVERIFY(m_modals->m_texts.isEmpty());

        // A file that cannot be written: the reason, and nothing left behind.
        const QString unwritable = QDir(m_files.path()).filePath(QStringLiteral("missing/report.pdf"));
        // The directory "missing" does not exist, so the write fails; the last check shows the
        // export creates no directory for it either.
        m_names->m_answers << unwritable;
        m_app->GetMainWnd()->ExecuteCommand(kCmdFileExportPdf);
        QCOMPARE(m_modals->m_texts.size(), 1);
        QVERIFY(m_modals->m_texts.first().contains(unwritable));
        QVERIFY(!QDir(m_files.path()).exists(QStringLiteral("missing")));
    }

    void commandLinePrintsTheFileAndEnds()
    {
        // The shared application is dropped because each CHaldenApp below runs InitInstance with
        // its own command line.
        m_app.reset();
        RadioImage image = NewDocumentImage();
        // Byte 9 in kTxTimeout is looked for as "270s" in the printed text, which tells this
        // file's page apart from one printed from a new document.
        image[kTxTimeout] = 9;
        const QString file = WriteSinFile(m_files, "print.sin", image);
        QStringList asked;
        // The lookup records each printer name it is asked for, always succeeds, and sends the
        // page into m_pdf.
        const auto intoPdf = [&](QPrinter& printer, const QString& name, QString&) {
            asked << name;
            PrintInto(printer, m_pdf);
            return true;
        };

        CHaldenApp toDefault;
        toDefault.SetRegisterFileType(false);
        toDefault.SetPrinterLookup(intoPdf);
        // InitInstance returns false here: the program prints and ends with no main window, and
        // exit code 0 marks success.
        QVERIFY(!toDefault.InitInstance({"/p", file}));
        QCOMPARE(toDefault.ExitCode(), 0);
        QVERIFY(!toDefault.GetMainWnd());
        QVERIFY(PdfText(m_pdf).contains("270s"));

        QFile::remove(m_pdf);
        CHaldenApp toNamed;
        toNamed.SetRegisterFileType(false);
        toNamed.SetPrinterLookup(intoPdf);
        QVERIFY(!toNamed.InitInstance({"/PT", file, "Office", "driver", "port"}));
        QCOMPARE(toNamed.ExitCode(), 0);
        // "/p" asks for the default printer, seen by the lookup as an empty name; "/PT" passes
        // "Office", and the lookup sees only that name, not the driver or port.
        QCOMPARE(asked, (QStringList{"", "Office"}));
        QVERIFY(PdfText(m_pdf).contains("270s"));
        QVERIFY(m_modals->m_texts.isEmpty());
    }

    // The desktop's print actions: from the menu they name no file, and print-to never names
    // a printer. The file dialog and the print dialog ask; cancelling either prints nothing.
    void printActionsAskForWhatTheyDoNotName()
    {
        m_app.reset();
        RadioImage image = NewDocumentImage();
        image[kTxTimeout] = 9;
        const QString file = WriteSinFile(m_files, "asked.sin", image);
        const auto intoPdf = [&](QPrinter& printer, const QString&, QString&) {
            PrintInto(printer, m_pdf);
            return true;
        };

        // This queued name answers the file prompt that "/p" without a file raises.
        m_names->m_answers << file;
        CHaldenApp noFile;
        noFile.SetRegisterFileType(false);
        noFile.SetPrinterLookup(intoPdf);
        QVERIFY(!noFile.InitInstance({"/p"}));
        QCOMPARE(m_names->m_nAsked, 1);
        QCOMPARE(noFile.ExitCode(), 0);
        QVERIFY(PdfText(m_pdf).contains("270s"));

        QFile::remove(m_pdf);
        CHaldenApp fileCancelled;
        fileCancelled.SetRegisterFileType(false);
        fileCancelled.SetPrinterLookup(intoPdf);
        // With the queue now empty the second prompt gets no file, so nothing prints and the exit
        // code is 1.
        QVERIFY(!fileCancelled.InitInstance({"/pt"}));
        QCOMPARE(m_names->m_nAsked, 2);
        QCOMPARE(fileCancelled.ExitCode(), 1);
        QVERIFY(!QFile::exists(m_pdf));

        // Without a printer lookup, "/pt" with a file but no printer name opens the print dialog;
        // the answer points the dialog's printer at m_pdf before accepting.
        m_modals->m_answer = [&](QDialog& dialog) {
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            if (!print)
                return static_cast<int>(QDialog::Rejected);
            PrintInto(*print->printer(), m_pdf);
            return static_cast<int>(QDialog::Accepted);
        };
        CHaldenApp noPrinter;
        noPrinter.SetRegisterFileType(false);
        QVERIFY(!noPrinter.InitInstance({"/pt", file}));
        QCOMPARE(noPrinter.ExitCode(), 0);
        // Exactly one modal, the print dialog, is seen in this run.
        QVERIFY(m_modals->m_titles.size() == 1);
        QVERIFY(PdfText(m_pdf).contains("270s"));

        QFile::remove(m_pdf);
        // Rejecting the print dialog leaves no PDF and exit code 1.
        m_modals->m_answer = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
        CHaldenApp printCancelled;
        printCancelled.SetRegisterFileType(false);
        QVERIFY(!printCancelled.InitInstance({"/pt", file}));
        QCOMPARE(printCancelled.ExitCode(), 1);
        QVERIFY(!QFile::exists(m_pdf));
        QVERIFY(m_modals->m_texts.isEmpty());
    }

    void commandLinePrintFailuresSayWhyAndExitWithOne()
    {
        m_app.reset();
        const QString file = WriteSinFile(m_files, "print.sin", NewDocumentImage());
        struct Case {
            QStringList arguments;
            QString says;
        };
        // Each case pairs a command line with a fragment that its single error message must
        // contain.
        const Case cases[] = {
            // The system's own printers: this name is on no machine.
            {{"/pt", file, "mr415dk-no-such-printer"}, "打印机"},
            {{"/p", QDir(m_files.path()).filePath("absent.sin")}, "absent.sin"},
        };
        for (const Case& c : cases) {
            // The texts are cleared per case so the count of 1 belongs to this run alone.
            m_modals->m_texts.clear();
            CHaldenApp app;
            app.SetRegisterFileType(false);
            QVERIFY(!app.InitInstance(c.arguments));
            QCOMPARE(app.ExitCode(), 1);
            QCOMPARE(m_modals->m_texts.size(), 1);
            QVERIFY2(m_modals->m_texts.first().contains(c.says), qPrintable(m_modals->m_texts.first()));
        }

        // A printer that does not take the page.
        m_modals->m_texts.clear();
        CHaldenApp refused;
        refused.SetRegisterFileType(false);
        // The lookup accepts but points the printer at a file in a directory that does not exist,
        // so the page cannot be written; the one message must name that path.
        refused.SetPrinterLookup([&](QPrinter& printer, const QString&, QString&) {
            PrintInto(printer, QDir(m_files.path()).filePath("missing/out.pdf"));
            return true;
        });
        QVERIFY(!refused.InitInstance({"/p", file}));
        QCOMPARE(refused.ExitCode(), 1);
        QCOMPARE(m_modals->m_texts.size(), 1);
        QVERIFY(m_modals->m_texts.first().contains("missing/out.pdf"));
    }

private:
    // Valid only between init and cleanup, while m_app holds a running application.
    CHaldenView* View() const { return m_app->GetView(); }

    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    QString m_pdf;
    // Counts runs over the whole test object and is never reset, which keeps file names unique.
    int m_nRun = 0;
    std::unique_ptr<ModalRecorder> m_modals;
    std::unique_ptr<FileNameRecorder> m_names;
    std::unique_ptr<CHaldenApp> m_app;
};

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"
