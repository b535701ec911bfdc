// Read and Write as the user reaches them in the main window: keys, menu and toolbar, the
// commands greyed while a transfer holds the radio, and the port chosen between transfers.
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "AppTestSupport.h"
#include "GuiTestSupport.h"
#include "TransferAnswers.h"
#include "TransferSim.h"
#include "app/CHaldenApp.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "editor/CProgressDlg.h"
#include "link/LinkTexts.h"
#include "link/RadioPort.h"
#include "model/FormTexts.h"
#include "model/RadioImage.h"
#include "model/SinFile.h"

using namespace mr;

namespace {

constexpr int kTransferMs = 60000;
constexpr int kLinkCommands[] = {kCmdRead,           kCmdWrite,     kCmdOnlineTuning,     kCmdHighPowerTuning,
                                 kCmdLowPowerTuning, kCmdPortCom1,  kCmdPortCom2,         kCmdPortCom3,
                                 kCmdPortCom4,       kCmdFileNew,   kCmdFileOpen,         kCmdFileSave,
                                 kCmdFileSaveAs,     kCmdFilePrint, kCmdFilePrintPreview, kCmdFilePrintSetup,
                                 kCmdFileExportPdf,  kCmdExportCsv, kCmdImportCsv,        kCmdAppAbout};

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

}  // namespace

class TransferWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        UseTemporarySettings(m_dir);
        QDir::setCurrent(m_dir.path());
    }

    void init()
    {
        qunsetenv("MR415DK_COM1");
        qunsetenv("MR415DK_COM2");
        m_app = StartApp();
        QVERIFY(m_app);
        m_frame = m_app->GetMainWnd();
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        m_view = m_frame->GetActiveView();
        m_dialog = m_view->ProgressDialog();
    }

    void cleanup()
    {
        m_app.reset();
        qunsetenv("MR415DK_COM1");
        qunsetenv("MR415DK_COM2");
    }

    // Ctrl+R, the Write button and the Read menu item each open the dialog; while it is open
    // the commands that would start a second exchange are greyed and do nothing.
    void commandsOpenTheDialogAndWaitForIt()
    {
        TransferAnswers answers;
        QTest::keyClick(m_view, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_dialog->windowTitle(), Utf8(kTextReadTitle));
        for (int id : kLinkCommands)
            QVERIFY2(!m_frame->Command(id)->isEnabled(), qPrintable(QString::number(id)));
        QTest::keyClick(m_view, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(m_dialog->windowTitle(), Utf8(kTextReadTitle));
        // Accelerators of greyed commands do nothing either: no tuning box, no file dialog,
        // no new document under the open dialog.
        m_view->Grid()->SetTextMatrix(3, 1, QStringLiteral("145.01250"));
        QTest::keyClick(m_view, Qt::Key_T, Qt::ControlModifier);
        QTest::keyClick(m_view, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(m_view, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(m_view->Grid()->GetTextMatrix(3, 1), QStringLiteral("145.01250"));
        QTest::mouseClick(m_dialog->m_btnCancel, Qt::LeftButton);
        QVERIFY(!m_dialog->isVisible());
        for (int id : kLinkCommands)
            QVERIFY2(m_frame->Command(id)->isEnabled(), qPrintable(QString::number(id)));

        auto* writeButton =
            qobject_cast<QToolButton*>(m_frame->ToolBar()->widgetForAction(m_frame->Command(kCmdWrite)));
        QVERIFY(writeButton);
        QTest::mouseClick(writeButton, Qt::LeftButton);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_dialog->windowTitle(), Utf8(kTextWriteTitle));
        QVERIFY(!writeButton->isEnabled());
        QTest::mouseClick(m_dialog->m_btnCancel, Qt::LeftButton);
        QVERIFY(writeButton->isEnabled());

        m_frame->Command(kCmdRead)->trigger();
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_dialog->windowTitle(), Utf8(kTextReadTitle));
        QTest::mouseClick(m_dialog->m_btnCancel, Qt::LeftButton);
        QCOMPARE(answers.m_titles, QStringList());
    }

    // The port cannot be changed under a running transfer: Ctrl+D during the read of COM1
    // does nothing; chosen afterwards, COM2 serves the next transfer. The window gets its
    // lines through the opener handed to it, not through the environment.
    void portChoiceWaitsForTheRunningTransfer()
    {
        TransferSim sim;
        QVERIFY2(sim.Start(NewDocumentImage()), qPrintable(sim.Error()));
        qunsetenv("MR415DK_COM1");
        const QString missing = QDir(m_dir.path()).filePath(QStringLiteral("no-such-com2"));
        QStringList opened;
        m_view->SetLineOpener([&](const std::string& name, const LineTimeouts& timeouts) {
            opened << QString::fromStdString(name);
            return OpenSystemLine(name == "COM1" ? sim.DevicePath().toStdString() : missing.toStdString(), timeouts);
        });
        TransferAnswers answers;

        bool tried = false;
        QTimer chooser;
        connect(&chooser, &QTimer::timeout, this, [&] {
            if (tried || m_dialog->StatusText().toInt() < 3)
                return;
            tried = true;
            QTest::keyClick(m_view, Qt::Key_D, Qt::ControlModifier);
            QTest::mouseClick(m_dialog->m_btnCancel, Qt::LeftButton);
        });
        chooser.start(5);
        QTest::keyClick(m_view, Qt::Key_R, Qt::ControlModifier);
        QTest::mouseClick(m_dialog->m_btnStart, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->HasWindow(), kTransferMs);
        chooser.stop();

        QVERIFY(tried);
        QCOMPARE(answers.m_texts, QStringList());
        QCOMPARE(m_view->Port(), QStringLiteral("COM1"));
        sim.Stop();
        QVERIFY(sim.Counter(QStringLiteral("readBlocks")) >= 3);

        QTest::keyClick(m_view, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(m_view->Port(), QStringLiteral("COM2"));
        QTest::keyClick(m_view, Qt::Key_R, Qt::ControlModifier);
        QTest::mouseClick(m_dialog->m_btnStart, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->HasWindow(), kTransferMs);
        QCOMPARE(opened, (QStringList{QStringLiteral("COM1"), QStringLiteral("COM2")}));
        QCOMPARE(answers.m_texts, QStringList{Utf8(kTextOpenFailed)});
        QVERIFY2(answers.m_details.value(0).contains(missing), qPrintable(answers.m_details.value(0)));
    }

    // Save and Save As during a read: greyed, and neither key nor call stores the form into
    // the image the read owns or writes a file. The read then shows the radio's channels
    // and the next save keeps them.
    void saveWaitsForTheRead()
    {
        RadioImage radio = NewDocumentImage();
        SetChannel(radio, 1, {0x00, 0x25, 0x51, 0x43, 0x00, 0x25, 0x51, 0x43, 0x70, 0x06, 0x70, 0x06, 0xFB});
        SetChannel(radio, 9, {0x25, 0x06, 0x60, 0x44, 0x25, 0x06, 0x60, 0x44, 0x23, 0x80, 0x23, 0x80, 0xEF});
        TransferSim sim;
        QVERIFY2(sim.Start(radio), qPrintable(sim.Error()));
        TransferAnswers answers;
        FileNameRecorder names;
        const QString path = QDir(m_dir.path()).filePath(QStringLiteral("halfway.sin"));
        names.m_answers << path;
        CHaldenDoc* document = m_app->GetDocument();
        document->SetPathName(path);

        bool tried = false;
        bool greyed = false;
        QTimer saver;
        connect(&saver, &QTimer::timeout, this, [&] {
            if (tried || m_dialog->StatusText().toInt() < 5)
                return;
            tried = true;
            greyed = !m_frame->Command(kCmdFileSave)->isEnabled() && !m_frame->Command(kCmdFileSaveAs)->isEnabled();
            QTest::keyClick(m_view, Qt::Key_S, Qt::ControlModifier);
            m_frame->ExecuteCommand(kCmdFileSaveAs);
            m_app->OnFileSave();
            m_app->OnFileSaveAs();
        });
        saver.start(5);
        QTest::keyClick(m_view, Qt::Key_R, Qt::ControlModifier);
        QTest::mouseClick(m_dialog->m_btnStart, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->HasWindow(), kTransferMs);
        saver.stop();

        QVERIFY(tried);
        QVERIFY(greyed);
        QCOMPARE(answers.m_texts, QStringList());
        QCOMPARE(names.m_nAsked, 0);
        QVERIFY(!QFile::exists(path));
        QVERIFY(document->Image() == radio);
        QCOMPARE(m_view->Grid()->GetTextMatrix(9, kColRxFreq), QStringLiteral("446.00625"));
        QVERIFY(m_frame->Command(kCmdFileSave)->isEnabled());
        QVERIFY(m_frame->Command(kCmdFileSaveAs)->isEnabled());

        QTest::keyClick(m_view, Qt::Key_S, Qt::ControlModifier);
        RadioImage saved{};
        std::string error;
        QVERIFY2(LoadSinFile(path.toStdString(), saved, error), error.c_str());
        for (int n = 1; n <= kChannelCount; ++n)
            QCOMPARE(ChannelRowTexts(saved, n), ChannelRowTexts(radio, n));
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CHaldenApp> m_app;
    CMainFrame* m_frame = nullptr;
    CHaldenView* m_view = nullptr;
    CProgressDlg* m_dialog = nullptr;
};

QTEST_MAIN(TransferWindowTest)
#include "TransferWindowTest.moc"
