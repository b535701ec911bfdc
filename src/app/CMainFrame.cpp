#include "app/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

#include "app/AfterFirstPaint.h"
#include "app/CExitConfirmDlg.h"
#include "app/CHaldenApp.h"
#include "app/CHelpWindow.h"
#include "app/CRecentFileList.h"
#include "app/CommandBusyRule.h"
#include "app/CommandIds.h"
#include "app/Icons.h"
#include "app/LockKeys.h"
#include "desktop/MessageBoxes.h"
#include "dialogs/CDtmfDlg.h"
#include "dialogs/COptionalFunctionsDlg.h"
#include "dialogs/CSideKeyDlg.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"

using namespace mr;

namespace {
constexpr const char* kCaption = QT_TRANSLATE_NOOP("CMainFrame", "MR-415DK 中文写频软件");
constexpr const char* kIdleText = QT_TRANSLATE_NOOP("CMainFrame", "For Help，Please Press F1");
constexpr int kRequestedWidth = 800;
constexpr int kRequestedHeight = 1100;
constexpr int kIndicatorPollMs = 250;
}  // namespace

const QList<CMainFrame::Accelerator>& CMainFrame::Accelerators()
{
    // Keys bind only what this table says, whatever a menu item's text shows.
    static const QList<Accelerator> table = {
        {Qt::CTRL | Qt::Key_C, kCmdPortCom1},
        {Qt::CTRL | Qt::Key_D, kCmdPortCom2},
        {Qt::CTRL | Qt::Key_E, kCmdPortCom3},
        {Qt::CTRL | Qt::Key_F, kCmdPortCom4},
        {Qt::CTRL | Qt::Key_G, kCmdEditChannel},
        {Qt::CTRL | Qt::Key_N, kCmdFileNew},
        {Qt::CTRL | Qt::Key_O, kCmdFileOpen},
        {Qt::CTRL | Qt::Key_P, kCmdFilePrint},
        {Qt::CTRL | Qt::Key_R, kCmdRead},
        {Qt::CTRL | Qt::Key_S, kCmdFileSave},
        {Qt::CTRL | Qt::Key_T, kCmdOnlineTuning},
        {QKeyCombination(Qt::Key_F1), kCmdHelp},
        {Qt::SHIFT | Qt::Key_F1, kCmdHelpContents},
        {QKeyCombination(Qt::Key_F6), kCmdNextPane},
        {Qt::SHIFT | Qt::Key_F6, kCmdPrevPane},
        {Qt::CTRL | Qt::Key_W, kCmdWrite},
        {Qt::CTRL | Qt::Key_Z, kCmdEditUndo},
        {Qt::CTRL | Qt::Key_Y, kCmdEditRedo},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, kCmdEditRedo},
        // The settings dialogs: keys no other command has, shown in their items.
        {Qt::CTRL | Qt::Key_K, kCmdSideKey},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_O, kCmdOptionalFunctions},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_D, kCmdDtmf},
    };
    return table;
}

CMainFrame::CMainFrame(CHaldenApp* app, CHaldenDoc* document) : m_pApp(app)
{
    setWindowTitle(tr(kCaption));
    setAcceptDrops(true);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);

    m_pView = new CHaldenView(document, this);
    // The form keeps its layout; a window smaller than the form (a small screen) scrolls it.
    m_pFormArea = new QScrollArea(this);
    m_pFormArea->setObjectName(QStringLiteral("formArea"));
    m_pFormArea->setAccessibleName(tr("整机设置与信道表"));
    m_pFormArea->setWidgetResizable(true);
    m_pFormArea->setWidget(m_pView);
    setCentralWidget(m_pFormArea);
    connect(m_pView, &CHaldenView::StatusHint, this, &CMainFrame::SetMessageText);
    connect(m_pView, &CHaldenView::FormLaidOut, this, &CMainFrame::ShrinkToFitForm);
    connect(m_pView, &CHaldenView::LinkBusyChanged, this, &CMainFrame::EnableLinkCommands);
    // Queued: the exchange that ended unwinds before the window asks its exit question.
    connect(m_pView, &CHaldenView::ReadyToClose, this, &QWidget::close, Qt::QueuedConnection);

    RegisterHandlers();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    const QUndoStack* history = document->UndoStack();
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(history, signal, this, &CMainFrame::UpdateUndoItems);
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(history, signal, this, &CMainFrame::UpdateUndoItems);
    UpdateUndoItems();
    RefreshRecentFiles();
    UpdatePortChecks();
    // Not needed for the first sight of the window: the devices behind COM1..COM4 (looked
    // up again whenever the port menu opens) and the keyboard lamps (polled from then on).
    mr::AfterFirstPaint(this, [this] {
        DescribePorts();
        UpdateIndicators();
    });

    resize(kRequestedWidth, kRequestedHeight);
    qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QAction* CMainFrame::AddCommand(int id, const QString& text, const QString& prompt, const QString& tip)
{
    auto* action = new QAction(text, this);
    action->setStatusTip(prompt);
    action->setToolTip(tip.isEmpty() ? QString(text).remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0) : tip);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
    m_actions.insert(id, action);
    return action;
}

