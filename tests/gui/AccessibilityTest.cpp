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
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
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
#include "model/FormTexts.h"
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
            // An exclusive group of radio buttons is one Tab stop (its checked or focused
            // button); the arrow keys move between its buttons.
            bool inGroup = false;
            if (qobject_cast<QRadioButton*>(button) && button->autoExclusive())
                for (const QRadioButton* other :
                     button->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
                    inGroup =
                        inGroup || (other != button && other->autoExclusive() && (other->focusPolicy() & Qt::TabFocus));
            if (!(button->focusPolicy() & Qt::TabFocus) && !shortcut && !inGroup)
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
        // The form scrolls to the field that takes the focus; its scroll area is no Tab stop.
        for (const QAbstractScrollArea* area : m_frame->findChildren<QScrollArea*>())
            QVERIFY2(!(area->focusPolicy() & Qt::TabFocus), qPrintable(Describe(area)));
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

    // Every menu and every item can be chosen with Alt and a letter: each has a mnemonic that a
    // keyboard can type, none twice in the same menu.
    void everyMenuItemHasAMnemonic()
    {
        QStringList problems;
        auto check = [&](const QList<QAction*>& actions, const QString& where) {
            QHash<int, QString> taken;
            for (const QAction* action : actions) {
                // The greyed title of an empty recent-file list stands for no command.
                if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
                    continue;
                const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
                const QKeySequence mnemonic = QKeySequence::mnemonic(text);
                const int key = mnemonic.isEmpty() ? 0 : (mnemonic[0].key() & ~Qt::KeyboardModifierMask);
                if (!((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)))
                    problems << QStringLiteral("%1: no mnemonic in \"%2\"").arg(where, text);
                else if (taken.contains(key))
                    problems << QStringLiteral("%1: \"%2\" and \"%3\" share one").arg(where, taken[key], text);
                else
                    taken.insert(key, text);
            }
        };
        check(m_frame->menuBar()->actions(), QStringLiteral("menu bar"));
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            emit menu->aboutToShow();  // the items some menus fill as they open
            check(menu->actions(), menu->title());
            for (QAction* action : menu->actions())
                if (action->menu())
                    walk(action->menu());
        };
        for (QAction* action : m_frame->menuBar()->actions())
            walk(action->menu());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

        // Alt and the letter shown in "编辑(D)" open that menu.
        QMenu* edit = m_frame->menuBar()->actions().at(1)->menu();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        QTest::keyClick(m_frame, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(edit->isVisible());
        edit->close();
    }

    // The channel table as a screen reader reads it: its headers are the columns' titles and
    // the channels' numbers, an empty tone is said to be off, and the current cell is the
    // focused one only while the table has the focus.
    void tableReadsAsATable()
    {
        CMSFlexGrid* grid = m_view->findChild<CMSFlexGrid*>();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(table && table->tableInterface());
        QAccessibleTableInterface* cells = table->tableInterface();
        for (int c = 1; c < grid->columnCount(); ++c)
            QCOMPARE(cells->columnDescription(c), grid->item(0, c)->text());
        QCOMPARE(cells->rowDescription(1), grid->item(1, 0)->text());
        QCOMPARE(cells->rowDescription(16), QStringLiteral("16"));
        QStringList headers;
        for (int i = 0; i < table->childCount(); ++i)
            if (QAccessibleInterface* child = table->child(i); child && child->role() == QAccessible::ColumnHeader)
                headers << child->text(QAccessible::Name);
        QVERIFY2(headers.contains(grid->item(0, mr::kColRxTone)->text()), qPrintable(headers.join(QLatin1Char(','))));

        // A new document's channel 1 has no tone.
        const QString tone = cells->cellAt(1, mr::kColRxTone)->text(QAccessible::Name);
        QVERIFY2(tone.endsWith(English() ? QStringLiteral("off") : QStringLiteral("空")), qPrintable(tone));
        const QString frequency = cells->cellAt(1, mr::kColRxFreq)->text(QAccessible::Name);
        QVERIFY2(frequency.endsWith(English() ? QStringLiteral("empty") : QStringLiteral("空")), qPrintable(frequency));

        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        grid->SetRow(2);
        grid->SetCol(3);
        QVERIFY(cells->cellAt(2, 3)->state().focused);
        m_view->findChild<QLineEdit*>(QStringLiteral("editAni"))->setFocus();
        QTRY_VERIFY(!grid->hasFocus());
        QVERIFY(!cells->cellAt(2, 3)->state().focused);
        grid->SetRow(4);  // moved by the program while the focus is elsewhere
        QVERIFY(!cells->cellAt(4, 3)->state().focused);
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        QVERIFY(cells->cellAt(4, 3)->state().focused);
        QCOMPARE(grid->GetRow(), 4L);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->GetRow(), 5L);
    }

    // What the window reports in its status bar reaches a screen reader as it is shown; a
    // menu item's hint, read with the item, does not come a second time.
    void statusMessagesAreAnnounced()
    {
        // Offscreen there is no accessibility bus to send the event to: what it carries, the
        // status bar's description, is checked.
        QStatusBar* bar = m_frame->statusBar();
        QAccessibleInterface* status = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(!status->text(QAccessible::Name).isEmpty());
        bar->showMessage(QStringLiteral("done 1"));
        QCOMPARE(status->text(QAccessible::Description), QStringLiteral("done 1"));
        bar->showMessage(m_frame->Command(kCmdFileOpen)->statusTip());
        QCOMPARE(status->text(QAccessible::Description), QStringLiteral("done 1"));
        bar->showMessage(QStringLiteral("done 2"));
        QCOMPARE(status->text(QAccessible::Description), QStringLiteral("done 2"));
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

        // Tab goes through the window as it reads, top to bottom: the master image, the
        // settings, each radio's tile, then the buttons at the bottom; the tiles' scroll area
        // is no stop of its own.
        QList<QWidget*> stops;
        QWidget* first = station->FileSourceButton();
        QWidget* w = first;
        do {
            if (w->isVisibleTo(station) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                stops << w;
            w = w->nextInFocusChain();
        } while (w != first && stops.size() < 100);
        // The cycle read from the window's first stop, top left.
        auto place = [station](const QWidget* stop) {
            const QPoint at = stop->mapTo(station, stop->rect().center());
            return std::pair(at.y() / 8, at.x());
        };
        const auto topLeft =
            std::min_element(stops.begin(), stops.end(), [&](QWidget* a, QWidget* b) { return place(a) < place(b); });
        std::rotate(stops.begin(), topLeft, stops.end());
        QStringList order;
        int lastY = 0;
        for (QWidget* stop : stops) {
            const int y = stop->mapTo(station, stop->rect().center()).y();
            order << Describe(stop) + QStringLiteral(" at y %1").arg(y);
            QVERIFY2(!qobject_cast<QAbstractScrollArea*>(stop), qPrintable(order.join(QLatin1Char('\n'))));
            QVERIFY2(y >= lastY - 4, qPrintable(order.join(QLatin1Char('\n'))));
            lastY = y;
        }
        QVERIFY2(order.size() > 12, qPrintable(order.join(QLatin1Char('\n'))));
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
