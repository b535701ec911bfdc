// Every window and dialog of the program can be worked from the keyboard and read by a screen
// reader: each control that takes the keyboard focus has an accessible name, each button can
// be reached by Tab or a shortcut, and every toolbar command is in a menu or has a shortcut.
// Run once in each language (MR415DK_LANG); in English, no window or dialog shows a Chinese
// word anywhere (text, list, tip, accessible name) but the language menu, which names each
// language in its own words.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "AppTestSupport.h"
#include "EditTestSupport.h"
#include "GuiTestSupport.h"
#include "TransferAnswers.h"
#include "TransferSim.h"
#include "VisibleTexts.h"
#include "app/CHaldenApp.h"
#include "app/CMainFrame.h"
#include "app/CStationDlg.h"
#include "app/CStationTile.h"
#include "app/CommandIds.h"
#include "desktop/CProgressDlg.h"
#include "desktop/MessageBoxes.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "frontend/Translations.h"
#include "link/RadioPort.h"
#include "model/Backups.h"
#include "model/ImageLayout.h"

using namespace mr;

namespace {

QString Describe(const QWidget* w)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// A part of a composite control (the field of an editable list, a spin box's field) is
// announced through the control itself.
bool IsPartOfControl(const QWidget* w)
{
    for (const QObject* p = w->parent(); p; p = p->parent())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

// What a screen reader or a keyboard user would miss in top: focusable controls without a
// name, and buttons neither Tab nor a shortcut reaches.
QStringList Problems(QWidget* top)
{
    QStringList problems;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || !w->isEnabled() || IsPartOfControl(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
                problems << QStringLiteral("no name: ") + Describe(w);
        }
        // A toolbar's overflow button only shows what the toolbar holds; the main window's
        // toolbar commands are checked against its menus and keys.
        if (w->inherits("QToolBarExtension") || qobject_cast<CMainFrame*>(top))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const auto* tool = qobject_cast<QToolButton*>(button);
            const bool shortcut = !button->shortcut().isEmpty() ||
                                  (tool && tool->defaultAction() && !tool->defaultAction()->shortcut().isEmpty());
            if (!(button->focusPolicy() & Qt::TabFocus) && !shortcut)
                problems << QStringLiteral("not reachable: ") + Describe(w) + QLatin1Char(' ') + button->text() +
                                (tool && tool->defaultAction() ? tool->defaultAction()->text() : QString());
        }
    }
    return problems;
}

bool English()
{
    return mr::CurrentLanguage() == mr::Language::kEnglish;
}

constexpr int kTransferMs = 60000;

// Walks every modal dialog and message box opened while it lives, then answers it as a
// careful user would: Cancel where a box offers it, else OK; any other dialog is closed.
class ModalWalker {
public:
    ModalWalker()
    {
        mr::SetModalHook([this](QDialog& dialog) {
            dialog.show();
            m_titles << QString::fromLatin1(dialog.metaObject()->className());
            m_problems << Problems(&dialog);
            if (English())
                m_problems << ChineseTexts(&dialog);
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                return int(box->standardButtons() & QMessageBox::Cancel ? QMessageBox::Cancel : QMessageBox::Ok);
            return int(QDialog::Rejected);
        });
    }
    ~ModalWalker() { mr::SetModalHook({}); }
    ModalWalker(const ModalWalker&) = delete;
    ModalWalker& operator=(const ModalWalker&) = delete;