void CMainFrame::RegisterHandlers()
{
    CHaldenApp* app = m_pApp;
    CHaldenView* view = m_pView;
    m_handlers = {
        {kCmdFileNew, [app] { app->OnFileNew(); }},
        {kCmdFileOpen, [app] { app->OnFileOpen(); }},
        {kCmdFileSave, [app] { app->OnFileSave(); }},
        {kCmdFileSaveAs, [app] { app->OnFileSaveAs(); }},
        {kCmdFilePrint, [app, view] { view->OnFilePrint(app->Printer()); }},
        {kCmdFilePrintPreview,
         [this, app, view] { view->OnFilePrintPreview(app->Printer(), [this] { return ConfirmExit(); }); }},
        {kCmdFileExportPdf, [app, view] { view->OnFileExportPdf(app->Printer()); }},
        {kCmdFilePrintSetup, [app] { app->OnFilePrintSetup(); }},
        {kCmdRecentFile1, [app] { app->OnOpenRecentFirst(); }},
        {kCmdRecentFile1 + 1, [app] { app->OnOpenRecentFile(1); }},
        {kCmdRecentFile1 + 2, [app] { app->OnOpenRecentFile(2); }},
        {kCmdRecentFile1 + 3, [app] { app->OnOpenRecentFile(3); }},
        {kCmdAppExit, [this] { close(); }},
        {kCmdImportCsv, [view] { view->OnImportCsv(); }},
        {kCmdExportCsv, [view] { view->OnExportCsv(); }},
        {kCmdEditUndo, [view] { view->OnUndo(); }},
        {kCmdEditRedo, [view] { view->OnRedo(); }},
        {kCmdEditChannel, [view] { view->OnEditChannel(); }},
        {kCmdSideKey, [this] { OnSideKeys(); }},
        {kCmdOptionalFunctions, [this] { OnOptionalFunctions(); }},
        {kCmdDtmf, [this] { OnDtmf(); }},
        // A read replaces the document: unsaved changes are offered for saving first.
        {kCmdRead,
         [app, view] {
             if (app->SaveModified())
                 view->OnRead();
         }},
        {kCmdWrite, [view] { view->OnWrite(); }},
        {kCmdHighPowerTuning, [view] { view->OnHighPowerTune(); }},
        {kCmdLowPowerTuning, [view] { view->OnLowPowerTune(); }},
        {kCmdOnlineTuning, [view] { view->OnOnlineTuning(); }},
        {kCmdPortCom1,
         [this, view] {
             view->OnPortCom1();
             UpdatePortChecks();
         }},
        {kCmdPortCom2,
         [this, view] {
             view->OnPortCom2();
             UpdatePortChecks();
         }},
        {kCmdPortCom3,
         [this, view] {
             view->OnPortCom3();
             UpdatePortChecks();
         }},
        {kCmdPortCom4,
         [this, view] {
             view->OnPortCom4();
             UpdatePortChecks();
         }},
        {kCmdViewToolbar, [this] { m_wndToolBar->setVisible(!m_wndToolBar->isVisible()); }},
        {kCmdViewStatusBar, [this] { statusBar()->setVisible(!statusBar()->isVisible()); }},
        {kCmdHelpFinder, [this] { OnHelpTopics(); }},
        {kCmdHelpContents, [this] { OnHelpContents(); }},
        {kCmdHelp, [this] { OnHelpContents(); }},
        {kCmdAppAbout, [app] { app->OnAbout(); }},
    };
}

