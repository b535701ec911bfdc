// Read and Write as the user reaches them in the main window: keys, menu and toolbar, the
// commands greyed while a transfer holds the radio, and the port chosen between transfers.
#include <QDir>
#include <QMessageBox>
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
#include "desktop/CProgressDlg.h"
#include "desktop/MessageBoxes.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "frontend/AppSettings.h"
#include "frontend/Translations.h"
#include "link/LinkTexts.h"
#include "link/RadioPort.h"
#include "model/FormTexts.h"
#include "model/ImageLayout.h"
#include "model/RadioImage.h"
#include "model/SinFile.h"

using namespace mr;

namespace {

constexpr int kTransferMs = 60000;
constexpr int kLinkCommands[] = {kCmdRead,           kCmdWrite,     kCmdOnlineTuning,     kCmdHighPowerTuning,
                                 kCmdLowPowerTuning, kCmdFileNew,   kCmdFileOpen,         kCmdFileSave,
                                 kCmdFileSaveAs,     kCmdFilePrint, kCmdFilePrintPreview, kCmdFilePrintSetup,
                                 kCmdFileExportPdf,  kCmdExportCsv, kCmdImportCsv,        kCmdAppAbout};
// They only name the port of the next transfer.
constexpr int kPortCommands[] = {kCmdPortCom1, kCmdPortCom2, kCmdPortCom3, kCmdPortCom4};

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
        // Each test starts as a first run: COM1 until a port is chosen.
        OpenAppSettings()->remove(QString::fromUtf8(kSettingPort));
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
        UseLanguage(Language::kChinese);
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
        for (int id : kPortCommands)
            QVERIFY2(m_frame->Command(id)->isEnabled(), qPrintable(QString::number(id)));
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

