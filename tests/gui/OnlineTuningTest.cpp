// The online tuning dialog as the user reaches it from the main window: its tree, groups
// and fields, the Enter rule, the defaults button, and writes against mr415dk-sim on a
// pseudo-terminal.
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "AppTestSupport.h"
#include "TransferAnswers.h"
#include "TransferSim.h"
#include "app/CHaldenApp.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "editor/CHaldenView.h"
#include "frontend/Translations.h"
#include "link/TuningTexts.h"
#include "model/RadioImage.h"
#include "tuning/COnlineTuningDlg.h"

using namespace mr;

namespace {

constexpr int kWriteMs = 20000;

}  // namespace

class OnlineTuningTest : public QObject {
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
        UseLanguage(Language::kChinese);
        qunsetenv("MR415DK_COM1");
    }

    // Ctrl+T and the toolbar button open the dialog with nothing chosen; while it is shown
    // the radio is busy and the commands that would start another exchange are greyed.
    void opensWithNothingChosenAndHoldsTheRadio()
    {
        for (int way = 0; way < 2; ++way) {
            bool checked = false;
            Run(
                [&](COnlineTuningDlg& dialog) {
                    QCOMPARE(dialog.TitleLine()->text(), QString("Please Choose Frequency first"));
                    QTreeWidget* tree = dialog.Tree();
                    QCOMPARE(tree->topLevelItemCount(), 3);
                    QStringList lines;
                    for (QTreeWidgetItemIterator it(tree); *it; ++it)
                        lines << (*it)->text(0);
                    QCOMPARE(lines, QStringList({"Debug Frequency", "High Frequency", "Middle Frequency",
                                                 "Low Frequency", "Debug Item", "TX Frequency", "Low Power Voltage",
                                                 "Squelch Level", "TX Power", "Exit Debug"}));
                    QVERIFY(tree->topLevelItem(0)->isExpanded());
                    QVERIFY(!tree->topLevelItem(1)->isExpanded());
                    QVERIFY(!dialog.FrequencyGroup()->isVisible());
                    QVERIFY(!dialog.DebugGroup()->isVisible());
                    QVERIFY(!dialog.DefaultsButton()->isVisible());
                    QVERIFY(m_view->IsLinkBusy());
                    for (int id : {kCmdRead, kCmdWrite, kCmdOnlineTuning, kCmdHighPowerTuning})
                        QVERIFY2(!m_frame->Command(id)->isEnabled(), qPrintable(QString::number(id)));
                    checked = true;
                    dialog.reject();
                },
                [&] {
                    if (way == 0)
                        QTest::keyClick(m_view, Qt::Key_T, Qt::ControlModifier);
                    else
                        qobject_cast<QToolButton*>(
                            m_frame->ToolBar()->widgetForAction(m_frame->Command(kCmdOnlineTuning)))
                            ->click();
                });
            QVERIFY(checked);
            QVERIFY(!m_view->IsLinkBusy());
            QVERIFY(m_frame->Command(kCmdOnlineTuning)->isEnabled());
        }
    }

    // Each point shows its own title and frequencies; typed text lasts until another point is
    // chosen, because choosing a point shows what it stores.
    void pointsShowTheirStoredFrequencies()
    {
        Run([&](COnlineTuningDlg& d) {
            Choose(d, d.PointItem(FrequencyPoint::kLow));
            QCOMPARE(d.TitleLine()->text(), QString("Low frequency"));
            QCOMPARE(d.RxField()->text(), QString("450.00000"));
            QCOMPARE(d.TxField()->text(), QString("450.00000"));
            QCOMPARE(d.RxList()->currentText(), QString("OFF"));
            QCOMPARE(d.TxList()->currentText(), QString("OFF"));
            QVERIFY(d.FrequencyGroup()->isVisible());
            QVERIFY(!d.DebugGroup()->isVisible());
            QVERIFY(d.DefaultsButton()->isVisible());

            Choose(d, d.PointItem(FrequencyPoint::kHigh));
            QCOMPARE(d.TitleLine()->text(), QString("High Frequency"));
            QCOMPARE(d.RxField()->text(), QString("470.00000"));
            d.RxField()->setText("465");
            Choose(d, d.PointItem(FrequencyPoint::kMiddle));
            QCOMPARE(d.RxField()->text(), QString("460.00000"));
            Choose(d, d.PointItem(FrequencyPoint::kHigh));
            QCOMPARE(d.RxField()->text(), QString("470.00000"));

            Choose(d, d.TuningItemLine(TuningItem::kSquelch));
            QVERIFY(!d.FrequencyGroup()->isVisible());
            QVERIFY(d.DebugGroup()->isVisible());
            QCOMPARE(d.PositionText()->text(), QString("Current Position:0"));
            d.reject();
        });
    }

    // Enter in a frequency field holds it to 450..470 MHz and to the chosen grid, then moves on.
    void enterMovesAFrequencyOntoTheGrid()
    {
        Run([&](COnlineTuningDlg& d) {
            Choose(d, d.PointItem(FrequencyPoint::kMiddle));
            const struct {
                QLineEdit* field;
                bool grid625;
                const char* typed;
                const char* shown;
            } cases[] = {
                {d.RxField(), false, "460.0031", "460.00500"}, {d.TxField(), true, "460.0031", "460.00000"},
                {d.RxField(), true, "460.00313", "460.00625"}, {d.RxField(), false, "440", "450.00000"},
                {d.TxField(), false, "480", "470.00000"},
            };
            for (const auto& c : cases) {
                (c.grid625 ? d.Step625Button() : d.Step5Button())->click();
                c.field->setFocus();
                c.field->setText(c.typed);
                QTest::keyClick(c.field, Qt::Key_Return);
                QCOMPARE(c.field->text(), QString(c.shown));
                QVERIFY(!c.field->hasFocus());
            }
            QVERIFY(d.isVisible());  // Enter never closes the dialog
            d.reject();
        });
    }

    // A list's selection becomes the point's choice when its drop-down closes, with a pick
    // or without one; arrow keys in the closed list only change what is shown. The list kind
    // buttons refill a list from its start and leave the point's choice as it was.
    void listChoiceIsKeptWhenTheDropDownCloses()
    {
        Run([&](COnlineTuningDlg& d) {
            auto comeBack = [&] {
                Choose(d, d.PointItem(FrequencyPoint::kLow));
                Choose(d, d.PointItem(FrequencyPoint::kMiddle));
            };
            Choose(d, d.PointItem(FrequencyPoint::kMiddle));
            QTest::keyClick(d.RxList(), Qt::Key_Down);
            QTest::keyClick(d.RxList(), Qt::Key_Down);
            QCOMPARE(d.RxList()->currentText(), QString("69.3"));
            comeBack();
            QCOMPARE(d.RxList()->currentText(), QString("OFF"));

            CloseDropDown(d.RxList(), Qt::Key_Return, 5);  // a pick
            QCOMPARE(d.RxList()->currentText(), QString("77.0"));
            comeBack();
            QCOMPARE(d.RxList()->currentText(), QString("77.0"));

            d.RxCodeButton()->click();
            QCOMPARE(d.RxList()->count(), 168);
            QCOMPARE(d.RxList()->currentText(), QString("210.7"));
            d.RxToneButton()->click();
            QCOMPARE(d.RxList()->currentText(), QString("OFF"));
            comeBack();
            QCOMPARE(d.RxList()->currentText(), QString("77.0"));

            d.RxCodeButton()->click();
            d.RxToneButton()->click();
            CloseDropDown(d.RxList(), Qt::Key_Escape);  // closed without a pick: "OFF" is kept
            comeBack();
            QCOMPARE(d.RxList()->currentText(), QString("OFF"));

            CloseDropDown(d.TxList(), Qt::Key_Return, 3);
            comeBack();
            QCOMPARE(d.TxList()->currentText(), QString("71.9"));
            d.reject();
        });
    }

    // Defaults: the current item's value, or the current point back to its start.
    void defaultsButtonRestoresWhatIsShown()
    {
        Run([&](COnlineTuningDlg& d) {
            Choose(d, d.TuningItemLine(TuningItem::kTxPower));
            d.DefaultsButton()->click();
            QCOMPARE(d.PositionText()->text(), QString("Current Position:47"));
            QCOMPARE(d.Slider()->value(), 47);
            Choose(d, d.TuningItemLine(TuningItem::kSquelch));
            QCOMPARE(d.Slider()->value(), 0);
            d.Slider()->setValue(200);
            QCOMPARE(d.PositionText()->text(), QString("Current Position:200"));
            Choose(d, d.TuningItemLine(TuningItem::kTxPower));
            QCOMPARE(d.Slider()->value(), 47);
            Choose(d, d.TuningItemLine(TuningItem::kSquelch));
            QCOMPARE(d.Slider()->value(), 200);
            d.DefaultsButton()->setFocus();
            QTest::keyClick(d.DefaultsButton(), Qt::Key_Return);  // Enter on the button: defaults
            QCOMPARE(d.Slider()->value(), 160);

            Choose(d, d.PointItem(FrequencyPoint::kMiddle));
            d.Step625Button()->click();
            d.RxCodeButton()->click();
            d.RxField()->setText("455");
            d.DefaultsButton()->click();
            QCOMPARE(d.RxField()->text(), QString("460.00000"));
            QVERIFY(!d.Step625Button()->isChecked());
            QVERIFY(d.RxToneButton()->isChecked());
            QCOMPARE(d.RxList()->currentText(), QString("OFF"));
            d.reject();
        });
    }

    // The example of a whole write: High point, TX Power at its default, lists at "OFF"; the
    // byte trace, when asked for, has the frames as they went out.
    void writeSendsTheValueWithTheTestChannel()
    {
        TransferSim radio;
        QVERIFY2(radio.Start(NewDocumentImage(), {"--answer", "06", "--pace"}), qPrintable(radio.Error()));
        const QString tracePath = QDir(m_dir.path()).filePath("online-trace.txt");
        qputenv("MR415DK_TRACE", tracePath.toLocal8Bit());
        Run([&](COnlineTuningDlg& d) {
            Choose(d, d.PointItem(FrequencyPoint::kHigh));
            Choose(d, d.TuningItemLine(TuningItem::kTxPower));
            d.DefaultsButton()->click();
            d.WriteButton()->click();
            QVERIFY(d.isVisible());
            QVERIFY(d.WriteButton()->isEnabled());
            d.reject();
        });
        qunsetenv("MR415DK_TRACE");
        QCOMPARE(m_answers->m_texts, QStringList{kTextOnlineFinished});
        QFile trace(tracePath);
        QVERIFY(trace.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(trace.readAll());
        QVERIFY2(text.startsWith("-- online tuning COM1 on "), qPrintable(text.left(80)));
        for (const char* sent :
             {"TX  78\n", "TX  74 08\n", "TX  00 00 00 47 00 00 00 47\n", "TX  00 00 00 00 FB 01 01 2F\n"})
            QVERIFY2(text.contains(sent), sent);
        radio.Stop();
        QCOMPARE(radio.Counter("onlineWrites"), 1);
        QVERIFY2(radio.Log().contains("online tuning: item 't', rx 470.00000 MHz OFF, tx 470.00000 MHz OFF, value 47"),
                 qPrintable(radio.Log()));
    }

    // A silent radio: the Retry/Cancel box; Cancel leaves the dialog open with the port
    // closed, so the next write can open it again.
    void silentRadioAsksAndCancelKeepsTheDialog()
    {
        TransferSim radio;
        QVERIFY2(radio.Start(NewDocumentImage(), {"--fault", "silent"}), qPrintable(radio.Error()));
        Run([&](COnlineTuningDlg& d) {
            Choose(d, d.TuningItemLine(TuningItem::kTxFrequency));
            // No point chosen yet: the fields are empty and the frame says no frequency.
            QVERIFY(d.RxField()->text().isEmpty());
            QCOMPARE(d.Request().frequencies, TuningFrame{});
            d.WriteButton()->click();
            QVERIFY(d.isVisible());
            d.WriteButton()->click();
            QVERIFY(d.isVisible());
            d.reject();
        });
        QCOMPARE(m_answers->m_texts, QStringList({kTextTuneTryAgain, kTextTuneTryAgain}));
        radio.Stop();
        QCOMPARE(radio.Counter("programModeRequests"), 2);
        QCOMPARE(radio.Counter("onlineWrites"), 0);
    }

    // A radio that accepts programming with 0x16 cannot be tuned online: the box says which
    // answer came and that online tuning needs the other one, all of it in the chosen language.
    void radioAnswering16IsToldWhatCameAndWhatIsNeeded_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("box");
        QTest::newRow("zh") << int(Language::kChinese)
                            << QString::fromUtf8(kTextTuneTryAgain) +
                                   QStringLiteral(
                                       "\n\n对讲机对编程请求的应答是 0x16，而在线调试需要另一种握手应答：0x06。");
        QTest::newRow("en") << int(Language::kEnglish)
                            << QStringLiteral(
                                   " An error occurred, please try again\n\nThe radio answered the "
                                   "programming request with 0x16; online tuning needs the other "
                                   "handshake answer, 0x06.");
    }
    void radioAnswering16IsToldWhatCameAndWhatIsNeeded()
    {
        QFETCH(int, language);
        QFETCH(QString, box);
        UseLanguage(static_cast<Language>(language));
        TransferSim radio;
        QVERIFY2(radio.Start(NewDocumentImage(), {"--answer", "16"}), qPrintable(radio.Error()));
        Run([&](COnlineTuningDlg& d) {
            Choose(d, d.PointItem(FrequencyPoint::kHigh));
            Choose(d, d.TuningItemLine(TuningItem::kTxPower));
            d.WriteButton()->click();
            QVERIFY(d.isVisible());
            d.reject();
        });
        QCOMPARE(m_answers->m_texts, QStringList{box});
        radio.Stop();
        QCOMPARE(radio.Counter("programModeRequests"), 1);
        QCOMPARE(radio.Counter("onlineWrites"), 0);
    }

    void portThatCannotBeOpenedIsReported()
    {
        qputenv("MR415DK_COM1", QDir(m_dir.path()).filePath("no-such-device").toLocal8Bit());
        Run([&](COnlineTuningDlg& d) {
            Choose(d, d.TuningItemLine(TuningItem::kTxPower));
            d.WriteButton()->click();
            QVERIFY(d.isVisible());
            d.reject();
        });
        QCOMPARE(m_answers->m_texts, QStringList{kTextTuneOpenFailed});
    }

    // "Exit Debug" ends the dialog with OK, and nothing goes to the radio.
    void exitDebugClosesWithoutTraffic()
    {
        TransferSim radio;
        QVERIFY2(radio.Start(NewDocumentImage(), {"--answer", "06"}), qPrintable(radio.Error()));
        int result = -1;
        Run(
            [&](COnlineTuningDlg& d) {
                Choose(d, d.PointItem(FrequencyPoint::kLow));
                d.Tree()->setCurrentItem(d.ExitItem());
                QVERIFY(!d.isVisible());
            },
            {}, &result);
        QCOMPARE(result, int(QDialog::Accepted));
        radio.Stop();
        QCOMPARE(radio.Counter("bytesIn"), 0);
    }

    // Every control of both groups lies inside its group and clear of its neighbours, with room
    // for its whole text; run at 100 % and (as its own test) at 200 % scaling.
    void layoutIsTidy()
    {
        Run([&](COnlineTuningDlg& d) {
            for (QTreeWidgetItem* choice :
                 {d.PointItem(FrequencyPoint::kHigh), d.TuningItemLine(TuningItem::kTxPower)}) {
                Choose(d, choice);
                QCoreApplication::processEvents();
                for (QGroupBox* group : {d.FrequencyGroup(), d.DebugGroup()}) {
                    if (!group->isVisible())
                        continue;
                    QVERIFY(d.rect().contains(group->geometry()));
                    QList<QWidget*> controls;
                    for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                        if (child->isVisible())
                            controls << child;
                    for (QWidget* control : controls) {
                        QVERIFY2(group->contentsRect().contains(control->geometry()),
                                 qPrintable(control->metaObject()->className()));
                        QVERIFY2(control->width() >= control->minimumSizeHint().width() &&
                                     control->height() >= control->minimumSizeHint().height(),
                                 qPrintable(control->metaObject()->className()));
                        for (QWidget* other : controls)
                            QVERIFY2(other == control || !other->geometry().intersects(control->geometry()),
                                     qPrintable(control->metaObject()->className()));
                    }
                }
            }
            // Small enough for a 1920 x 1080 screen at 200 %.
            QVERIFY(d.width() <= 960 && d.height() <= 540);
            d.reject();
        });
    }