bool CMainFrame::ExecuteCommand(int id)
{
    const auto handler = m_handlers.constFind(id);
    if (handler == m_handlers.constEnd())
        return false;  // next/previous pane: a single-pane window has nothing to do
    // A greyed command stays off for its accelerator too (Ctrl+T while a transfer runs), and
    // so does a command without an item that the busy rule does not keep.
    if (const QAction* action = m_actions.value(id); action && !action->isEnabled())
        return true;
    if (m_pView->IsLinkBusy() && !RunsWhileRadioBusy(id))
        return true;
    (*handler)();
    return true;
}

void CMainFrame::CreateMenus()
{
    QMenuBar* bar = menuBar();

    m_pFileMenu = bar->addMenu(tr("文件(&F)"));
    m_pFileMenu->addAction(AddCommand(kCmdFileNew, tr("新建(&N)\tCtrl+N"), tr("建立新文档"), tr("新建")));
    m_pFileMenu->addAction(AddCommand(kCmdFileOpen, tr("打开(&O)...\tCtrl+O"), tr("打开一个现有文档"), tr("打开")));
    m_pFileMenu->addAction(AddCommand(kCmdFileSave, tr("保存(&S)\tCtrl+S"), tr("保存活动文档"), tr("保存")));
    m_pFileMenu->addAction(
        AddCommand(kCmdFileSaveAs, tr("另存为(&A)..."), tr("将活动文档以一个新文件名保存"), tr("另存为")));
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(AddCommand(kCmdImportCsv, tr("导入 CSV..."), tr("从 CHIRP CSV 文件导入信道到信道表")));
    m_pFileMenu->addAction(AddCommand(kCmdExportCsv, tr("导出 CSV..."), tr("将信道表导出为 CHIRP CSV 文件")));
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(AddCommand(kCmdFilePrint, tr("打印(&P)...\tCtrl+P"), tr("打印活动文档"), tr("打印")));
    m_pFileMenu->addAction(AddCommand(kCmdFilePrintPreview, tr("打印预览(&V)"), tr("显示整页"), tr("打印预览")));
    m_pFileMenu->addAction(
        AddCommand(kCmdFilePrintSetup, tr("打印设置(&R)..."), tr("改变打印机及打印选项"), tr("打印设置")));
    m_pFileMenu->addAction(
        AddCommand(kCmdFileExportPdf, tr("导出 PDF..."), tr("将整机设置报告保存为 PDF 文件"), tr("导出 PDF")));
    m_pFileMenu->addSeparator();
    m_pRecentPlaceholder = m_pFileMenu->addAction(tr("最近文件"));
    m_pRecentPlaceholder->setStatusTip(tr("打开该文档"));
    m_pRecentPlaceholder->setEnabled(false);
    for (int i = 0; i < CRecentFileList::kMaxEntries; ++i) {
        QAction* entry =
            AddCommand(kCmdRecentFile1 + i, QString(), i == 0 ? tr("打开该文档") : tr("Open this document"));
        m_pFileMenu->addAction(entry);
    }
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(AddCommand(kCmdAppExit, tr("退出(&X)"), tr("退出应用程序；提示保存文档"), tr("退出")));
    connect(m_pFileMenu, &QMenu::aboutToShow, this, &CMainFrame::RefreshRecentFiles);

    QMenu* edit = bar->addMenu(tr("编辑(D)"));
    edit->addAction(AddCommand(kCmdEditUndo, QString(), tr("撤销上一步更改")));
    edit->addAction(AddCommand(kCmdEditRedo, QString(), tr("重做撤销的更改")));
    edit->addSeparator();
    edit->addAction(AddCommand(kCmdEditChannel, tr("编辑信道\tCtrl+G"), tr("编辑信道数据 "), tr("编辑")));
    edit->addAction(AddCommand(kCmdSideKey, tr("侧键功能\tCtrl+K"), tr("设置侧键功能")));
    edit->addSeparator();
    edit->addAction(AddCommand(kCmdOptionalFunctions, tr("可选功能\tCtrl+Shift+O"), tr("设置整机参数功能")));
    edit->addAction(AddCommand(kCmdDtmf, QStringLiteral("&DTMF \tCtrl+Shift+D"), QString()));

    QMenu* program = bar->addMenu(tr("编程(&E)"));
    program->addAction(AddCommand(kCmdRead, tr("&读频(&U)\tCtrl+R"), tr("读取对讲机频率"), tr("读频")));
    program->addSeparator();
    program->addAction(AddCommand(kCmdWrite, tr("写频\tCtrl+W"), tr("写频率数据至对讲机"), tr("写频")));
    program->addAction(AddVerifyAfterWriteItem());
    program->addAction(AddBackupBeforeWriteItem());
    program->addAction(AddPreviewBeforeWriteItem());
    program->addAction(AddOpenBackupsItem());
    program->addAction(AddStationItem());
    program->addSeparator();
    program->addAction(AddCommand(kCmdHighPowerTuning, tr("高功率调试"), QString()));
    program->addAction(AddCommand(kCmdLowPowerTuning, tr("低功率调试"), QString()));

    QMenu* ports = bar->addMenu(tr("端口设置"));
    // The tooltip of each port names the device it stands for on this machine.
    ports->setToolTipsVisible(true);
    ports->addAction(AddCommand(kCmdPortCom1, QStringLiteral("COM1(&P)\tCtrl+C"), tr("选择串口1")));
    ports->addAction(AddCommand(kCmdPortCom2, QStringLiteral("COM2(&Q)\tCtrl+D"), tr("选择串口2")));
    ports->addAction(AddCommand(kCmdPortCom3, QStringLiteral("COM3(&S)\tCtrl+E"), tr("选择串口3")));
    ports->addAction(AddCommand(kCmdPortCom4, QStringLiteral("COM4(&T)\tCtrl+F"), tr("选择串口4")));
    connect(ports, &QMenu::aboutToShow, this, &CMainFrame::UpdatePortChecks);
    connect(ports, &QMenu::aboutToShow, this, &CMainFrame::DescribePorts);

    QMenu* viewMenu = bar->addMenu(tr("查看(&V)"));
    QAction* toolbarItem = AddCommand(kCmdViewToolbar, tr("工具栏(&T)"), tr("显示或隐藏工具栏"));
    QAction* statusItem = AddCommand(kCmdViewStatusBar, tr("状态栏(&S)"), tr("显示或隐藏状态栏"));
    toolbarItem->setCheckable(true);
    statusItem->setCheckable(true);
    viewMenu->addAction(toolbarItem);
    viewMenu->addAction(statusItem);
    viewMenu->addSeparator();
    AddLanguageMenu(viewMenu);
    connect(viewMenu, &QMenu::aboutToShow, this, [this, toolbarItem, statusItem] {
        toolbarItem->setChecked(m_wndToolBar->isVisible());
        statusItem->setChecked(statusBar()->isVisible());
    });

    QMenu* help = bar->addMenu(tr("帮助(&H)"));
    help->addAction(AddCommand(kCmdHelpFinder, tr("帮助主题(&H)"), tr("列出帮助主题")));
    help->addSeparator();
    help->addAction(
        AddCommand(kCmdAppAbout, tr("关于 本软件(&A)..."), tr("Displ显示程序信息，版本号和版权"), tr("关于")));

    // Toolbar-only commands.
    AddCommand(kCmdOnlineTuning, tr("在线调试"), tr("实时修改对讲机发射功率，静燥等级，电池低压报警"), tr("在线调试"));
    AddCommand(kCmdHelpContents, tr("帮助"), tr("Display help for clicked on buttons, menus and windows"), tr("帮助"));
}

