// High- and low-power tuning from the main window against mr415dk-sim on a pseudo-terminal:
// the value the radio reports, a live write per release of the slider, the error boxes, and
// the closing exchange, with the commands greyed while the dialog holds the radio.
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "AppTestSupport.h"
#include "TransferAnswers.h"
#include "TransferSim.h"
#include "app/CHaldenApp.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "link/PowerTuning.h"
#include "link/RadioPort.h"
#include "model/ImageLayout.h"
#include "tuning/CPowerScrollBar.h"
#include "tuning/CPowerTuningDlg.h"

using namespace mr;

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// What the test saw of the dialog while it was shown.
struct Seen {
    QString title;
    QString label;
    int slider = -1;
    QString labelAfter;
    bool readEnabled = true;
    bool portOpenAfterWrite = true;
};

}  // namespace

class PowerTuningWindowTest : public QObject {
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
        m_app = StartApp();
        QVERIFY(m_app);
        m_frame = m_app->GetMainWnd();
        m_view = m_frame->GetActiveView();
    }

    void cleanup() { m_app.reset(); }

    // The dialog opens at the radio's value; one step of the arrow key writes the next value
    // to the value's own byte; Cancel ends tuning mode. The document keeps the value read.
    void oneArrowStepWritesTheNextValue_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("low");
        QTest::newRow("high") << kCmdHighPowerTuning << int(Qt::Key_Right) << Utf8("高功率调试") << 126 << 90;
        QTest::newRow("low") << kCmdLowPowerTuning << int(Qt::Key_Left) << Utf8("低功率调试") << 125 << 89;
    }
    void oneArrowStepWritesTheNextValue()
    {
        QFETCH(int, command);
        QFETCH(int, key);
        QFETCH(QString, title);
        QFETCH(int, high);
        QFETCH(int, low);
        TransferSim sim;
        QVERIFY2(sim.Start(RadioWithPower(125, 90)), qPrintable(sim.Error()));
        UseSim(sim);
        TransferAnswers answers;
        Seen seen;
        answers.m_answer = [&](QDialog& dialog) {
            auto* tuning = qobject_cast<CPowerTuningDlg*>(&dialog);
            if (!tuning)
                return int(QDialog::Rejected);
            dialog.show();
            seen.title = dialog.windowTitle();
            seen.label = tuning->m_staticValue->text();
            seen.slider = tuning->m_wndScroll->value();
            seen.readEnabled = m_frame->Command(kCmdRead)->isEnabled();
            QTest::keyClick(tuning->m_wndScroll, Qt::Key(key));
            seen.labelAfter = tuning->m_staticValue->text();
            QTest::mouseClick(tuning->m_btnCancel, Qt::LeftButton);
            return dialog.result();
        };
        m_frame->Command(command)->trigger();

        QCOMPARE(seen.title, title);
        QCOMPARE(seen.label, command == kCmdHighPowerTuning ? QStringLiteral("125") : QStringLiteral("90"));
        QCOMPARE(seen.slider, command == kCmdHighPowerTuning ? 125 : 90);
        QVERIFY(!seen.readEnabled);
        QCOMPARE(seen.labelAfter, QString::number(command == kCmdHighPowerTuning ? high : low));
        QCOMPARE(answers.m_texts, QStringList());
        QVERIFY(m_frame->Command(kCmdRead)->isEnabled());
        QVERIFY(!m_view->IsLinkBusy());
        // The document holds what the radio reported, not what was written since.
        const RadioImage& document = m_view->GetDocument()->Image();
        if (command == kCmdHighPowerTuning)
            QCOMPARE(int(document[kHighPowerTune]), 125);
        else
            QCOMPARE(int(document[kLowPowerTune]), 90);

        const RadioImage radio = sim.Stop();
        QCOMPARE(int(radio[kHighPowerTune]), high);
        QCOMPARE(int(radio[kLowPowerTune]), low);
        QCOMPARE(sim.Counter(QStringLiteral("liveWrites")), 1);
        QCOMPARE(sim.Counter(QStringLiteral("tuningCloses")), 1);
    }

    // A radio value below the slider's range: the label shows it, the slider stands at 1.
    void valueOutsideTheRangeShowsAsReported()
    {
        TransferSim sim;
        QVERIFY2(sim.Start(RadioWithPower(0, 90)), qPrintable(sim.Error()));
        UseSim(sim);
        TransferAnswers answers;
        Seen seen;
        answers.m_answer = [&](QDialog& dialog) {
            auto* tuning = qobject_cast<CPowerTuningDlg*>(&dialog);
            dialog.show();
            seen.label = tuning->m_staticValue->text();
            seen.slider = tuning->m_wndScroll->value();
            QTest::mouseClick(tuning->m_btnCancel, Qt::LeftButton);
            return dialog.result();
        };
        m_frame->Command(kCmdHighPowerTuning)->trigger();
        QCOMPARE(seen.label, QStringLiteral("0"));
        QCOMPARE(seen.slider, 1);
        sim.Stop();
        QCOMPARE(sim.Counter(QStringLiteral("liveWrites")), 0);
    }

    // Cancel in the error box of a rejected value frame: the radio leaves tuning mode, the port
    // closes and the dialog stays, showing again the value the radio holds; closing it then
    // sends nothing and says so.
    void cancelInTheErrorBoxLeavesTuningModeAndKeepsTheDialog()
    {
        TransferSim sim;
        QVERIFY2(sim.Start(RadioWithPower(125, 90), {QStringLiteral("--fault"), QStringLiteral("live-write:L3")}),
                 qPrintable(sim.Error()));
        UseSim(sim);
        TransferAnswers answers;
        bool visibleAfterBox = false;
        Seen seen;
        answers.m_answer = [&](QDialog& dialog) {
            auto* tuning = qobject_cast<CPowerTuningDlg*>(&dialog);
            dialog.show();
            QTest::keyClick(tuning->m_wndScroll, Qt::Key_Right);
            visibleAfterBox = dialog.isVisible();
            seen.labelAfter = tuning->m_staticValue->text();
            seen.slider = tuning->m_wndScroll->value();
            QTest::mouseClick(tuning->m_btnCancel, Qt::LeftButton);
            return dialog.result();
        };
        m_frame->Command(kCmdHighPowerTuning)->trigger();
        QVERIFY(visibleAfterBox);
        QCOMPARE(seen.labelAfter, QStringLiteral("125"));
        QCOMPARE(seen.slider, 125);
        QCOMPARE(answers.m_texts, (QStringList{Utf8(kTextLiveWriteL3), Utf8(kTextClosingNoPort)}));
        sim.Stop();
        QCOMPARE(sim.Counter(QStringLiteral("tuningModeRequests")), kLiveWriteAttempts);
        QCOMPARE(sim.Counter(QStringLiteral("tuningCloses")), 1);
    }

    // Once closing has begun no live write starts and the slider is inert: an arrow key in
    // the closing pause moves nothing, and Esc in a live write's pause drops that write.
    void noLiveWriteOnceClosingHasBegun_data()
    {
        QTest::addColumn<bool>("escFirst");
        QTest::newRow("arrow in the closing pause") << true;
        QTest::newRow("Esc in the write's pause") << false;
    }
    void noLiveWriteOnceClosingHasBegun()
    {
        QFETCH(bool, escFirst);
        TransferSim sim;
        QVERIFY2(sim.Start(RadioWithPower(125, 90)), qPrintable(sim.Error()));
        UseSim(sim);
        TransferAnswers answers;
        bool secondKeyRan = false;
        bool closed = false;
        answers.m_answer = [&](QDialog& dialog) {
            auto* tuning = qobject_cast<CPowerTuningDlg*>(&dialog);
            dialog.show();
            // The second key comes at the first pump step of the pause the first one began.
            QTimer::singleShot(0, tuning, [&, tuning] {
                secondKeyRan = true;
                if (escFirst)
                    QTest::keyClick(tuning->m_wndScroll, Qt::Key_Right);
                else
                    QTest::keyClick(tuning, Qt::Key_Escape);
            });
            if (escFirst)
                QTest::keyClick(tuning, Qt::Key_Escape);
            else
                QTest::keyClick(tuning->m_wndScroll, Qt::Key_Right);
            closed = !dialog.isVisible();
            return dialog.result();
        };
        m_frame->Command(kCmdHighPowerTuning)->trigger();
        QVERIFY(secondKeyRan);
        QVERIFY(closed);
        QCOMPARE(answers.m_texts, QStringList());
        const RadioImage radio = sim.Stop();
        QCOMPARE(sim.Counter(QStringLiteral("tuningModeRequests")), 0);
        QCOMPARE(sim.Counter(QStringLiteral("liveWrites")), 0);
        QCOMPARE(sim.Counter(QStringLiteral("tuningCloses")), 1);
        QCOMPARE(int(radio[kHighPowerTune]), 125);
    }

    // The scroll bar's context menu would move the slider without a release, so without a live
    // write: it does not open, and the label keeps showing what the radio holds.
    void contextMenuDoesNotMoveTheSlider()
    {
        TransferSim sim;
        QVERIFY2(sim.Start(RadioWithPower(125, 90)), qPrintable(sim.Error()));
        UseSim(sim);
        TransferAnswers answers;
        bool menuShown = false;
        Seen seen;
        answers.m_answer = [&](QDialog& dialog) {
            auto* tuning = qobject_cast<CPowerTuningDlg*>(&dialog);
            dialog.show();
            // Should a menu come up, pick its last action ("Scroll right") as a user would.
            QTimer::singleShot(0, tuning, [&] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    menuShown = true;
                    QTest::keyClick(menu, Qt::Key_Up);
                    QTest::keyClick(menu, Qt::Key_Return);
                }
            });
            const QPoint at = tuning->m_wndScroll->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, tuning->m_wndScroll->mapToGlobal(at));
            QApplication::sendEvent(tuning->m_wndScroll, &event);
            seen.labelAfter = tuning->m_staticValue->text();
            seen.slider = tuning->m_wndScroll->value();
            QTest::mouseClick(tuning->m_btnCancel, Qt::LeftButton);
            return dialog.result();
        };
        m_frame->Command(kCmdHighPowerTuning)->trigger();
        QVERIFY(!menuShown);
        const RadioImage radio = sim.Stop();
        QCOMPARE(seen.labelAfter, QString::number(radio[kHighPowerTune]));
        QCOMPARE(seen.slider, int(radio[kHighPowerTune]));
        QCOMPARE(sim.Counter(QStringLiteral("tuningCloses")), 1);
    }

    // A radio that never confirms the close: five tries, a message, the dialog closes.
    void unconfirmedCloseIsBounded()
    {
        TransferSim sim;
        QVERIFY2(sim.Start(RadioWithPower(125, 90), {QStringLiteral("--fault"), QStringLiteral("no-close-ack")}),
                 qPrintable(sim.Error()));
        UseSim(sim);
        TransferAnswers answers;
        answers.m_answer = [&](QDialog& dialog) {
            dialog.show();
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return dialog.result();
        };
        m_frame->Command(kCmdLowPowerTuning)->trigger();
        // The warning in the interface's language (Chinese here).
        QCOMPARE(answers.m_texts,
                 QStringList{QStringLiteral("对讲机没有确认退出调试模式。使用前请先关机再重新开机。")});
        QVERIFY(!m_view->IsLinkBusy());
        sim.Stop();
        QCOMPARE(sim.Counter(QStringLiteral("tuningCloses")), kClosingTries);
    }

    // Closing the main window while the dialog holds the radio: the dialog closes first, with
    // its closing exchange, and only then comes the exit question and the end.
    void closingTheWindowEndsTuningFirst()
    {
        TransferSim sim;
        QVERIFY2(sim.Start(RadioWithPower(125, 90)), qPrintable(sim.Error()));
        UseSim(sim);
        TransferAnswers answers;
        bool frameShownAfterClose = false;
        bool dialogShownAfterClose = true;
        bool busyAtExitQuestion = true;
        answers.m_answer = [&](QDialog& dialog) {
            if (!qobject_cast<CPowerTuningDlg*>(&dialog)) {
                busyAtExitQuestion = m_view->IsLinkBusy();
                return int(QDialog::Accepted);  // "是" to the exit question
            }
            dialog.show();
            m_frame->close();
            frameShownAfterClose = m_frame->isVisible();
            dialogShownAfterClose = dialog.isVisible();
            return dialog.result();
        };
        // The radio's value the tuning took into the document is a change: "否" to saving it.
        answers.m_nCancelBoxAnswer = QMessageBox::No;
        m_frame->show();
        m_frame->Command(kCmdHighPowerTuning)->trigger();
        QVERIFY(frameShownAfterClose);
        QVERIFY(!dialogShownAfterClose);
        QTRY_VERIFY(!m_frame->isVisible());
        QVERIFY(!busyAtExitQuestion);
        QCOMPARE(answers.m_titles.size(), 3);
        QCOMPARE(answers.m_texts, QStringList{QStringLiteral("是否保存对 Write Data 的更改？")});
        sim.Stop();
        QCOMPARE(sim.Counter(QStringLiteral("tuningCloses")), 1);
    }

    // A port that does not open: the tuning command's own box, no dialog.
    void portThatDoesNotOpenShowsNoDialog()
    {
        m_view->SetLineOpener([](const std::string& name, const LineTimeouts&) {
            OpenedLine opened;
            opened.error = name + ": in use by another program";
            return opened;
        });
        TransferAnswers answers;
        m_frame->Command(kCmdHighPowerTuning)->trigger();
        QCOMPARE(answers.m_texts, QStringList{Utf8(kTextTuneOpenFailed)});
        QVERIFY(answers.m_details.value(0).contains(QStringLiteral("in use by another program")));
        QCOMPARE(answers.m_titles.size(), 1);
        QVERIFY(m_frame->Command(kCmdHighPowerTuning)->isEnabled());
    }

private:
    void UseSim(const TransferSim& sim) { m_view->SetLineOpener(sim.Opener()); }

    QTemporaryDir m_dir;
    std::unique_ptr<CHaldenApp> m_app;
    CMainFrame* m_frame = nullptr;
    CHaldenView* m_view = nullptr;
};

QTEST_MAIN(PowerTuningWindowTest)
#include "PowerTuningWindowTest.moc"