    // The port items stay live during a transfer: Ctrl+D during the read of COM1 chooses
    // COM2 at once, the read carries on with COM1 to its end, and COM2 serves the next
    // transfer. The window gets its lines through the opener handed to it, not through the
    // environment.
    void portChoiceAppliesToTheNextTransfer()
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
            QCOMPARE(m_view->Port(), QStringLiteral("COM2"));
        });
        chooser.start(5);
        QTest::keyClick(m_view, Qt::Key_R, Qt::ControlModifier);
        QTest::mouseClick(m_dialog->m_btnStart, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->HasWindow(), kTransferMs);
        chooser.stop();

        QVERIFY(tried);
        QCOMPARE(answers.m_texts, QStringList());
        QCOMPARE(m_view->Port(), QStringLiteral("COM2"));
        QCOMPARE(opened, QStringList{QStringLiteral("COM1")});
        sim.Stop();
        QCOMPARE(sim.Counter(QStringLiteral("readBlocks")), 128);  // the whole read, on COM1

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
        Message error;
        QVERIFY2(LoadSinFile(path.toStdString(), saved, error), CanonicalText(error).c_str());
        for (int n = 1; n <= kChannelCount; ++n)
            QCOMPARE(ChannelRowTexts(saved, n), ChannelRowTexts(radio, n));
    }

    // After a read the document is the radio's, not the open file's: the first Save asks for
    // a name, proposing the earlier file, and the earlier file keeps its bytes until the user
    // picks it. The next Save goes to the chosen file without a question.
    void firstSaveAfterAReadAsksForAName()
    {
        RadioImage radio = NewDocumentImage();
        SetChannel(radio, 2, {0x00, 0x25, 0x51, 0x43, 0x00, 0x25, 0x51, 0x43, 0x70, 0x06, 0x70, 0x06, 0xFB});
        const QString earlier = WriteSinFile(m_dir, QStringLiteral("earlier.sin"), NewDocumentImage());
        QVERIFY(m_app->OpenDocumentFile(earlier));
        TransferSim sim;
        QVERIFY2(sim.Start(radio), qPrintable(sim.Error()));
        TransferAnswers answers;
        QTest::keyClick(m_view, Qt::Key_R, Qt::ControlModifier);
        QTest::mouseClick(m_dialog->m_btnStart, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->HasWindow(), kTransferMs);
        QVERIFY(m_app->GetDocument()->Image() == radio);

        FileNameRecorder names;
        const QString chosen = QDir(m_dir.path()).filePath(QStringLiteral("from-radio.sin"));
        names.m_answers << chosen;
        QTest::keyClick(m_view, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(names.m_proposals, QStringList{earlier});
        RadioImage kept{};
        Message error;
        QVERIFY2(LoadSinFile(earlier.toStdString(), kept, error), CanonicalText(error).c_str());
        QVERIFY(kept == NewDocumentImage());
        QVERIFY2(LoadSinFile(chosen.toStdString(), kept, error), CanonicalText(error).c_str());
        QCOMPARE(ChannelRowTexts(kept, 2), ChannelRowTexts(radio, 2));

        QTest::keyClick(m_view, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(names.m_nAsked, 1);
        QCOMPARE(m_app->GetDocument()->GetPathName(), chosen);
        QCOMPARE(answers.m_texts, QStringList());
    }

    // Every command of the window, by its item and by its key, while a read is under way:
    // none opens a box or a file question, and the read goes through to the end.
    void everyCommandWaitsWhileTheRadioIsRead()
    {
        RadioImage radio = NewDocumentImage();
        SetChannel(radio, 4, {0x00, 0x25, 0x51, 0x43, 0x00, 0x25, 0x51, 0x43, 0x70, 0x06, 0x70, 0x06, 0xFB});
        TransferSim sim;
        QVERIFY2(sim.Start(radio), qPrintable(sim.Error()));
        TransferAnswers answers;
        FileNameRecorder names;
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toUtf8());

        int run = 0;
        QTimer runner;
        connect(&runner, &QTimer::timeout, this, [&] {
            if (run > 0 || m_dialog->StatusText().toInt() < 3)
                return;
            for (const int id : m_frame->Commands()) {
                if (id == kCmdAppExit)
                    continue;  // closing ends the read: closingDuringAReadStopsItFirst
                if (id == kCmdVerifyAfterWrite || id == kCmdBackupBeforeWrite || id == kCmdPreviewBeforeWrite)
                    continue;  // the user's remembered choices for the writes of the later cases
                m_frame->ExecuteCommand(id);
                ++run;
            }
            for (const CMainFrame::Accelerator& key : CMainFrame::Accelerators())
                QTest::keyClick(m_view, key.key.key(), key.key.keyboardModifiers());
        });
        runner.start(5);
        QTest::keyClick(m_view, Qt::Key_R, Qt::ControlModifier);
        QTest::mouseClick(m_dialog->m_btnStart, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->HasWindow(), kTransferMs);
        runner.stop();
        qunsetenv("XDG_DATA_HOME");

        QVERIFY(run > 30);
        QCOMPARE(answers.m_titles, QStringList());
        QCOMPARE(names.m_nAsked, 0);
        QVERIFY(m_app->GetDocument()->Image() == radio);
        sim.Stop();
        QCOMPARE(sim.Counter(QStringLiteral("readBlocks")), kReadBlocks);
    }

    // Closing during a read stops the read between two blocks; then the exit question, and
    // the save question offering "是" that now works: the change is kept, the window closes.
    void closingDuringAReadStopsItFirst()
    {
        TransferSim sim;
        QVERIFY2(sim.Start(NewDocumentImage()), qPrintable(sim.Error()));
        const QString path = QDir(m_dir.path()).filePath(QStringLiteral("edited.sin"));
        CHaldenDoc* document = m_app->GetDocument();
        document->SetPathName(path);

        QStringList asked;
        bool busyWhenAsked = false;
        bool yesOffered = false;
        SetModalHook([&](QDialog& dialog) {
            busyWhenAsked = busyWhenAsked || m_view->IsLinkBusy();
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                asked << box->text();
                yesOffered = box->standardButtons().testFlag(QMessageBox::Yes);
                return int(QMessageBox::Yes);
            }
            asked << dialog.windowTitle();
            return int(QDialog::Accepted);
        });
        bool closed = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (closed || m_dialog->StatusText().toInt() < 3)
                return;
            closed = true;
            // A change typed while the radio is read (before the read, it would be asked about
            // before the read starts).
            m_view->RecordStep({"Test", "edit"},
                               [&] { m_view->Grid()->SetTextMatrix(3, kColRxFreq, QStringLiteral("145.01250")); });
            m_frame->close();
        });
        closer.start(5);
        QTest::keyClick(m_view, Qt::Key_R, Qt::ControlModifier);
        QTest::mouseClick(m_dialog->m_btnStart, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_frame->isVisible(), kTransferMs);
        closer.stop();
        SetModalHook({});

        QVERIFY(!busyWhenAsked);
        QCOMPARE(asked,
                 (QStringList{QStringLiteral("Korvan规划软件"), QStringLiteral("是否保存对 edited.sin 的更改？")}));
        QVERIFY(yesOffered);
        RadioImage saved{};
        Message error;
        QVERIFY2(LoadSinFile(path.toStdString(), saved, error), CanonicalText(error).c_str());
        QCOMPARE(ChannelRowTexts(saved, 3)[kColRxFreq], std::string("145.01250"));
        sim.Stop();
        QVERIFY(sim.Counter(QStringLiteral("readBlocks")) < kReadBlocks);
    }

    // While the radio is busy the save question cannot offer to save.
    void saveQuestionWhileBusyOffersNoSave()
    {
        QTest::keyClick(m_view, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(m_view->IsLinkBusy());
        m_app->GetDocument()->SetModifiedFlag(true);
        QMessageBox::StandardButtons offered;
        SetModalHook([&](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                offered = box->standardButtons();
            return int(QMessageBox::Cancel);
        });
        QVERIFY(!m_app->SaveModified());
        SetModalHook({});
        QCOMPARE(offered, QMessageBox::No | QMessageBox::Cancel);
        QTest::mouseClick(m_dialog->m_btnCancel, Qt::LeftButton);
    }

    // Closing during a write asks while the write goes on: finish (the default) writes and
    // checks everything, then the exit question ends the program; interrupt stops between
    // blocks with the incomplete-radio warning, then the exit question.
    void closingDuringAWriteAsksHow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("finish") << QStringLiteral("finish");
        QTest::newRow("interrupt") << QStringLiteral("interrupt");
    }
    void closingDuringAWriteAsksHow()
    {
        QFETCH(QString, button);
        TransferSim sim;
        QVERIFY2(sim.Start(NewDocumentImage()), qPrintable(sim.Error()));
        m_view->Grid()->SetTextMatrix(2, kColRxFreq, QStringLiteral("146.52000"));
        TransferAnswers answers;
        bool busyAtExitQuestion = true;
        answers.m_answer = [&](QDialog&) {
            busyAtExitQuestion = m_view->IsLinkBusy();
            return int(QDialog::Accepted);
        };
        bool closed = false;
        bool answered = false;
        bool shownAfterClose = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (!closed && m_dialog->StatusText().toInt() >= 3) {
                closed = true;
                m_frame->close();
                shownAfterClose = m_frame->isVisible();
            }
            QMessageBox* question = m_view->CloseQuestion();
            if (closed && !answered && question && question->isVisible()) {
                answered = true;
                QTest::mouseClick(question->findChild<QPushButton*>(button), Qt::LeftButton);
            }
        });
        closer.start(5);
        QTest::keyClick(m_view, Qt::Key_W, Qt::ControlModifier);
        QTest::mouseClick(m_dialog->m_btnStart, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_frame->isVisible(), kTransferMs);
        closer.stop();

        QVERIFY(shownAfterClose);
        QVERIFY(answered);
        QVERIFY(!busyAtExitQuestion);
        QCOMPARE(answers.m_titles.last(), QStringLiteral("Korvan规划软件"));
        const RadioImage radio = sim.Stop();
        if (button == QLatin1String("finish")) {
            QCOMPARE(answers.m_texts, QStringList());
            QCOMPARE(sim.Counter(QStringLiteral("writeBlocks")), kWriteBlocks);
            QCOMPARE(sim.Counter(QStringLiteral("readBlocks")), kWriteBlocks);  // the check read it all back
            QCOMPARE(ChannelRowTexts(radio, 2)[kColRxFreq], std::string("146.52000"));
        } else {
            QCOMPARE(answers.m_texts, QStringList{Utf8(kTextWriteIncomplete)});
            QVERIFY(sim.Counter(QStringLiteral("writeBlocks")) < kWriteBlocks);
        }
    }

    // A transfer that went well says so in the result pane, which the pointer's hints leave
    // alone: checked or not, with the time taken, and with the dump the write's store skipped.
    void finishedWritesSayHowTheyEnded()
    {
        const QString notes = QDir(m_dir.path()).filePath(QStringLiteral("1.txt"));
        for (const bool verify : {true, false}) {
            TransferSim sim;
            QVERIFY2(sim.Start(NewDocumentImage()), qPrintable(sim.Error()));
            TransferAnswers answers;
            if (m_frame->Command(kCmdVerifyAfterWrite)->isChecked() != verify)
                m_frame->Command(kCmdVerifyAfterWrite)->trigger();
            if (!verify)
                WriteText(m_dir, QStringLiteral("1.txt"), "my notes\n");
            m_view->Grid()->SetTextMatrix(2, kColRxFreq, QStringLiteral("146.52000"));
            QTest::keyClick(m_view, Qt::Key_W, Qt::ControlModifier);
            QTest::mouseClick(m_dialog->m_btnStart, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->HasWindow() && !m_view->IsLinkBusy(), kTransferMs);
            QCOMPARE(answers.m_texts, QStringList());
            const QString result = m_frame->ResultText();
            QVERIFY2(result.startsWith(verify ? QStringLiteral("写频完成，已校验，用时 ")
                                              : QStringLiteral("写频完成（未校验），用时 ")),
                     qPrintable(result));
            QCOMPARE(result.contains(QStringLiteral("未写入 1.txt")), !verify);
            sim.Stop();
            QCOMPARE(sim.Counter(QStringLiteral("readBlocks")), verify ? kWriteBlocks : 0);
            QTest::mouseMove(m_view->Grid()->viewport());
            QCOMPARE(m_frame->ResultText(), result);
        }
        QCOMPARE(FileBytes(notes), QByteArray("my notes\n"));
        QFile::remove(notes);
        m_frame->Command(kCmdVerifyAfterWrite)->trigger();
    }

    // A read replaces the document: with changes not saved it asks first (Cancel: no read),
    // and it is one step that undo takes back, down to the saved bytes.
    void readAsksFirstAndUndoGivesTheDocumentBack()
    {
        RadioImage radio = NewDocumentImage();
        SetChannel(radio, 9, {0x25, 0x06, 0x60, 0x44, 0x25, 0x06, 0x60, 0x44, 0x23, 0x80, 0x23, 0x80, 0xEF});
        TransferSim sim;
        QVERIFY2(sim.Start(radio), qPrintable(sim.Error()));
        TransferAnswers answers;
        CHaldenDoc* document = m_app->GetDocument();
        m_view->RecordStep({"Test", "edit"},
                           [&] { m_view->Grid()->SetTextMatrix(3, kColRxFreq, QStringLiteral("145.01250")); });
        QCOMPARE(m_frame->DocumentPaneText(), QStringLiteral("Write Data *"));
        QTest::keyClick(m_view, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(answers.m_texts, QStringList{QStringLiteral("是否保存对 Write Data 的更改？")});
        QVERIFY(!m_dialog->isVisible());

        FileNameRecorder names;
        const QString path = QDir(m_dir.path()).filePath(QStringLiteral("before-read.sin"));
        names.m_answers << path;
        QVERIFY(m_app->OnFileSave());
        RadioImage before{};
        Message error;
        QVERIFY2(LoadSinFile(path.toStdString(), before, error), CanonicalText(error).c_str());

        QTest::keyClick(m_view, Qt::Key_R, Qt::ControlModifier);
        QTest::mouseClick(m_dialog->m_btnStart, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->HasWindow(), kTransferMs);
        QCOMPARE(answers.m_texts.size(), 1);
        QVERIFY(document->Image() == radio);
        QVERIFY(document->IsModified());
        QVERIFY2(m_frame->ResultText().startsWith(QStringLiteral("读频完成，用时 ")),
                 qPrintable(m_frame->ResultText()));
        QCOMPARE(m_frame->DocumentPaneText(), QStringLiteral("before-read.sin *"));
        QCOMPARE(m_frame->Command(kCmdEditUndo)->toolTip(), QStringLiteral("撤销 读频"));
        // The step is named again in the language chosen.
        UseLanguage(Language::kEnglish);
        QTRY_COMPARE(m_frame->Command(kCmdEditUndo)->toolTip(), QStringLiteral("Undo Read from radio"));
        UseLanguage(Language::kChinese);
        QTRY_COMPARE(m_frame->Command(kCmdEditUndo)->toolTip(), QStringLiteral("撤销 读频"));

        QTest::keyClick(m_view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_view->Grid()->GetTextMatrix(3, kColRxFreq), QStringLiteral("145.01250"));
        QCOMPARE(m_view->Grid()->GetTextMatrix(9, kColRxFreq), QString());
        QVERIFY(!document->IsModified());
        QCOMPARE(m_frame->DocumentPaneText(), QStringLiteral("before-read.sin"));
        // The read left the file: the save asks for the name again, proposing it.
        names.m_answers << path;
        QVERIFY(m_app->OnFileSave());
        QCOMPARE(names.m_proposals.last(), path);
        RadioImage again{};
        QVERIFY2(LoadSinFile(path.toStdString(), again, error), CanonicalText(error).c_str());
        QVERIFY(again == before);
        QTest::keyClick(m_view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(m_view->Grid()->GetTextMatrix(9, kColRxFreq), QStringLiteral("446.00625"));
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