void CMainFrame::CreateToolBar()
{
    m_wndToolBar = new QToolBar(tr("工具栏"), this);
    m_wndToolBar->setObjectName(QStringLiteral("toolBar"));
    m_wndToolBar->setIconSize(QSize(18, 18));
    m_wndToolBar->setMovable(true);
    m_wndToolBar->setFloatable(true);
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    struct Button {
        int command;
        ToolbarPicture picture;
    };
    static const Button buttons[] = {
        {kCmdFileNew, ToolbarPicture::kNew},
        {kCmdFileOpen, ToolbarPicture::kOpen},
        {kCmdFileSave, ToolbarPicture::kSave},
        {0, ToolbarPicture::kNew},
        {kCmdEditUndo, ToolbarPicture::kUndo},
        {kCmdEditRedo, ToolbarPicture::kRedo},
        {0, ToolbarPicture::kNew},
        {kCmdRead, ToolbarPicture::kRead},
        {kCmdWrite, ToolbarPicture::kWrite},
        {kCmdOnlineTuning, ToolbarPicture::kOnlineTuning},
        {0, ToolbarPicture::kNew},
        {kCmdEditChannel, ToolbarPicture::kEdit},
        {0, ToolbarPicture::kNew},
        {kCmdFilePrint, ToolbarPicture::kPrint},
        {kCmdHelpContents, ToolbarPicture::kHelp},
        {kCmdAppAbout, ToolbarPicture::kAbout},
    };
    for (const Button& b : buttons) {
        if (b.command == 0) {
            m_wndToolBar->addSeparator();
            continue;
        }
        QAction* action = m_actions.value(b.command);
        action->setIcon(QIcon(ToolbarPixmap(b.picture)));
        m_wndToolBar->addAction(action);
    }
    // Menus keep their items' texts only.
    for (QAction* action : std::as_const(m_actions))
        action->setIconVisibleInMenu(false);
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    m_pIdleText = new QLabel(tr(kIdleText), bar);
    bar->addWidget(m_pIdleText, 1);
    static const char* const names[3] = {"CAP", "NUM", "SCRL"};
    for (int i = 0; i < 3; ++i) {
        auto* pane = new QLabel(bar);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QString::fromLatin1(names[i])) + 12);
        bar->addPermanentWidget(pane);
        m_pIndicators[i] = pane;
    }
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CMainFrame::UpdateIndicators);
    timer->start(kIndicatorPollMs);
}

