// The main window: menus, toolbar, accelerators, status bar, port check marks, view
// toggles, help and the exit confirmation.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>
#include <algorithm>

#include "AppTestSupport.h"
#include "app/CExitConfirmDlg.h"
#include "app/CHelpWindow.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "desktop/MessageBoxes.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "frontend/AppSettings.h"
#include "link/RadioBusy.h"
#include "model/Version.h"

using namespace mr;

namespace {

// Separators are listed as "-" and invisible items are skipped, so hidden recent-file entries
// leave no trace. A submenu appears as its title text.
QStringList MenuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            texts << "-";
        else if (action->isVisible())
            texts << action->text();
    }
    return texts;
}

// Every item of the menu bar, submenus included.
QList<QAction*> MenuItems(const QMenuBar* bar)
{
    QList<QAction*> items;
    // A std::function is used so that the lambda can call itself on submenus. Submenu titles and
    // separators are left out, and only leaf items are collected.
    std::function<void(const QMenu*)> collect = [&](const QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->menu())
                collect(action->menu());
            else if (!action->isSeparator())
                items << action;
        }
    };
    // Every top-level action is passed on as a menu, so every menu-bar entry is expected to own
    // one.
    for (const QAction* title : bar->actions())
        collect(title->menu());
    return items;
}

QStringList CheckedPorts(CMainFrame* frame)
{
    QStringList checked;
    // left(4) keeps only the port name, so "COM3(&S)  未连接\tCtrl+E" becomes "COM3".
    for (int id : {kCmdPortCom1, kCmdPortCom2, kCmdPortCom3, kCmdPortCom4})
        if (frame->Command(id)->isChecked())
            checked << frame->Command(id)->text().left(4);
    return checked;
}

void MoveMouseOver(QWidget* widget)
{
    // A mouse-move event at local point (2,2) is sent straight to the widget, so its hover
    // handling runs without a real pointer.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

}  // namespace

class MainFrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTemporarySettings(m_settings); }
    void init()
    {
        m_modals = std::make_unique<ModalRecorder>();
        m_files = std::make_unique<FileNameRecorder>();
        // Each test starts as a first run: COM1 until a port is chosen.
        mr::OpenAppSettings()->remove(QString::fromUtf8(mr::kSettingPort));
        m_app = StartApp();
        QVERIFY(m_app);
        m_frame = m_app->GetMainWnd();
        m_view = m_app->GetView();
        // Waiting for exposure rather than activation is enough here, because most keys in these
        // tests are sent to a named widget.
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    }
    void cleanup()
    {
        m_app.reset();
        m_files.reset();
        m_modals.reset();
    }

    void captionMenusAndToolbar()
    {
        QCOMPARE(m_frame->windowTitle(), QString("MR-415DK 中文写频软件"));
        QStringList titles;
        for (const QAction* menu : m_frame->menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles, (QStringList{"文件(&F)", "编辑(&D)", "编程(&E)", "端口设置(&P)", "查看(&V)", "帮助(&H)"}));
        const auto menus = m_frame->menuBar()->actions();
        QCOMPARE(MenuTexts(menus[0]->menu()),
                 (QStringList{"新建(&N)\tCtrl+N", "新建自频道方案(&L)", "打开(&O)...\tCtrl+O", "保存(&S)\tCtrl+S",
                              "另存为(&A)...", "-", "导入 CSV(&I)...", "导出 CSV(&E)...", "应用频道方案(&Y)...",
                              "另存为频道方案(&H)...", "-", "打印(&P)...\tCtrl+P", "打印预览(&V)", "打印设置(&R)...",
                              "导出 PDF(&D)...", "-", "最近文件", "-", "退出(&X)"}));
        QCOMPARE(MenuTexts(menus[1]->menu()), (QStringList{"撤销(&U)\tCtrl+Z",
                                                           "重做(&R)\tCtrl+Y",
                                                           "-",
                                                           "剪切(&T)\tCtrl+X",
                                                           "复制(&C)\tCtrl+C",
                                                           "粘贴(&P)\tCtrl+V",
                                                           "-",
                                                           "全选信道(&A)\tCtrl+A",
                                                           "上移信道(&M)\tAlt+Up",
                                                           "下移信道(&W)\tAlt+Down",
                                                           "插入信道(&I)\tIns",
                                                           "删除信道(&L)\tCtrl+Del",
                                                           "清除信道(&E)\tDel",
                                                           "按接收频率排序(&S)",
                                                           "-",
                                                           "编辑信道(&H)\tCtrl+G",
                                                           "侧键功能(&K)\tCtrl+K",
                                                           "-",
                                                           "可选功能(&O)\tCtrl+Shift+O",
                                                           "&DTMF \tCtrl+Shift+D"}));
        QCOMPARE(MenuTexts(menus[2]->menu()),
                 (QStringList{"读频(&U)\tCtrl+R", "-", "写频(&W)\tCtrl+W", "写频后校验(&V)", "写频前备份(&B)",
                              "写频前预览(&P)", "打开备份文件夹(&F)...", "从备份恢复(&T)...", "与对讲机比较(&C)...",
                              "批量写频(&S)...", "-", "高功率调试(&H)", "低功率调试(&L)"}));
        // Each port item names its device (or 未连接) between its label and its key.
        emit menus[3]->menu()->aboutToShow();
        // The port texts are read only after aboutToShow, because the device names are filled in
        // when the menu opens.
        const QStringList ports = MenuTexts(menus[3]->menu());
        const QStringList labels = {"COM1(&P)", "COM2(&Q)", "COM3(&S)", "COM4(&T)"};
        // COM1 has no key of its own: Ctrl+C copies.
        const QStringList keys = {"", "\tCtrl+D", "\tCtrl+E", "\tCtrl+F"};
        QCOMPARE(ports.size(), 4);
        for (int i = 0; i < 4; ++i) {
            // Each port item must be the label, two spaces, then text, and then its key. The
            // length check below ensures that some device text really lies between label and key.
            QVERIFY2(ports[i].startsWith(labels[i] + "  ") && ports[i].endsWith(keys[i]), qPrintable(ports[i]));
            QCOMPARE(ports[i].count('\t'), keys[i].isEmpty() ? 0 : 1);
            QVERIFY2(ports[i].size() > labels[i].size() + keys[i].size() + 2, qPrintable(ports[i]));
        }
        QCOMPARE(MenuTexts(menus[4]->menu()), (QStringList{"工具栏(&T)", "状态栏(&S)", "-", "语言 / &Language"}));
        QCOMPARE(MenuTexts(menus[5]->menu()), (QStringList{"帮助主题(&H)", "-", "关于 本软件(&A)..."}));
        // No file has been opened yet, so the first recent-file entry stays hidden.
        QVERIFY(!m_frame->Command(kCmdRecentFile1)->isVisible());
        // No menu item carries a key of its own: keys come from the accelerator table only.
        for (QAction* action : m_frame->findChildren<QAction*>())
            QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));

        QStringList toolbar;
        for (const QAction* action : m_frame->ToolBar()->actions())
            toolbar << (action->isSeparator() ? QString("-") : action->toolTip() + "|" + action->statusTip());
        QCOMPARE(
            toolbar,
            (QStringList{"新建|建立新文档", "打开|打开一个现有文档", "保存|保存活动文档", "-", "撤销|撤销上一步更改",
                         "重做|重做撤销的更改", "-", "读频|读取对讲机频率", "写频|写频率数据至对讲机",
                         "在线调试|实时修改对讲机发射功率，静燥等级，电池低压报警", "-", "编辑|编辑信道数据 ", "-",
                         "打印|打印活动文档", "帮助|Display help for clicked on buttons, menus and windows",
                         "关于|Displ显示程序信息，版本号和版权"}));
    }

    void windowFitsTheScreen()
    {
        const QRect available = m_frame->screen()->availableGeometry();
        // The whole frame, title bar and borders included, must lie inside the screen's usable
        // area.
        QVERIFY(available.contains(m_frame->frameGeometry()));
        // The whole form is inside the window.
        QVERIFY(m_frame->centralWidget()->width() >= m_view->minimumWidth());
        QVERIFY(m_frame->centralWidget()->height() >= m_view->minimumHeight());
    }

    // On a small screen the window can be smaller than the form: the form keeps its layout
    // and scrolls inside the window.
    void smallWindowScrollsTheForm()
    {
        const QSize small(400, 300);
        m_frame->resize(small);
        QCOMPARE(m_frame->size(), small);
        auto* area = m_frame->findChild<QScrollArea*>(QStringLiteral("formArea"));
        QVERIFY(area);
        if (QLayout* frameLayout = m_frame->layout())
            frameLayout->activate();
        QVERIFY(m_view->width() >= m_view->minimumWidth());
        QVERIFY(m_view->height() >= m_view->minimumHeight());
        // Both scroll bars have a range, so the form keeps its minimum size and is larger than the
        // area.
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        QVERIFY(area->horizontalScrollBar()->maximum() > 0);
        // Scrolled to the end, the table's last row is in view.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        const QWidget* grid = m_view->Grid();
        // The grid's last pixel row is mapped into viewport coordinates. It is visible when it
        // lands between 0 and the viewport height minus 1.
        const int bottom = grid->mapTo(area->viewport(), QPoint(0, grid->height() - 1)).y();
        QVERIFY2(bottom >= 0 && bottom < area->viewport()->height(), qPrintable(QString::number(bottom)));
    }

    void accelerators()
    {
        // Ctrl+D selects COM2 even with the focus in a field.
        m_view->AniField()->setFocus();
        QTest::keyClick(m_view->AniField(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(m_view->Port(), QString("COM2"));
        QCOMPARE(CheckedPorts(m_frame), QStringList{"COM2"});
        // No message box appeared, so the key was taken as the port command and not as input to
        // the field.
        QCOMPARE(m_modals->m_texts, QStringList());

        // Ctrl+C copies out of the field, through the window's Copy; then Ctrl+V and Ctrl+X.
        m_view->CommandWordField()->setFocus();
        QTest::keyClicks(m_view->CommandWordField(), "12");
        m_view->CommandWordField()->selectAll();
        QTest::keyClick(m_view->CommandWordField(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("12"));
        // Ctrl+C copied the text and did not select COM1, so COM2 is still the port.
        QCOMPARE(m_view->Port(), QString("COM2"));
        // end(false) moves the cursor to the end without selecting, so the paste appends: "12" +
        // "12" gives "1212".
        m_view->CommandWordField()->end(false);
        QTest::keyClick(m_view->CommandWordField(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_view->CommandWordField()->text(), QString("1212"));
        m_view->CommandWordField()->selectAll();
        QTest::keyClick(m_view->CommandWordField(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(m_view->CommandWordField()->text(), QString());
        QTest::keyClick(m_view->Grid(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(m_view->Port(), QString("COM3"));
        QTest::keyClick(m_view->Grid(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(m_view->Port(), QString("COM4"));

        // The settings dialogs run on the keys their items show.
        QTest::keyClick(m_view->Grid(), Qt::Key_K, Qt::ControlModifier);
        QTest::keyClick(m_view->Grid(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(m_view->Grid(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        // The recorder's default answer accepts each dialog, and only their titles are checked.
        QCOMPARE(m_modals->m_titles, (QStringList{"侧键功能", "可选功能", "DTMF 设置"}));
        QCOMPARE(m_view->Port(), QString("COM4"));
        QCOMPARE(m_files->m_nAsked, 0);
        m_modals->m_titles.clear();

        // Ctrl+O opens a file.
        QTest::keyClick(m_view->ModelField(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(m_files->m_nAsked, 1);
        QVERIFY(m_modals->m_titles.isEmpty());

        // Ctrl+G: the edit-channel command, which moves to the first channel's receive cell.
        m_view->Grid()->SetRow(4);
        m_view->Grid()->SetCol(3);
        QTest::keyClick(m_frame, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(m_modals->m_texts, QStringList{"Please directly double click inside the table"});
        QCOMPARE(m_view->Grid()->GetRow(), 1L);
        QCOMPARE(m_view->Grid()->GetCol(), 1L);

        // Ctrl+N: a new document.
        m_view->Grid()->SetTextMatrix(2, 1, "150.00000");
        QTest::keyClick(m_frame, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(m_view->Grid()->GetTextMatrix(2, 1), QString());

        // F6 and Shift+F6 have no handler; nothing happens.
        QTest::keyClick(m_frame, Qt::Key_F6);
        QTest::keyClick(m_frame, Qt::Key_F6, Qt::ShiftModifier);
        // The single title is the Ctrl+G box. Ctrl+N asked nothing, and neither F6 key opened
        // anything.
        QCOMPARE(m_modals->m_titles.size(), 1);
    }

    // Every key an item shows runs that item's command; while the radio is busy, exactly the
    // commands the table keeps stay available, and the others' keys are refused too.
    void shownKeysAndTheBusyRule()
    {
        // Each key's command id is recorded through CommandInvoked, including commands that the
        // busy rule then refuses.
        QSignalSpy invoked(m_frame, &CMainFrame::CommandInvoked);
        std::optional<RadioBusy::Hold> hold = m_view->RadioBusy().Take();
        QVERIFY(hold);
        const ChannelTable table = m_view->TableTexts();
        int shown = 0;
        for (QAction* item : MenuItems(m_frame->menuBar())) {
            // The key is the text after the tab, and items without one are skipped.
            const QString keyText = item->text().section(QLatin1Char('\t'), 1);
            if (keyText.isEmpty())
                continue;
            // PortableText parses names such as "Ctrl+Shift+O". Each shown key must be a single
            // chord.
            const QKeySequence key = QKeySequence::fromString(keyText, QKeySequence::PortableText);
            QVERIFY2(key.count() == 1, qPrintable(item->text()));
            invoked.clear();
            // The key goes to the grid, and exactly one invocation must carry the id stored in the
            // item's data.
            QTest::keyClick(m_view->Grid(), key[0].key(), key[0].keyboardModifiers());
            QVERIFY2(invoked.size() == 1 && invoked[0][0].toInt() == item->data().toInt(), qPrintable(item->text()));
            ++shown;
        }
        QVERIFY(shown >= 15);
        int kept = 0;
        for (const CMainFrame::CommandDef& def : CMainFrame::CommandTable()) {
            if (QAction* action = m_frame->Command(def.id)) {
                // Each command in the table that has an action must be enabled exactly when it
                // runs while busy. The bool adds 0 or 1 to kept.
                QVERIFY2(action->isEnabled() == def.runsWhileBusy, qPrintable(action->text()));
                kept += def.runsWhileBusy;
            }
        }
        QVERIFY(kept > 0);
        // Nothing ran: no dialog, no file question, the port unchanged.
        QCOMPARE(m_modals->m_titles, QStringList());
        QCOMPARE(m_files->m_nAsked, 0);
        // Ports stay live: the choice names the port of the next transfer.
        QCOMPARE(m_view->Port(), QString("COM4"));
        QVERIFY(m_view->TableTexts() == table);
        QVERIFY(m_view->SelectedChannels().empty());
        QVERIFY(!m_app->GetDocument()->IsModified());
        // Releasing the hold must enable the refused commands again.
        hold.reset();
        QVERIFY(m_frame->Command(kCmdFileOpen)->isEnabled());
    }

    // Choosing another language puts every menu title, item, hint and tip into it at once.
    void commandsFollowTheLanguage()
    {
        auto* languages = m_frame->findChild<QMenu*>(QStringLiteral("languageMenu"));
        QVERIFY(languages);
        // Triggers the language item whose data holds the given code, exactly as a click on that
        // item would.
        const auto choose = [&](const char* code) {
            for (QAction* item : languages->actions())
                if (item->data().toString() == QLatin1String(code))
                    item->trigger();
        };
        QAction* file = m_frame->menuBar()->actions().first();
        choose("en");
        // The new texts arrive through the event loop, so the comparison polls.
        QTRY_COMPARE(file->text(), QString("&File"));
        QCOMPARE(m_frame->Command(kCmdFileNew)->text(), QString("&New\tCtrl+N"));
        QCOMPARE(m_frame->Command(kCmdFileNew)->statusTip(), QString("Create a new document"));
        QCOMPARE(m_frame->Command(kCmdFileNew)->toolTip(), QString("New"));
        QCOMPARE(m_frame->Command(kCmdEditUndo)->text(), QString("&Undo\tCtrl+Z"));
        QCOMPARE(m_frame->ToolBar()->windowTitle(), QString("Toolbar"));
        choose("zh");
        QTRY_COMPARE(file->text(), QString("文件(&F)"));
        QCOMPARE(m_frame->Command(kCmdFileNew)->text(), QString("新建(&N)\tCtrl+N"));
        QCOMPARE(m_frame->Command(kCmdEditUndo)->text(), QString("撤销(&U)\tCtrl+Z"));
    }

    void helpCommands()
    {
        // Shift+F1 opens the help window on its index page, with navigation hidden until the
        // finder command shows it.
        QTest::keyClick(m_frame, Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(m_frame->HelpWindow());
        QVERIFY(m_frame->HelpWindow()->isVisible());
        QCOMPARE(m_frame->HelpWindow()->CurrentPage(), QString("index.html"));
        // The page itself, from the help folder beside the program (build/share as installed).
        const auto* page = m_frame->HelpWindow()->findChild<QTextBrowser*>();
        QVERIFY(page && page->toPlainText().contains(QStringLiteral("帮助")));
        QVERIFY(!m_frame->HelpWindow()->IsNavigationVisible());
        m_frame->Command(kCmdHelpFinder)->trigger();
        QVERIFY(m_frame->HelpWindow()->IsNavigationVisible());
        m_frame->HelpWindow()->close();
        // F1 shows the help window again after it was closed.
        QTest::keyClick(m_frame, Qt::Key_F1);
        QVERIFY(m_frame->HelpWindow()->isVisible());
    }

    // Qt's own dialogs and buttons speak the program's language.
    void qtsOwnTextsAreChinese()
    {
        const auto chinese = [](const QString& text) {
            // A text counts as Chinese when any character lies in U+4E00..U+9FFF, the CJK Unified
            // Ideographs block.
            return std::any_of(text.begin(), text.end(),
                               [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
        };
        // Each text comes from a different Qt translation context, so all of Qt's catalogs must be
        // loaded.
        const QString texts[] = {
            QCoreApplication::translate("QMessageBox", "Show Details..."),
            QCoreApplication::translate("QPlatformTheme", "Cancel"),
            QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
        };
        for (const QString& text : texts)
            QVERIFY2(chinese(text), qPrintable(text));
        QMessageBox box(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("x"), QMessageBox::Cancel);
        // The box's own Cancel button is checked too, so button texts are translated and not only
        // the strings looked up above.
        QVERIFY2(chinese(box.button(QMessageBox::Cancel)->text()), qPrintable(box.button(QMessageBox::Cancel)->text()));
    }

    // A box with a short text is still wide enough for its whole caption, with room for the
    // title bar's icon and buttons (100 pixels at least; a window manager's bold title font
    // needs its share too).
    void messageBoxesFitTheirCaption()
    {
        constexpr int kDecoration = 100;
        int needed = 0;
        int width = 0;
        // Replaces the recorder's hook for the rest of this test, and the recorder's destructor
        // clears it afterwards. The box is shown so that its final width is known.
        mr::SetModalHook([&](QDialog& dialog) {
            dialog.show();
            width = dialog.width();
            // For example, a title 180 pixels wide needs a box at least 280 pixels wide.
            needed = dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + kDecoration;
            dialog.hide();
            return int(QMessageBox::Ok);
        });
        mr::Alert(m_frame, QStringLiteral("短"));
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
        mr::ShowMessage(m_frame, QStringLiteral("Prompt with a rather long caption for a box"), QStringLiteral("x"),
                        QMessageBox::Information, QMessageBox::Ok);
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
    }

    void aboutBox()
    {
        QString version;
        // Reads the "version" label while the box is open, then accepts the box.
        m_modals->m_answer = [&version](QDialog& dialog) {
            if (const auto* label = dialog.findChild<QLabel*>(QStringLiteral("version")))
                version = label->text();
            return int(QDialog::Accepted);
        };
        m_frame->Command(kCmdAppAbout)->trigger();
        QCOMPARE(m_modals->m_titles, QStringList{"关于 MR-415DK"});
        // The build's version is shown.
        QCOMPARE(version, QStringLiteral("版本 %1").arg(QString::fromUtf8(mr::kProgramVersion)));
        // With m_answer cleared, the dialog is simply accepted. The toolbar's last action opens
        // the same box, which adds a second title.
        m_modals->m_answer = nullptr;
        m_frame->ToolBar()->actions().last()->trigger();
        QCOMPARE(m_modals->m_titles.size(), 2);
    }

    void portCheckMarksAndDevices()
    {
        // The environment variable names COM3's device. It is read later, when the port menu
        // opens.
        qputenv("MR415DK_COM3", "/dev/pts/42");
        QCOMPARE(CheckedPorts(m_frame), QStringList{"COM1"});
        m_frame->Command(kCmdPortCom3)->trigger();
        QCOMPARE(m_view->Port(), QString("COM3"));
        QCOMPARE(CheckedPorts(m_frame), QStringList{"COM3"});
        // Choosing the checked item again keeps it checked.
        m_frame->Command(kCmdPortCom3)->trigger();
        QCOMPARE(CheckedPorts(m_frame), QStringList{"COM3"});
        // The devices are looked up when the port menu opens.
        for (QObject* owner : m_frame->Command(kCmdPortCom3)->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(owner))
                emit menu->aboutToShow();
        QVERIFY(m_frame->Command(kCmdPortCom3)->toolTip().contains("/dev/pts/42"));
        QCOMPARE(m_frame->Command(kCmdPortCom3)->text(), QString("COM3(&S)  未连接\tCtrl+E"));
        QCOMPARE(m_frame->Command(kCmdPortCom3)->statusTip(), QString("选择串口3"));
        // The variable is removed so that later tests find no device for COM3.
        qunsetenv("MR415DK_COM3");
    }

    void viewMenuToggles()
    {
        QAction* toolbarItem = m_frame->Command(kCmdViewToolbar);
        QAction* statusItem = m_frame->Command(kCmdViewStatusBar);
        QMenu* viewMenu = m_frame->menuBar()->actions()[4]->menu();
        // Opening the View menu refreshes the check marks from whether the bars are shown.
        emit viewMenu->aboutToShow();
        QVERIFY(toolbarItem->isChecked());
        QVERIFY(statusItem->isChecked());
        toolbarItem->trigger();
        emit viewMenu->aboutToShow();
        QVERIFY(m_frame->ToolBar()->isHidden());
        QVERIFY(!toolbarItem->isChecked());
        toolbarItem->trigger();
        emit viewMenu->aboutToShow();
        QVERIFY(m_frame->ToolBar()->isVisible());
        QVERIFY(toolbarItem->isChecked());
        // The toolbar, shown again, is back in the top area.
        QCOMPARE(m_frame->toolBarArea(m_frame->ToolBar()), Qt::TopToolBarArea);
        statusItem->trigger();
        emit viewMenu->aboutToShow();
        QVERIFY(m_frame->statusBar()->isHidden());
        QVERIFY(!statusItem->isChecked());
    }

    void statusBarPanesAndHints()
    {
        QCOMPARE(m_frame->MessageText(), QString("For Help，Please Press F1"));
        // The status bar has its message pane plus three indicator panes.
        QCOMPARE(m_frame->IndicatorTexts().size(), 3);
        MoveMouseOver(m_view->Grid()->viewport());
        QCOMPARE(m_frame->MessageText(), QString("请单击格子进入编辑状态或直接输入数字,如需帮助，请按F1键"));
        MoveMouseOver(m_view->BandField());
        QCOMPARE(m_frame->MessageText(), QString("请点击组合框右边的箭头按钮以进行选择"));
        MoveMouseOver(m_view->PttIdField());
        QCOMPARE(m_frame->MessageText(), QString("请点击组合框右边的箭头按钮以进行选择"));
        MoveMouseOver(m_view->AniField());
        QCOMPARE(m_frame->MessageText(), QString("如需帮助，请按F1键"));
        // A menu prompt replaces the hint, and leaving the menu brings the idle text back.
        QStatusTipEvent tip(QString("选择串口1"));
        // A status-tip event is what a menu sends while it is hovered, and an empty tip is what it
        // sends on leaving.
        QApplication::sendEvent(m_frame, &tip);
        QCOMPARE(m_frame->MessageText(), QString("选择串口1"));
        QStatusTipEvent none{QString()};
        QApplication::sendEvent(m_frame, &none);
        QCOMPARE(m_frame->MessageText(), QString("For Help，Please Press F1"));
    }

    void exitConfirmation_data()
    {
        QTest::addColumn<bool>("viaExitCommand");
        QTest::newRow("close box") << false;
        QTest::newRow("exit command") << true;
    }
    void exitConfirmation()
    {
        QFETCH(bool, viaExitCommand);
        QString shownText;
        // Rejecting the confirmation stands for "否", and the label's text is kept so the message
        // can be checked.
        m_modals->m_answer = [&](QDialog& dialog) {
            if (auto* text = dialog.findChild<QLabel*>("text"))
                shownText = text->text();
            return static_cast<int>(QDialog::Rejected);
        };
        // The cell is set directly on the grid, so the check below can show that nothing was lost
        // when the exit was refused.
        m_view->Grid()->SetTextMatrix(3, 1, "150.00000");
        // A copy of the image, taken so the document can be shown unchanged after the refused
        // exit.
        const RadioImage before = m_app->GetDocument()->Image();
        auto close = [&] {
            if (viaExitCommand)
                m_frame->Command(kCmdAppExit)->trigger();
            else
                m_frame->close();
        };
        // "否": everything stays.
        close();
        QCOMPARE(m_modals->m_titles, QStringList{"Korvan规划软件"});
        QCOMPARE(shownText, QString("退出应用程序，所有未保存数据将会丢失  。\n\t\t确认要退出。"));
        QVERIFY(m_frame->isVisible());
        QCOMPARE(m_view->Grid()->GetTextMatrix(3, 1), QString("150.00000"));
        QVERIFY(m_app->GetDocument()->Image() == before);

        // "是": the window closes without any other question.
        m_modals->m_answer = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
        close();
        QVERIFY(!m_frame->isVisible());
        // The second close showed the same confirmation and nothing else: no message box and no
        // file question, so no save question was asked.
        QCOMPARE(m_modals->m_titles, (QStringList{"Korvan规划软件", "Korvan规划软件"}));
        QVERIFY(m_modals->m_texts.isEmpty());
        QCOMPARE(m_files->m_nAsked, 0);
    }

    // No program to open folders (none on the offscreen platform): the box says so and gives
    // the folder's path, selectable for copying.
    void openBackupsWithoutAFileManager()
    {
        QTemporaryDir data;
        // The backup folder is looked up under XDG_DATA_HOME, so pointing it at a temporary folder
        // keeps the test's backups out of real user data.
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        QString details;
        Qt::TextInteractionFlags flags;
        // Replaces the recorder's hook and keeps the box's text and interaction flags.
        SetModalHook([&](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                details = box->text();
                flags = box->textInteractionFlags();
            }
            return static_cast<int>(QMessageBox::Ok);
        });
        QVERIFY(m_frame->ExecuteCommand(kCmdOpenBackups));
        // The variable is removed right after the command, so later tests use the usual data
        // folder again.
        qunsetenv("XDG_DATA_HOME");
        const QString folder = QDir::toNativeSeparators(data.path() + "/mr415dk/backups");
        QVERIFY2(details.startsWith("没有可以打开文件夹的程序"), qPrintable(details));
        QVERIFY2(details.endsWith("\n" + folder), qPrintable(details));
        QVERIFY(flags & Qt::TextSelectableByMouse);
        // The command created the folder even though it could not open it.
        QVERIFY(QDir(folder).exists());
    }

    void exitDialogKeys()
    {
        // Enter answers "是", Esc answers "否".
        CExitConfirmDlg enter;
        // exec() blocks in its own event loop, so the key is queued with a zero timer and is
        // delivered once the dialog is running.
        QTimer::singleShot(0, &enter, [&] { QTest::keyClick(&enter, Qt::Key_Return); });
        QCOMPARE(enter.exec(), int(QDialog::Accepted));
        CExitConfirmDlg escape;
        QTimer::singleShot(0, &escape, [&] { QTest::keyClick(&escape, Qt::Key_Escape); });
        QCOMPARE(escape.exec(), int(QDialog::Rejected));
    }

private:
    // Members are destroyed in reverse order, so the program goes before the recorders and the
    // settings folder. cleanup already resets the program first for each test.
    QTemporaryDir m_settings;
    std::unique_ptr<ModalRecorder> m_modals;
    std::unique_ptr<FileNameRecorder> m_files;
    std::unique_ptr<CHaldenApp> m_app;
    CMainFrame* m_frame = nullptr;
    CHaldenView* m_view = nullptr;
};

// QTEST_MAIN creates the application and runs every private slot. The included .moc file supplies
// the meta-object code.
QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