    QStringList m_titles;  // the class of each dialog walked
    QStringList m_problems;
};

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        UseTemporarySettings(m_dir);
        QDir::setCurrent(m_dir.path());
        QAccessible::setActive(true);
        // Backups and channel plans go to a folder of the test's own.
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toLocal8Bit());
        mr::Language language = mr::Language::kChinese;
        std::string error;
        QVERIFY2(mr::ChooseLanguage(std::nullopt, false, language, error), error.c_str());
        QVERIFY(mr::UseLanguage(language));
    }

    void init()
    {
        m_app = StartApp();
        QVERIFY(m_app);
        m_frame = m_app->GetMainWnd();
        m_view = m_frame->GetActiveView();
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    }

    void cleanup() { m_app.reset(); }

    // The main window: its form, its table, and every toolbar command in a menu or on a key.
    void mainWindow()
    {
        const QStringList problems = Problems(m_frame);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QSet<QAction*> inMenus;
        std::function<void(QMenu*)> collect = [&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                inMenus.insert(action);
                if (action->menu())
                    collect(action->menu());
            }
        };
        for (QAction* action : m_frame->menuBar()->actions())
            if (action->menu())
                collect(action->menu());
        QSet<int> onKeys;
        for (const CMainFrame::Accelerator& accelerator : CMainFrame::Accelerators())
            onKeys.insert(accelerator.command);
        int checked = 0;
        for (QToolBar* bar : m_frame->findChildren<QToolBar*>())
            for (QAction* action : bar->actions()) {
                if (action->isSeparator() || inMenus.contains(action))
                    continue;
                ++checked;
                const bool onKey = !action->shortcut().isEmpty() || onKeys.contains(action->data().toInt());
                QVERIFY2(onKey, qPrintable(action->toolTip()));
            }
        QVERIFY(checked > 0);  // online tuning and help are on the toolbar only
        if (English())
            QVERIFY2(ChineseTexts(m_frame).isEmpty(), qPrintable(ChineseTexts(m_frame).join(QLatin1Char('\n'))));
    }

    // A cell of the table is announced with its channel and its column's header.
    void tableCellsNameTheirColumn()
    {
        CMSFlexGrid* grid = m_view->findChild<CMSFlexGrid*>();
        QVERIFY(grid);
        const QString name = grid->item(3, 6)->data(Qt::AccessibleTextRole).toString();
        QVERIFY2(name.contains(grid->item(0, 6)->text()), qPrintable(name));
        QVERIFY2(name.contains(grid->item(3, 0)->text()), qPrintable(name));
        QVERIFY2(name.contains(grid->item(3, 6)->text()), qPrintable(name));
    }

    // The settings dialogs, the print preview and the online tuning dialog, as the commands
    // open them.
    void dialogs_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("side keys") << kCmdSideKey;
        QTest::newRow("optional functions") << kCmdOptionalFunctions;
        QTest::newRow("DTMF") << kCmdDtmf;
        QTest::newRow("online tuning") << kCmdOnlineTuning;
        QTest::newRow("print preview") << kCmdFilePrintPreview;
    }
    void dialogs()
    {
        QFETCH(int, command);
        TransferAnswers answers;
        QStringList problems;
        bool seen = false;
        answers.m_answer = [&](QDialog& dialog) {
            seen = true;
            dialog.show();
            problems = Problems(&dialog);
            if (English())
                problems << ChineseTexts(&dialog);
            return int(QDialog::Rejected);
        };
        m_frame->Command(command)->trigger();
        QVERIFY(seen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The progress dialog of a read, before it starts.
    void progressDialog()
    {
        TransferAnswers answers;
        m_frame->Command(kCmdRead)->trigger();
        CProgressDlg* dialog = m_view->ProgressDialog();
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(Problems(dialog), QStringList());
        if (English())
            QVERIFY2(ChineseTexts(dialog).isEmpty(), qPrintable(ChineseTexts(dialog).join(QLatin1Char('\n'))));
        QTest::mouseClick(dialog->m_btnCancel, Qt::LeftButton);
        QTRY_VERIFY(!dialog->isVisible());
    }

    // Both power tuning dialogs, open on the software radio.
    void powerDialogs_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("high") << kCmdHighPowerTuning;
        QTest::newRow("low") << kCmdLowPowerTuning;
    }
    void powerDialogs()
    {
        QFETCH(int, command);
        TransferSim sim;
        QVERIFY2(sim.Start(RadioWithPower(120, 80)), qPrintable(sim.Error()));
        m_view->SetLineOpener(sim.Opener());
        TransferAnswers answers;
        QStringList problems;
        bool seen = false;
        answers.m_answer = [&](QDialog& dialog) {
            seen = true;
            dialog.show();
            problems = Problems(&dialog);
            if (English())
                problems << ChineseTexts(&dialog);
            dialog.reject();
            return dialog.result();
        };
        m_frame->Command(command)->trigger();
        QVERIFY(seen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        sim.Stop();
    }

    // The dialogs the later commands open: the restore-from-backup list, the channel plan
    // choice and its name, the confirmation of a CHIRP list or a paste with rows left out, and
    // the list of what a write would change.
    void listsAndQuestions_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("restore from a backup") << QStringLiteral("restore") << QStringLiteral("CRestoreBackupDlg");
        QTest::newRow("new from a channel plan") << QStringLiteral("plan") << QStringLiteral("QInputDialog");
        QTest::newRow("save as a channel plan") << QStringLiteral("save plan") << QStringLiteral("QInputDialog");
        QTest::newRow("import a CHIRP list") << QStringLiteral("csv") << QStringLiteral("QMessageBox");
        QTest::newRow("paste rows") << QStringLiteral("paste") << QStringLiteral("QMessageBox");
        QTest::newRow("compare with the radio") << QStringLiteral("compare") << QStringLiteral("CWriteChangesDlg");
    }
    void listsAndQuestions()
    {
        QFETCH(QString, which);
        QFETCH(QString, dialog);
        // Two rows the band takes and one it does not.
        const QString rows = QStringLiteral("145.00000\t145.00000\n146.00000\t146.00000\n450.00000\t450.00000\n");
        FileNameRecorder names;
        TransferSim sim;
        ModalWalker walker;
        if (which == QLatin1String("restore")) {
            mr::Message error;
            QVERIFY(
                !mr::SaveBackup(mr::BackupFolder(), NewDocumentImage(), "COM1", std::chrono::system_clock::now(), error)
                     .empty());
            QVERIFY(m_frame->ExecuteCommand(kCmdRestoreBackup));
        } else if (which == QLatin1String("plan")) {
            QVERIFY(m_frame->ExecuteCommand(kCmdFileNewFromPlan));
        } else if (which == QLatin1String("save plan")) {
            m_view->Grid()->SetTextMatrix(1, kColRxFreq, QStringLiteral("145.00000"));
            m_view->Grid()->SetTextMatrix(1, kColTxFreq, QStringLiteral("145.00000"));
            QVERIFY(m_frame->ExecuteCommand(kCmdSaveAsPlan));
        } else if (which == QLatin1String("csv")) {
            names.m_answers << WriteText(m_dir, QStringLiteral("list.csv"),
                                         "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,Skip,Power\r\n"
                                         "2,B,145.000000,,0.000000,,88.5,FM,,5.0W\r\n"
                                         "3,C,450.000000,,0.000000,,88.5,FM,,5.0W\r\n");
            QVERIFY(m_frame->ExecuteCommand(kCmdImportCsv));
        } else if (which == QLatin1String("paste")) {
            QGuiApplication::clipboard()->setText(rows);
            ClickGridCell(m_view->Grid(), 1, kColRxFreq);
            m_view->OnPaste();
        } else {
            RadioImage radio = NewDocumentImage();
            radio[kSideKey3] ^= 0x01;
            QVERIFY2(sim.Start(radio), qPrintable(sim.Error()));
            QVERIFY(m_frame->ExecuteCommand(kCmdCompareWithRadio));
            CProgressDlg* progress = m_view->ProgressDialog();
            QTRY_VERIFY(progress->isVisible());
            QTest::mouseClick(progress->m_btnStart, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!progress->HasWindow(), kTransferMs);
            sim.Stop();
        }
        QVERIFY2(walker.m_titles.contains(dialog), qPrintable(walker.m_titles.join(QLatin1Char(' '))));
        QVERIFY2(walker.m_problems.isEmpty(), qPrintable(walker.m_problems.join(QLatin1Char('\n'))));
    }

    // The station window with a tile for a port.
    void stationWindow()
    {
        qputenv("MR415DK_COM1", m_dir.filePath(QStringLiteral("ttyStation")).toLocal8Bit());
        m_frame->Command(kCmdStation)->trigger();
        auto* station = m_frame->findChild<CStationDlg*>();
        QVERIFY(station);
        QVERIFY(QTest::qWaitForWindowExposed(station));
        QTRY_VERIFY(station->TileFor(QStringLiteral("COM1")));
        QStringList problems = Problems(station);
        if (English())
            problems << ChineseTexts(station);
        station->close();
        qunsetenv("MR415DK_COM1");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CHaldenApp> m_app;
    CMainFrame* m_frame = nullptr;
    CHaldenView* m_view = nullptr;
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