void CMainFrame::UpdateIndicators()
{
    const LockKeys keys = QueryLockKeys();
    const bool on[3] = {keys.caps, keys.num, keys.scroll};
    static const char* const names[3] = {"CAP", "NUM", "SCRL"};
    for (int i = 0; i < 3; ++i)
        m_pIndicators[i]->setText(on[i] ? QString::fromLatin1(names[i]) : QString());
}

QStringList CMainFrame::IndicatorTexts() const
{
    QStringList texts;
    for (const QLabel* pane : m_pIndicators)
        texts << pane->text();
    return texts;
}

QString CMainFrame::MessageText() const
{
    const QString message = statusBar()->currentMessage();
    return message.isEmpty() ? m_pIdleText->text() : message;
}

void CMainFrame::SetMessageText(const QString& text)
{
    if (statusBar()->currentMessage() != text)
        statusBar()->showMessage(text);
}

void CMainFrame::RefreshRecentFiles()
{
    const QStringList& entries = m_pApp->RecentFiles().Entries();
    m_pRecentPlaceholder->setVisible(entries.isEmpty());
    for (int i = 0; i < CRecentFileList::kMaxEntries; ++i) {
        QAction* item = m_actions.value(kCmdRecentFile1 + i);
        if (i < entries.size()) {
            QString shown = QDir::toNativeSeparators(entries.at(i));
            if (shown.size() > 60)
                shown = shown.left(3) + QStringLiteral("...") + shown.right(54);
            item->setText(
                QStringLiteral("&%1 %2").arg(i + 1).arg(shown.replace(QLatin1Char('&'), QStringLiteral("&&"))));
            item->setToolTip(entries.at(i));
            item->setVisible(true);
        } else {
            item->setVisible(false);
        }
    }
}

void CMainFrame::UpdatePortChecks()
{
    m_pView->OnUpdatePortCom1(m_actions.value(kCmdPortCom1));
    m_pView->OnUpdatePortCom2(m_actions.value(kCmdPortCom2));
    m_pView->OnUpdatePortCom3(m_actions.value(kCmdPortCom3));
    m_pView->OnUpdatePortCom4(m_actions.value(kCmdPortCom4));
}

void CMainFrame::EnableLinkCommands(bool busy)
{
    // While the radio is busy, the commands the busy rule does not keep are greyed in the
    // menu and on the toolbar (their keys are refused in ExecuteCommand). A command that
    // gets an enabled state of its own must combine it with this rule here.
    for (auto item = m_actions.cbegin(); item != m_actions.cend(); ++item)
        item.value()->setEnabled(!busy || RunsWhileRadioBusy(item.key()));
    m_bLinkBusy = busy;
    UpdateUndoItems();
}

void CMainFrame::UpdateUndoItems()
{
    // The items name the step they take back or make again; undoing changes the document,
    // which a running exchange owns until it ends.
    const QUndoStack* history = m_pView->GetDocument()->UndoStack();
    struct Item {
        int command;
        QString verb;
        const char* mnemonic;
        const char* key;
        bool can;
        QString step;
    };
    const Item items[] = {{kCmdEditUndo, tr("撤销"), "(&U)", "Ctrl+Z", history->canUndo(), history->undoText()},
                          {kCmdEditRedo, tr("重做"), "(&R)", "Ctrl+Y", history->canRedo(), history->redoText()}};
    for (const Item& item : items) {
        QAction* action = m_actions.value(item.command);
        const QString name = item.step.isEmpty() ? item.verb : item.verb + QLatin1Char(' ') + item.step;
        action->setText(name + QString::fromUtf8(item.mnemonic) + QLatin1Char('\t') + QString::fromUtf8(item.key));
        action->setToolTip(name);
        action->setEnabled(item.can && !m_bLinkBusy);
    }
}

