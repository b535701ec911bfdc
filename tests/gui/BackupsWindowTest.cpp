// The backups and the radio from the main window, against mr415dk-sim on a pseudo-terminal:
// a chosen backup written back and checked, the radio compared with the document without a
// write, the port menu naming each port's device, and the port remembered between runs.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <memory>

#include "AppTestSupport.h"
#include "GuiTestSupport.h"
#include "TransferAnswers.h"
#include "TransferSim.h"
#include "app/CHaldenApp.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "desktop/CProgressDlg.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CRestoreBackupDlg.h"
#include "editor/CWriteChangesDlg.h"
#include "frontend/AppSettings.h"
#include "frontend/MessageText.h"
#include "link/PortNames.h"
#include "model/AuditLog.h"
#include "model/Backups.h"
#include "model/ImageDiff.h"
#include "model/ImageLayout.h"

using namespace mr;

namespace {

// A whole write with its check takes about 15 s at the line's speed; allow for a loaded machine.
constexpr int kTransferMs = 90000;

// Bytes that tell images apart: every byte a write covers, and the tail it never touches.
RadioImage Pattern(std::uint8_t seed)
{
    RadioImage image = NewDocumentImage();
    SetChannel(image, 1, {0x00, 0x25, 0x51, 0x43, 0x00, 0x25, 0x51, 0x43, 0x70, 0x06, 0x70, 0x06, 0xFB});
    image[kSquelchLevel] = seed % 10;
    for (std::size_t i = kWriteEnd; i < kImageSize; ++i)
        image[i] = static_cast<std::uint8_t>(seed + i % 5);
    return image;
}

QStringList Rows(const QTableWidget* table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows;
}

}  // namespace

class BackupsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        UseTemporarySettings(m_settings);
        QDir::setCurrent(m_settings.path());
    }

    void init()
    {
        QVERIFY(m_data.isValid());
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
        m_app = StartApp();
        QVERIFY(m_app);
        m_frame = m_app->GetMainWnd();
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        m_view = m_frame->GetActiveView();
    }

    void cleanup()
    {
        m_app.reset();
        OpenAppSettings()->remove(QString::fromUtf8(kSettingPort));
        for (const char* name : {"MR415DK_COM1", "MR415DK_COM2", "MR415DK_COM3", "MR415DK_COM4"})
            qunsetenv(name);
        QDir(m_data.path()).removeRecursively();
        QDir().mkpath(m_data.path());
    }

    // The backups are listed newest first; the one chosen (not the newest) is written back
    // after the question, checked, and recorded; "否" writes nothing. The document is not
    // touched either way.
    void restoreWritesTheChosenBackupBack_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void restoreWritesTheChosenBackupBack()
    {
        QFETCH(bool, agree);
        const auto at = std::chrono::system_clock::now();
        Message error;
        const RadioImage images[] = {Pattern(0x11), Pattern(0x22), Pattern(0x33)};
        for (int i = 0; i < 3; ++i)
            QVERIFY(!SaveBackup(BackupFolder(), images[i], i == 1 ? "/dev/ttyUSB0" : "COM1",
                                at - std::chrono::hours(3 - i), error)
                         .empty());
        const RadioImage inRadio = Pattern(0x44);
        TransferSim sim;
        QVERIFY2(sim.Start(inRadio), qPrintable(sim.Error()));
        const RadioImage document = m_view->GetDocument()->Image();

        TransferAnswers answers;
        answers.m_nYesNoAnswer = agree ? QMessageBox::Yes : QMessageBox::No;
        QStringList listed;
        answers.m_answer = [&](QDialog& dialog) {
            auto* choose = qobject_cast<CRestoreBackupDlg*>(&dialog);
            if (!choose)
                return int(QDialog::Rejected);
            listed = Rows(choose->Table());
            choose->Table()->selectRow(1);
            return int(QDialog::Accepted);
        };
        QVERIFY(m_frame->ExecuteCommand(kCmdRestoreBackup));
        CProgressDlg* progress = m_view->ProgressDialog();
        if (agree) {
            QVERIFY(progress->HasWindow());
            QVERIFY(!progress->m_btnStart->isEnabled());  // started without a second question
            // The radio is busy: neither command can start another exchange.
            QVERIFY(!m_frame->Command(kCmdRestoreBackup)->isEnabled());
            QVERIFY(!m_frame->Command(kCmdCompareWithRadio)->isEnabled());
            QTRY_VERIFY_WITH_TIMEOUT(!progress->HasWindow(), kTransferMs);
        }
        QVERIFY(!progress->HasWindow());
        const RadioImage after = sim.Stop();

        // Newest first, each with its port and size.
        QCOMPARE(listed.size(), 3);
        Message listError;
        const std::vector<BackupEntry> oldestFirst = ListBackups(BackupFolder(), listError);
        for (int row = 0; row < 3; ++row) {
            const BackupEntry& b = oldestFirst[static_cast<std::size_t>(2 - row)];
            QVERIFY2(listed[row].startsWith(QString::fromStdString(b.time + "\t" + b.port + "\t1024 ")),
                     qPrintable(listed[row]));
        }
        QVERIFY(listed[1].contains(QStringLiteral("ttyUSB0")));
        QCOMPARE(answers.m_texts.size(), agree ? 2 : 1);  // the question, then the result
        QVERIFY2(answers.m_texts[0].contains(QStringLiteral("ttyUSB0")), qPrintable(answers.m_texts[0]));
        if (agree) {
            RadioImage expected = images[1];
            std::copy(inRadio.begin() + kWriteEnd, inRadio.end(), expected.begin() + kWriteEnd);
            QVERIFY(after == expected);
            QCOMPARE(sim.Counter(QStringLiteral("readBlocks")), kWriteBlocks);  // the check only
            const AuditLog log = ReadAuditLog(AuditLogPath());
            QCOMPARE(log.records.size(), std::size_t{1});
            QCOMPARE(log.records[0].outcome, std::string(kAuditOk));
            QCOMPARE(log.records[0].source, std::string("window"));
        } else {
            QVERIFY(after == inRadio);
            QCOMPARE(sim.Counter(QStringLiteral("programModeRequests")), 0);
        }
        QVERIFY(m_view->GetDocument()->Image() == document);
        QVERIFY(!m_view->GetDocument()->IsModified());
    }

    // An empty backup folder says so, and nothing can be chosen.
    void anEmptyBackupFolderOffersNothing()
    {
        TransferAnswers answers;
        bool restorable = true;
        QString said;
        answers.m_answer = [&](QDialog& dialog) {
            if (auto* choose = qobject_cast<CRestoreBackupDlg*>(&dialog)) {
                restorable = choose->RestoreButton()->isEnabled();
                said = choose->findChild<QLabel*>()->text();
                choose->RestoreButton()->click();  // a greyed button does nothing
            }
            return dialog.result();
        };
        QVERIFY(m_frame->ExecuteCommand(kCmdRestoreBackup));
        QVERIFY(!restorable);
        QVERIFY2(said.contains(QString::fromStdString(BackupFolder().string())), qPrintable(said));
        QCOMPARE(answers.m_texts, QStringList());
        QVERIFY(!m_view->ProgressDialog()->HasWindow());
    }

    // The radio compared with the document lists the places a write would change, exactly
    // as the comparison of the two images names them, and writes nothing; equal ones are
    // said to be equal, with no list.
    void compareListsTheDifferencesAndWritesNothing_data()
    {
        QTest::addColumn<bool>("equal");
        QTest::newRow("different") << false;
        QTest::newRow("equal") << true;
    }
    void compareListsTheDifferencesAndWritesNothing()
    {
        QFETCH(bool, equal);
        RadioImage document = Pattern(0x22);
        document[kSquelchLevel] = 5;
        m_view->GetDocument()->Image() = document;
        m_view->DisplayImage();
        m_view->StoreImage();
        RadioImage inRadio = m_view->GetDocument()->Image();
        if (!equal) {
            inRadio[kSquelchLevel] = 3;
            SetChannel(inRadio, 2, {0x00, 0x50, 0x62, 0x44, 0x00, 0x50, 0x62, 0x44, 0x00, 0x00, 0x00, 0x00, 0xFB});
            inRadio[kAniCode] = '9';
        }
        TransferSim sim;
        QVERIFY2(sim.Start(inRadio), qPrintable(sim.Error()));
        TransferAnswers answers;
        QStringList listed;
        answers.m_answer = [&](QDialog& dialog) {
            if (auto* list = qobject_cast<CWriteChangesDlg*>(&dialog))
                listed = Rows(list->Table());
            return int(QDialog::Rejected);
        };
        QVERIFY(m_frame->ExecuteCommand(kCmdCompareWithRadio));
        CProgressDlg* progress = m_view->ProgressDialog();
        QVERIFY(progress->HasWindow());
        // While the radio is held, both commands are greyed and their handlers do nothing.
        QVERIFY(!m_frame->Command(kCmdCompareWithRadio)->isEnabled());
        QVERIFY(!m_frame->Command(kCmdRestoreBackup)->isEnabled());
        QVERIFY(m_frame->ExecuteCommand(kCmdRestoreBackup));
        QCOMPARE(answers.m_titles, QStringList());
        QTest::mouseClick(progress->m_btnStart, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!progress->HasWindow(), kTransferMs);
        const RadioImage after = sim.Stop();

        QVERIFY(after == inRadio);
        QCOMPARE(sim.Counter(QStringLiteral("writeBlocks")), 0);
        QVERIFY(!QFile::exists(QString::fromStdString(AuditLogPath().string())));  // nothing was written
        QStringList expected;
        for (const ImageDifference& d : CompareImages(inRadio, m_view->GetDocument()->Image()))
            expected << DisplayMessage(DifferenceLine(d));
        QCOMPARE(listed, expected);
        if (equal) {
            QCOMPARE(answers.m_texts, QStringList{QStringLiteral("对讲机中的数据与文档相同，没有不同之处。")});
        } else {
            // The squelch, channel 2 and the ANI, in the order of their bytes.
            QVERIFY(listed.contains(QStringLiteral("功能设置\t静噪等级\t3\t5")));
            QVERIFY(!listed.filter(QRegularExpression(QStringLiteral("^2\t"))).isEmpty());
            QVERIFY(!listed.filter(QRegularExpression(QStringLiteral("^整机设置\t"))).isEmpty());
            QCOMPARE(answers.m_texts, QStringList());
        }
    }

    // Each port item names the device it stands for, or that nothing is connected.
    void portItemsNameTheirDevice()
    {
        const QString present = WriteText(m_data, QStringLiteral("ttyFAKE0"), QByteArray());
        qputenv("MR415DK_COM1", present.toLocal8Bit());
        qputenv("MR415DK_COM2", QDir(m_data.path()).filePath(QStringLiteral("unplugged")).toLocal8Bit());
        QMenu* ports = nullptr;
        for (QAction* top : m_frame->menuBar()->actions())
            if (top->menu() && top->menu()->actions().contains(m_frame->Command(kCmdPortCom1)))
                ports = top->menu();
        QVERIFY(ports);
        emit ports->aboutToShow();
        QCOMPARE(m_frame->Command(kCmdPortCom1)->text(), QStringLiteral("COM1(&P)  %1").arg(present));
        QCOMPARE(m_frame->Command(kCmdPortCom2)->text(), QStringLiteral("COM2(&Q)  未连接\tCtrl+D"));
        if (ListSerialDevices().size() < 3)
            QCOMPARE(m_frame->Command(kCmdPortCom3)->text(), QStringLiteral("COM3(&S)  未连接\tCtrl+E"));
        // Looked up again each time the menu opens: the cable pulled.
        QFile::remove(present);
        emit ports->aboutToShow();
        QCOMPARE(m_frame->Command(kCmdPortCom1)->text(), QStringLiteral("COM1(&P)  未连接"));
    }

    // The port chosen is the port of the next run; a stored name that is no port leaves COM1.
    void chosenPortIsRememberedAcrossRuns()
    {
        QCOMPARE(m_view->Port(), QStringLiteral("COM1"));
        QTest::keyClick(m_view, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(m_view->Port(), QStringLiteral("COM3"));
        m_app.reset();
        init();
        QCOMPARE(m_view->Port(), QStringLiteral("COM3"));
        QVERIFY(m_frame->Command(kCmdPortCom3)->isChecked());
        QVERIFY(!m_frame->Command(kCmdPortCom1)->isChecked());

        m_app.reset();
        OpenAppSettings()->setValue(QString::fromUtf8(kSettingPort), QStringLiteral("COM9"));
        init();
        QCOMPARE(m_view->Port(), QStringLiteral("COM1"));
        QVERIFY(m_frame->Command(kCmdPortCom1)->isChecked());
    }

private:
    QTemporaryDir m_settings;
    QTemporaryDir m_data;
    std::unique_ptr<CHaldenApp> m_app;
    CMainFrame* m_frame = nullptr;
    CHaldenView* m_view = nullptr;
};

QTEST_MAIN(BackupsWindowTest)
#include "BackupsWindowTest.moc"