private:
    // Opens the dialog (by open, Ctrl+T when not given) and runs script in it while it is
    // really modal; every box it shows is recorded in m_answers and answered OK or Cancel.
    void Run(const std::function<void(COnlineTuningDlg&)>& script, const std::function<void()>& open = {},
             int* result = nullptr)
    {
        m_answers.reset();  // its hook goes before the next one is installed
        m_answers = std::make_unique<TransferAnswers>();
        int ran = 0;
        m_answers->m_answer = [&](QDialog& dialog) {
            auto* tuning = qobject_cast<COnlineTuningDlg*>(&dialog);
            if (!tuning)
                return int(QDialog::Rejected);
            // A failing check returns from the script; the dialog is closed in any case.
            QTimer::singleShot(0, tuning, [&, tuning] {
                ++ran;
                if (QTest::qWaitForWindowExposed(tuning))
                    script(*tuning);
                if (tuning->isVisible())
                    tuning->reject();
            });
            const int code = tuning->exec();
            if (result)
                *result = code;
            return code;
        };
        if (open)
            open();
        else
            QTest::keyClick(m_view, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(ran, 1);
        m_answers->m_answer = nullptr;
    }

    // Opens the list's drop-down, moves to entry row when given and closes it with key.
    static void CloseDropDown(CDropDownList* list, Qt::Key key, int row = -1)
    {
        QSignalSpy closedUp(list, &CDropDownList::CloseUp);
        list->showPopup();
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        if (row >= 0)
            view->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(view, key);
        QVERIFY(closedUp.wait());
        QVERIFY(!view->isVisible());
    }

    static void Choose(COnlineTuningDlg& dialog, QTreeWidgetItem* item)
    {
        QVERIFY(item);
        dialog.Tree()->setCurrentItem(item);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CHaldenApp> m_app;
    CMainFrame* m_frame = nullptr;
    CHaldenView* m_view = nullptr;
    std::unique_ptr<TransferAnswers> m_answers;
};

QTEST_MAIN(OnlineTuningTest)
#include "OnlineTuningTest.moc"