void CMainFrame::DescribePorts()
{
    m_pView->DescribePortItems({m_actions.value(kCmdPortCom1), m_actions.value(kCmdPortCom2),
                                m_actions.value(kCmdPortCom3), m_actions.value(kCmdPortCom4)});
}

void CMainFrame::ShrinkToFitForm()
{
    if (QLayout* frameLayout = layout())
        frameLayout->activate();
    // Menu, toolbar, status bar and the scroll area's frame around the whole form.
    const int border = 2 * m_pFormArea->frameWidth();
    const QSize needed = size() - m_pFormArea->size() + QSize(border, border) + m_pView->minimumSize();
    resize(std::min(width(), needed.width()), std::min(height(), needed.height()));
}

void CMainFrame::ClampAndCentre()
{
    const QScreen* display = screen();
    if (!display)
        return;
    // The window must fit the screen's free area, caption and bottom edge included.
    const QRect available = display->availableGeometry();
    const QSize decoration = frameGeometry().size() - size();
    const QSize room = available.size() - decoration;
    if (width() > room.width() || height() > room.height())
        resize(std::min(width(), room.width()), std::min(height(), room.height()));
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    ClampAndCentre();
}

bool CMainFrame::ConfirmExit()
{
    CExitConfirmDlg confirm(this);
    return ExecModal(confirm) == QDialog::Accepted;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The program never ends under an exchange with the radio: the exchange is brought to its
    // end first, and then the window closes again the normal way (ReadyToClose).
    if (m_pView->IsLinkBusy()) {
        event->ignore();
        m_pView->EndExchangeForClose();
        return;
    }
    // After "是" a document changed since its last save is offered for saving first.
    if (ConfirmExit() && m_pApp->SaveModified()) {
        if (m_pHelpWindow)
            m_pHelpWindow->close();
        event->accept();
        return;
    }
    event->ignore();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || QApplication::activeModalWidget())
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeyCombination pressed(key->modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key->key()));
    for (const Accelerator& accelerator : Accelerators()) {
        if (accelerator.key != pressed)
            continue;
        // The accelerator table comes before the focused control, so every command keeps its
        // key wherever the focus is: Ctrl+C in a field selects COM1 rather than copying.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        ExecuteCommand(accelerator.command);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() && !event->mimeData()->urls().isEmpty() &&
        event->mimeData()->urls().first().isLocalFile())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    // One document at a time: the first file dropped is opened.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    m_pApp->OpenDocumentFile(urls.first().toLocalFile());
}

CHelpWindow* CMainFrame::HelpWindow() const
{
    return m_pHelpWindow;
}

void CMainFrame::OnHelpTopics()
{
    if (!m_pHelpWindow)
        m_pHelpWindow = new CHelpWindow(this);
    m_pHelpWindow->ShowTopics();
}

void CMainFrame::OnHelpContents()
{
    if (!m_pHelpWindow)
        m_pHelpWindow = new CHelpWindow(this);
    m_pHelpWindow->ShowContents();
}

template <class Dialog>
void CMainFrame::RunSettingsDialog(const QString& step)
{
    // The image a transfer is filling or sending is not to be changed under it.
    if (m_pView->IsLinkBusy())
        return;
    // The dialog's OK is one step of the document's history; Cancel changes nothing.
    m_pView->RecordStep(step, [this] {
        Dialog dialog(m_pView->GetDocument()->Image(), this);
        ExecModal(dialog);
    });
}

void CMainFrame::OnOptionalFunctions()
{
    RunSettingsDialog<COptionalFunctionsDlg>(tr("修改可选功能"));
}

void CMainFrame::OnSideKeys()
{
    RunSettingsDialog<CSideKeyDlg>(tr("修改侧键功能"));
}

void CMainFrame::OnDtmf()
{
    RunSettingsDialog<CDtmfDlg>(tr("修改 DTMF"));
}
