// Read and Write from the main form against the software radio on a pseudo-terminal: the
// progress dialog, the version question, cancel, the port that will not open, the password.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "GuiTestSupport.h"
#include "TransferAnswers.h"
#include "TransferSim.h"
#include "desktop/CProgressDlg.h"
#include "editor/CBackupWordDlg.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "editor/CWriteChangesDlg.h"
#include "link/LinkTexts.h"
#include "link/PortNames.h"
#include "link/PosixSerialLine.h"
#include "model/AuditLog.h"
#include "model/Backups.h"
#include "model/FormTexts.h"
#include "model/ImageLayout.h"
#include "model/SinFile.h"

using namespace mr;

namespace {

// A whole transfer at full speed takes about 7 s; allow for a loaded machine.
constexpr int kTransferMs = 60000;

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The radio's configuration: channels of several kinds, a header and tuning bytes that
// differ from a new document's.
RadioImage RadioMemory()
{
    RadioImage image = NewDocumentImage();
    SetChannel(image, 1, {0x00, 0x25, 0x51, 0x43, 0x00, 0x25, 0x51, 0x43, 0x70, 0x06, 0x70, 0x06, 0xFB});
    SetChannel(image, 2, {0x25, 0x06, 0x60, 0x44, 0x25, 0x06, 0x60, 0x44, 0x23, 0x80, 0x23, 0x80, 0xEF});
    SetChannel(image, 7, {0x00, 0x00, 0x05, 0x44, 0x00, 0x00, 0x55, 0x44, 0x54, 0xC7, 0x54, 0xC7, 0xFA});
    const std::uint8_t ani[] = {'1', '2', 'A', 'B', 0xFF, 0xFF, 0xFF, 0xFF};
    std::copy(std::begin(ani), std::end(ani), image.begin() + kAniCode);
    image[kBandCode] = 0xF2;
    for (std::size_t i = kWriteEnd; i < kImageSize; ++i)
        image[i] = static_cast<std::uint8_t>(0x40 + i % 7);
    image[kLowPowerTune] = 0x55;
    image[kHighPowerTune] = 0xAA;
    return image;
}

QStringList TableTexts(const CMSFlexGrid* grid)
{
    QStringList texts;
    for (int row = 1; row <= kChannelCount; ++row)
        for (int col = 0; col < kTableColumns; ++col)
            texts << grid->GetTextMatrix(row, col);
    return texts;
}

QStringList TableTexts(const RadioImage& image)
{
    QStringList texts;
    for (int n = 1; n <= kChannelCount; ++n)
        for (const std::string& cell : ChannelRowTexts(image, n))
            texts << QString::fromStdString(cell);
    return texts;
}

}  // namespace

class TransferTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every store writes "1.txt" into the current folder.
        QVERIFY(m_workDir.isValid());
        QDir::setCurrent(m_workDir.path());
    }

    void init()
    {
        qunsetenv("MR415DK_COM1");
        m_doc = std::make_unique<CHaldenDoc>();
        m_view = std::make_unique<CHaldenView>(m_doc.get());
        m_doc->OnNewDocument();
        m_view->OnInitialUpdate();
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void cleanup()
    {
        m_view.reset();
        m_doc.reset();
        qunsetenv("MR415DK_COM1");
    }

    // A radio that acknowledges with 0x06: the question, "继续", and the whole radio in the
    // form. Choosing another port meanwhile is kept for the next transfer only.
    void completeReadShowsTheRadio()
    {
        const RadioImage radio = RadioMemory();
        TransferSim sim;
        QVERIFY2(sim.Start(radio, {QStringLiteral("--answer"), QStringLiteral("06")}), qPrintable(sim.Error()));
        TransferAnswers answers;
        QSignalSpy busy(m_view.get(), &CHaldenView::LinkBusyChanged);

        bool portChosen = false;
        QTimer chooser;
        connect(&chooser, &QTimer::timeout, this, [&] {
            if (!portChosen && m_view->ProgressDialog()->StatusText() == QStringLiteral("3")) {
                m_view->OnPortCom2();
                // An editor opened on an empty cell while the read runs.
                m_view->Grid()->SetRow(1);
                m_view->Grid()->SetCol(1);
                m_view->OnDblClickGrid();
                portChosen = true;
            }
        });
        chooser.start(5);
        StartTransfer(false);
        chooser.stop();

        QVERIFY(portChosen);
        QCOMPARE(m_view->Port(), QStringLiteral("COM2"));
        QCOMPARE(answers.m_texts, QStringList());
        QCOMPARE(answers.m_nVersionAsked, 1);
        QVERIFY(answers.m_titles.contains(Utf8(kTextVersionTitle)));
        QVERIFY(m_doc->Image() == radio);
        QCOMPARE(TableTexts(m_view->Grid()), TableTexts(radio));
        // That editor's old text must not come back over the radio's channel later.
        QVERIFY(!m_view->IsCellEditorOpen());
        m_view->CommitCellEditor();
        QCOMPARE(TableTexts(m_view->Grid()), TableTexts(radio));
        const HeaderFields header = HeaderFromImage(radio);
        QCOMPARE(m_view->BandField()->currentIndex(), header.bandIndex);
        QCOMPARE(m_view->PttIdField()->currentIndex(), header.pttIdIndex);
        QCOMPARE(m_view->AniField()->text(), QStringLiteral("12AB"));
        QCOMPARE(m_view->CommandWordField()->text(), QString());
        // The bar's last shown step of a read.
        QCOMPARE(m_view->ProgressDialog()->Position(), 123);
        QCOMPARE(m_view->ProgressDialog()->StatusText(), QStringLiteral("123"));
        QCOMPARE(busy.count(), 2);
        QCOMPARE(busy.at(0).at(0).toBool(), true);
        QCOMPARE(busy.at(1).at(0).toBool(), false);
        QVERIFY(!m_view->IsLinkBusy());

        sim.Stop();
        QCOMPARE(sim.Counter(QStringLiteral("readBlocks")), 128);
    }

    // The table as shown, with the cell still being typed, goes into the radio; the bytes the
    // write never sends stay the radio's; the form stays as it was.
    void completeWriteSendsTheTableWithTheOpenCell()
    {
        RadioImage shown = RadioMemory();
        for (std::size_t i = kWriteEnd; i < kImageSize; ++i)
            shown[i] = 0x11;
        m_doc->Image() = shown;
        m_view->DisplayImage();
        const RadioImage radio = NewDocumentImage();
        TransferSim sim;
        QVERIFY2(sim.Start(radio), qPrintable(sim.Error()));
        TransferAnswers answers;

        // Type a receive frequency into empty channel 5 and leave the editor open.
        CMSFlexGrid* grid = m_view->Grid();
        grid->SetRow(5);
        grid->SetCol(kColRxFreq);
        m_view->ShowCellEditor(0, nullptr);
        auto* editor = grid->viewport()->findChild<QLineEdit*>(QStringLiteral("editCell"));
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        editor->setText(QStringLiteral("433.025"));

        StartTransfer(true);

        QCOMPARE(answers.m_texts, QStringList());
        QCOMPARE(answers.m_nVersionAsked, 0);
        QCOMPARE(grid->GetTextMatrix(5, kColRxFreq), QStringLiteral("433.02500"));
        // The write stops the bar at 122; the read-back that checks it runs it to the end.
        QCOMPARE(m_view->ProgressDialog()->Position(), 123);
        QCOMPARE(m_view->ProgressDialog()->windowTitle(), Utf8(kTextVerifyTitle));
        const QStringList table = TableTexts(grid);

        const RadioImage memory = sim.Stop();
        QCOMPARE(sim.Counter(QStringLiteral("writeBlocks")), 123);
        QCOMPARE(sim.Counter(QStringLiteral("readBlocks")), 123);
        QCOMPARE(QString::fromStdString(ChannelRowTexts(memory, 5)[kColRxFreq]), QStringLiteral("433.02500"));
        QVERIFY(std::equal(memory.begin(), memory.begin() + kWriteEnd, m_doc->Image().begin()));
        QVERIFY(std::equal(memory.begin() + kWriteEnd, memory.end(), radio.begin() + kWriteEnd));
        // The write changed nothing on screen.
        QCOMPARE(TableTexts(grid), table);
        QCOMPARE(m_view->AniField()->text(), QStringLiteral("12AB"));
    }

    // Cancel before Start closes the dialog and does nothing else; the next command brings a
    // fresh dialog.
    void cancelBeforeStartThenFreshDialog()
    {
        TransferAnswers answers;
        CProgressDlg* dialog = m_view->ProgressDialog();
        m_view->OnRead();
        QVERIFY(dialog->HasWindow());
        QVERIFY(dialog->isVisible());
        QVERIFY(m_view->IsLinkBusy());
        QCOMPARE(dialog->windowTitle(), Utf8(kTextReadTitle));
        QCOMPARE(dialog->Position(), 0);
        QCOMPARE(dialog->StatusText(), Utf8(kTextNotStarted));
        QVERIFY(dialog->m_btnStart->isEnabled());

        // While the dialog is there, another command does not touch it.
        m_view->OnWrite();
        QCOMPARE(dialog->windowTitle(), Utf8(kTextReadTitle));

        dialog->SetPosition(40);
        dialog->SetStatusText(QStringLiteral("40"));
        QTest::mouseClick(dialog->m_btnCancel, Qt::LeftButton);
        QVERIFY(!dialog->HasWindow());
        QVERIFY(!dialog->isVisible());
        QVERIFY(!m_view->IsLinkBusy());

        m_view->OnWrite();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), Utf8(kTextWriteTitle));
        QCOMPARE(dialog->Position(), 0);
        QCOMPARE(dialog->StatusText(), Utf8(kTextNotStarted));
        QVERIFY(dialog->m_btnStart->isEnabled());
        // Esc closes an idle dialog too.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->HasWindow());

        QTest::qWait(50);
        QCOMPARE(answers.m_titles, QStringList());
        QVERIFY(m_doc->Image() == NewDocumentImage());
    }

    // Cancel while the blocks move (button or close box): no message, the document and the
    // form as they were.
    void cancelDuringReadChangesNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("close box") << true;
    }
    void cancelDuringReadChangesNothing()
    {
        QFETCH(bool, closeBox);
        const RadioImage radio = RadioMemory();
        TransferSim sim;
        QVERIFY2(sim.Start(radio), qPrintable(sim.Error()));
        TransferAnswers answers;
        const QStringList table = TableTexts(m_view->Grid());
        const RadioImage before = m_doc->Image();
        CProgressDlg* dialog = m_view->ProgressDialog();

        bool cancelled = false;
        bool startDisabled = false;
        bool keysIgnored = false;
        QTimer canceller;
        connect(&canceller, &QTimer::timeout, this, [&] {
            if (!cancelled && dialog->StatusText().toInt() >= 5) {
                startDisabled = !dialog->m_btnStart->isEnabled();
                // Esc and Enter do nothing while the transfer runs.
                QTest::keyClick(dialog, Qt::Key_Escape);
                QTest::keyClick(dialog, Qt::Key_Return);
                keysIgnored = !dialog->m_bCancel && dialog->HasWindow();
                if (closeBox)
                    dialog->close();
                else
                    QTest::mouseClick(dialog->m_btnCancel, Qt::LeftButton);
                cancelled = true;
            }
        });
        canceller.start(5);
        StartTransfer(false);
        canceller.stop();

        QVERIFY(cancelled);
        QVERIFY(startDisabled);
        QVERIFY(keysIgnored);
        QCOMPARE(answers.m_titles, QStringList());
        QVERIFY(m_doc->Image() == before);
        QCOMPARE(TableTexts(m_view->Grid()), table);
        sim.Stop();
        const int blocks = sim.Counter(QStringLiteral("readBlocks"));
        QVERIFY2(blocks >= 5 && blocks < 128, qPrintable(QString::number(blocks)));
    }

    // Cancel while a write's blocks move: the radio holds part of the new data, and the user
    // is told to write it again.
    void cancelDuringWriteWarnsOfAnIncompleteRadio()
    {
        TransferSim sim;
        QVERIFY2(sim.Start(RadioMemory()), qPrintable(sim.Error()));
        TransferAnswers answers;
        CProgressDlg* dialog = m_view->ProgressDialog();
        bool cancelled = false;
        QTimer canceller;
        connect(&canceller, &QTimer::timeout, this, [&] {
            if (!cancelled && dialog->StatusText().toInt() >= 5) {
                QTest::mouseClick(dialog->m_btnCancel, Qt::LeftButton);
                cancelled = true;
            }
        });
        canceller.start(5);
        StartTransfer(true);
        canceller.stop();

        QVERIFY(cancelled);
        QCOMPARE(answers.m_texts, QStringList{Utf8(kTextWriteIncomplete)});
        QVERIFY(!m_view->IsLinkBusy());
        sim.Stop();
        const int blocks = sim.Counter(QStringLiteral("writeBlocks"));
        QVERIFY2(blocks >= 5 && blocks < kWriteBlocks, qPrintable(QString::number(blocks)));
    }

    // A port that will not open: the message, with the system's reason as details, and the
    // dialog gone. A write has stored the table already; a read changes nothing.
    void portThatCannotBeOpened_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("write");
        QTest::newRow("no such device, read") << false << false;
        QTest::newRow("held by another program, write") << true << true;
    }
    void portThatCannotBeOpened()
    {
        QFETCH(bool, busy);
        QFETCH(bool, write);
        TransferSim sim;
        PosixSerialLine holder;
        QString device;
        if (busy) {
            QVERIFY2(sim.Start(NewDocumentImage()), qPrintable(sim.Error()));
            device = sim.DevicePath();
            Message reason;
            QVERIFY2(holder.Open(device.toStdString(), reason), CanonicalText(reason).c_str());
        } else {
            device = QDir(m_workDir.path()).filePath(QStringLiteral("no-such-tty"));
            qputenv("MR415DK_COM1", device.toLocal8Bit());
        }
        TransferAnswers answers;
        m_view->Grid()->SetTextMatrix(3, kColRxFreq, QStringLiteral("440.00000"));
        const RadioImage before = m_doc->Image();

        StartTransfer(write);

        QCOMPARE(answers.m_texts, QStringList{Utf8(kTextOpenFailed)});
        QVERIFY2(answers.m_details.value(0).contains(device), qPrintable(answers.m_details.value(0)));
        QVERIFY2(answers.m_details.value(0).size() > device.size() + 4, qPrintable(answers.m_details.value(0)));
        // The diagnosis names the holder (this test, through its own line) or the missing device.
        const QString diagnosis = busy ? QStringLiteral("in use by %1 (process %2)")
                                             .arg(QString::fromStdString(ReadFirstLine("/proc/self/comm")))
                                             .arg(QCoreApplication::applicationPid())
                                       : QStringLiteral("does not exist");
        QVERIFY2(answers.m_details.value(0).contains(diagnosis), qPrintable(answers.m_details.value(0)));
        QVERIFY(!m_view->ProgressDialog()->isVisible());
        QVERIFY(!m_view->IsLinkBusy());
        const std::string stored = ChannelRowTexts(m_doc->Image(), 3)[kColRxFreq];
        if (write)
            QCOMPARE(QString::fromStdString(stored), QStringLiteral("440.00000"));
        else
            QVERIFY(m_doc->Image() == before);
        holder.Close();
        if (busy) {
            sim.Stop();
            QCOMPARE(sim.Counter(QStringLiteral("programModeRequests")), 0);
        }
    }

    // A radio that fails in the middle: its message, the dialog gone, the document and the
    // form as they were, and the window ready for the next command.
    void radioFailsMidway_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("message");
        QTest::newRow("short answer") << "short:3" << false << Utf8(kTextShortAnswer);
        QTest::newRow("wrong read ack") << "wrong-ack:3" << false << Utf8(kTextReadAckError);
        QTest::newRow("wrong write answer") << "wrong-ack:3" << true << Utf8(kTextWriteBlockErrorIncomplete);
        QTest::newRow("hang-up") << "hangup:3" << false << Utf8(kTextShortAnswer);
    }
    void radioFailsMidway()
    {
        QFETCH(QString, fault);
        QFETCH(bool, write);
        QFETCH(QString, message);
        TransferSim sim;
        QVERIFY2(sim.Start(RadioMemory(), {QStringLiteral("--fault"), fault}), qPrintable(sim.Error()));
        TransferAnswers answers;
        // A write stores the form first: the document then holds exactly that, no more.
        if (write)
            m_view->StoreImage();
        const RadioImage before = m_doc->Image();
        const QStringList table = TableTexts(m_view->Grid());

        StartTransfer(write);

        QCOMPARE(answers.m_texts, QStringList{message});
        QVERIFY(m_doc->Image() == before);
        QCOMPARE(TableTexts(m_view->Grid()), table);
        QVERIFY(!m_view->IsLinkBusy());
        m_view->OnRead();
        QVERIFY(m_view->ProgressDialog()->isVisible());
        QCOMPARE(m_view->ProgressDialog()->Position(), 0);
    }

    // "取消" in the version question ends the transfer quietly before any block.
    void versionQuestionRefused()
    {
        TransferSim sim;
        QVERIFY2(sim.Start(RadioMemory(), {QStringLiteral("--answer"), QStringLiteral("06")}), qPrintable(sim.Error()));
        TransferAnswers answers;
        answers.m_bContinue = false;
        const RadioImage before = m_doc->Image();

        StartTransfer(false);

        QCOMPARE(answers.m_nVersionAsked, 1);
        QCOMPARE(answers.m_texts, QStringList());
        QVERIFY(m_doc->Image() == before);
        sim.Stop();
        QCOMPARE(sim.Counter(QStringLiteral("idents")), 0);
        QCOMPARE(sim.Counter(QStringLiteral("readBlocks")), 0);
    }

    // A radio with another command word stops the read after two blocks, and the document
    // keeps every byte it had.
    void passwordMismatch()
    {
        RadioImage radio = RadioMemory();
        const std::uint8_t word[] = {'1', '2', '3', '4', 0xFF, 0xFF};
        std::copy(std::begin(word), std::end(word), radio.begin() + kCommandWord);
        TransferSim sim;
        QVERIFY2(sim.Start(radio), qPrintable(sim.Error()));
        TransferAnswers answers;
        m_view->CommandWordField()->setText(QStringLiteral("4321"));
        const RadioImage before = m_doc->Image();
        const QStringList table = TableTexts(m_view->Grid());

        StartTransfer(false);

        QCOMPARE(answers.m_texts, QStringList{Utf8(kTextPasswordIncorrect)});
        QVERIFY(m_doc->Image() == before);
        QCOMPARE(TableTexts(m_view->Grid()), table);
        QCOMPARE(m_view->CommandWordField()->text(), QStringLiteral("4321"));
        sim.Stop();
        QCOMPARE(sim.Counter(QStringLiteral("readBlocks")), 2);
    }

    // MR415DK_TRACE names a file that receives every byte of the exchange with its time.
    void traceOfTheExchange()
    {
        TransferSim sim;
        QVERIFY2(sim.Start(RadioMemory()), qPrintable(sim.Error()));
        const QString tracePath = m_workDir.filePath(QStringLiteral("trace.txt"));
        qputenv("MR415DK_TRACE", tracePath.toLocal8Bit());
        TransferAnswers answers;
        m_view->CommandWordField()->setText(QStringLiteral("999"));  // stops after two blocks
        StartTransfer(false);
        qunsetenv("MR415DK_TRACE");

        QFile trace(tracePath);
        QVERIFY(trace.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(trace.readAll());
        QVERIFY2(text.startsWith(QStringLiteral("-- read COM1 on ")), qPrintable(text.left(80)));
        QVERIFY2(text.contains(QStringLiteral("TX  4D")), qPrintable(text.left(400)));           // the ident request
        QVERIFY2(text.contains(QStringLiteral("TX  52 00 08 08")), qPrintable(text.left(400)));  // block 1
        QVERIFY2(text.contains(QStringLiteral("RX  16")), qPrintable(text.left(400)));           // the radio's answer
    }

    // With the backup on, a write first keeps the radio's memory in the backup folder; a radio
    // that cannot be read is not written at all.
    void writeBacksUpTheRadioFirstAndNothingIsWrittenWithoutTheCopy()
    {
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        m_view->SetBackupBeforeWrite(true);
        RadioImage inRadio = NewDocumentImage();
        inRadio[0x200] = 0x42;
        for (const bool readable : {true, false}) {
            TransferSim sim;
            QStringList faults;
            if (!readable)
                faults = {QStringLiteral("--fault"), QStringLiteral("short:20")};
            QVERIFY2(sim.Start(inRadio, faults), qPrintable(sim.Error()));
            TransferAnswers answers;
            StartTransfer(true);
            sim.Stop();
            Message listError;
            const std::vector<BackupEntry> backups = ListBackups(BackupFolder(), listError);
            if (readable) {
                QCOMPARE(answers.m_texts, QStringList());
                QCOMPARE(sim.Counter(QStringLiteral("writeBlocks")), 123);
                QCOMPARE(backups.size(), std::size_t{1});
                RadioImage kept{};
                Message error;
                QVERIFY2(LoadSinFile(backups[0].path, kept, error), CanonicalText(error).c_str());
                QCOMPARE(kept, inRadio);
            } else {
                QCOMPARE(answers.m_texts, (QStringList{Utf8(kTextShortAnswer), Utf8(kTextBackupFailed)}));
                QCOMPARE(sim.Counter(QStringLiteral("writeBlocks")), 0);
                QCOMPARE(backups.size(), std::size_t{1});
            }
        }
        m_view->SetBackupBeforeWrite(false);
        qunsetenv("XDG_DATA_HOME");
    }

    // A new command word in the form with the backup on: the backup's read needs the radio's
    // word, which is asked for (the word the radio was last known to hold is offered); or the
    // write goes on without a backup; or nothing happens. A wrong word given still fails the
    // backup's check, and nothing is written.
    void newCommandWordAsksForTheRadiosWordForTheBackup_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("given");
        QTest::newRow("radio's word") << int(QDialog::Accepted) << QStringLiteral("1234");
        QTest::newRow("wrong word") << int(QDialog::Accepted) << QStringLiteral("9999");
        QTest::newRow("without backup") << CBackupWordDlg::kWriteWithoutBackup << QString();
        QTest::newRow("cancel") << int(QDialog::Rejected) << QString();
    }
    void newCommandWordAsksForTheRadiosWordForTheBackup()
    {
        QFETCH(int, answer);
        QFETCH(QString, given);
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        m_view->SetBackupBeforeWrite(true);
        RadioImage inRadio = NewDocumentImage();
        const std::uint8_t word[] = {'1', '2', '3', '4', 0xFF, 0xFF};
        std::copy(std::begin(word), std::end(word), inRadio.begin() + kCommandWord);
        m_doc->Image() = inRadio;
        m_view->DisplayImage();
        m_view->CommandWordField()->setText(QStringLiteral("5678"));
        TransferSim sim;
        QVERIFY2(sim.Start(inRadio), qPrintable(sim.Error()));
        TransferAnswers answers;
        QString offered;
        answers.m_answer = [&](QDialog& dialog) {
            if (auto* ask = qobject_cast<CBackupWordDlg*>(&dialog)) {
                offered = ask->Word();
                ask->WordField()->setText(given);
            }
            return answer;
        };
        StartTransfer(true);
        const RadioImage radio = sim.Stop();
        m_view->SetBackupBeforeWrite(false);
        Message listError;
        const std::size_t backups = ListBackups(BackupFolder(), listError).size();
        qunsetenv("XDG_DATA_HOME");

        QCOMPARE(offered, QStringLiteral("1234"));
        const bool backedUp = answer == QDialog::Accepted && given == QLatin1String("1234");
        const bool written = backedUp || answer == CBackupWordDlg::kWriteWithoutBackup;
        if (answer == QDialog::Accepted && !backedUp)
            QCOMPARE(answers.m_texts, (QStringList{Utf8(kTextPasswordIncorrect), Utf8(kTextBackupFailed)}));
        else
            QCOMPARE(answers.m_texts, QStringList());
        QCOMPARE(backups, std::size_t{backedUp ? 1u : 0u});
        QCOMPARE(sim.Counter(QStringLiteral("writeBlocks")), written ? kWriteBlocks : 0);
        QCOMPARE(CommandWordFromImage(radio), std::string(written ? "5678" : "1234"));
    }

    // A radio that keeps a wrong byte: the write fails with the list of differences as the
    // box's details, and the document stays as it was. Switched off, nothing is read back.
    void writeCheckFindsAWrongByteUnlessSwitchedOff()
    {
        m_doc->Image() = NewDocumentImage();
        m_view->DisplayImage();
        for (const bool verify : {true, false}) {
            TransferSim sim;
            QVERIFY2(sim.Start(NewDocumentImage(), {QStringLiteral("--fault"), QStringLiteral("wrong-byte:0x3C1")}),
                     qPrintable(sim.Error()));
            TransferAnswers answers;
            m_view->SetVerifyAfterWrite(verify);
            StartTransfer(true);
            sim.Stop();
            QCOMPARE(m_doc->Image()[kSquelchLevel], std::uint8_t{0x05});  // the radio's wrong byte stays there
            if (verify) {
                // The write itself completed: the box says so before the check's finding.
                QCOMPARE(answers.m_texts,
                         QStringList{QStringLiteral("写入已完成，但写后校验发现 1 处与写入的数据不同，请重新写频。")});
                // A header names the columns: the value written, then the radio's.
                QCOMPARE(answers.m_details,
                         QStringList{QStringLiteral("位置\t项目\t写入的值\t对讲机中的值\nsettings\tsquelch\t5\t4")});
                QCOMPARE(sim.Counter(QStringLiteral("readBlocks")), 123);
            } else {
                QCOMPARE(answers.m_texts, QStringList());
                QCOMPARE(sim.Counter(QStringLiteral("readBlocks")), 0);
            }
        }
        m_view->SetVerifyAfterWrite(true);
    }

    // A check that cannot run to its end (the radio's answer to a read-back block comes short)
    // after every block went in: after the link's own message, a box says the write completed
    // and the radio holds the new data, unchecked.
    void checkThatCannotRunSaysTheWriteCompleted()
    {
        TransferSim sim;
        QVERIFY2(sim.Start(NewDocumentImage(), {QStringLiteral("--fault"), QStringLiteral("short:5")}),
                 qPrintable(sim.Error()));
        TransferAnswers answers;
        m_view->Grid()->SetTextMatrix(2, kColRxFreq, QStringLiteral("146.52000"));
        StartTransfer(true);
        const RadioImage radio = sim.Stop();
        QCOMPARE(sim.Counter(QStringLiteral("writeBlocks")), kWriteBlocks);
        QCOMPARE(ChannelRowTexts(radio, 2)[kColRxFreq], std::string("146.52000"));
        QVERIFY2(answers.m_texts.size() >= 2, qPrintable(answers.m_texts.join('|')));
        QVERIFY2(
            answers.m_texts.last().startsWith(QStringLiteral("写入已完成，对讲机中已是新数据，但写后校验未能完成：")),
            qPrintable(answers.m_texts.join('|')));
    }

    // With the preview on, a write reads the radio first and lists what would change, place
    // by place as the comparison of images names them; 取消 writes nothing, 写入 writes; a
    // radio that already holds the image is said to and not written. Each write is recorded.
    void previewListsTheChangesAndWritesOnlyWhenAgreed_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::addColumn<bool>("alreadyThere");
        QTest::newRow("cancel") << false << false;
        QTest::newRow("write") << true << false;
        QTest::newRow("radio holds it") << true << true;
    }
    void previewListsTheChangesAndWritesOnlyWhenAgreed()
    {
        QFETCH(bool, agree);
        QFETCH(bool, alreadyThere);
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        RadioImage form = NewDocumentImage();
        form[kSquelchLevel] = 7;
        m_doc->Image() = form;
        m_view->DisplayImage();
        m_view->StoreImage();  // the image as the form writes it
        form = m_doc->Image();
        m_view->SetPreviewBeforeWrite(true);
        RadioImage inRadio = form;
        if (!alreadyThere)
            inRadio[kSquelchLevel] = 5;
        TransferSim sim;
        QVERIFY2(sim.Start(inRadio), qPrintable(sim.Error()));
        TransferAnswers answers;
        QStringList listed;
        answers.m_answer = [&](QDialog& dialog) {
            if (auto* preview = qobject_cast<CWriteChangesDlg*>(&dialog)) {
                for (int row = 0; row < preview->Table()->rowCount(); ++row)
                    listed << preview->Table()->item(row, 0)->text() + QLatin1Char('\t') +
                                  preview->Table()->item(row, 1)->text() + QLatin1Char('\t') +
                                  preview->Table()->item(row, 2)->text() + QLatin1Char('\t') +
                                  preview->Table()->item(row, 3)->text();
            }
            return agree ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        StartTransfer(true);
        sim.Stop();
        m_view->SetPreviewBeforeWrite(false);
        const AuditLog log = ReadAuditLog(AuditLogPath());
        qunsetenv("XDG_DATA_HOME");

        if (alreadyThere) {
            QCOMPARE(listed, QStringList());
            QCOMPARE(answers.m_texts, QStringList{QStringLiteral("对讲机中已是这些数据，没有写入。")});
        } else {
            QCOMPARE(listed, QStringList{QStringLiteral("settings\tsquelch\t5\t7")});
        }
        const bool written = agree && !alreadyThere;
        QCOMPARE(sim.Counter(QStringLiteral("writeBlocks")), written ? kWriteBlocks : 0);
        QCOMPARE(log.records.size(), std::size_t{1});
        QCOMPARE(log.records[0].outcome, std::string(alreadyThere ? kAuditUnchanged
                                                     : agree      ? kAuditOk
                                                                  : kAuditDeclined));
        QCOMPARE(log.records[0].source, std::string("window"));
        QVERIFY(log.records[0].preview);
    }

private:
    // The command, the dialog it opens, Start, and the wait until the dialog has gone.
    void StartTransfer(bool write)
    {
        CProgressDlg* dialog = m_view->ProgressDialog();
        if (write)
            m_view->OnWrite();
        else
            m_view->OnRead();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), Utf8(write ? kTextWriteTitle : kTextReadTitle));
        QTest::mouseClick(dialog->m_btnStart, Qt::LeftButton);
        QVERIFY(!dialog->m_btnStart->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->HasWindow(), kTransferMs);
    }

    QTemporaryDir m_workDir;
    std::unique_ptr<CHaldenDoc> m_doc;
    std::unique_ptr<CHaldenView> m_view;
};

QTEST_MAIN(TransferTest)
#include "TransferTest.moc"
