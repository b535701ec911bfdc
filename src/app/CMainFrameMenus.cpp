// The menus, the toolbar, the keys and the busy rule, made from the command table.
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <algorithm>

#include "app/CMainFrame.h"
#include "app/CRecentFileList.h"
#include "app/CommandIds.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"

using namespace mr;

namespace {
constexpr const char* kRecentPlaceholder = QT_TRANSLATE_NOOP("CMainFrame", "最近文件");
constexpr const char* kRecentPrompt = QT_TRANSLATE_NOOP("CMainFrame", "打开该文档");
constexpr const char* kToolBarTitle = QT_TRANSLATE_NOOP("CMainFrame", "工具栏");
// The undo and redo items, on their own and naming the step (%1), in the menu and as tips.
struct UndoItemTexts {
    const char* item;
    const char* stepItem;
    const char* tip;
    const char* stepTip;
};
constexpr UndoItemTexts kUndoTexts = {
    QT_TRANSLATE_NOOP("CMainFrame", "撤销(&U)"), QT_TRANSLATE_NOOP("CMainFrame", "撤销 %1(&U)"),
    QT_TRANSLATE_NOOP("CMainFrame", "撤销"), QT_TRANSLATE_NOOP("CMainFrame", "撤销 %1")};
constexpr UndoItemTexts kRedoTexts = {
    QT_TRANSLATE_NOOP("CMainFrame", "重做(&R)"), QT_TRANSLATE_NOOP("CMainFrame", "重做 %1(&R)"),
    QT_TRANSLATE_NOOP("CMainFrame", "重做"), QT_TRANSLATE_NOOP("CMainFrame", "重做 %1")};

bool HasKey(QKeyCombination key)
{
    // A command without a key has the default combination, an unknown key.
    return key.key() != Qt::Key_unknown && key.key() != 0;
}

// An item's text as a tip: "导入 CSV(&I)..." reads "导入 CSV...", "&Import CSV..." "Import CSV...".
QString WithoutMnemonic(QString text)
{
    static const QRegularExpression kBracketed(QStringLiteral("\\(&[^&]\\)"));
    return text.remove(kBracketed).remove(QLatin1Char('&'));
}

QString KeyText(QKeyCombination key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText);
}
}  // namespace

const CMainFrame::CommandDef* CMainFrame::FindCommand(int id)
{
    const std::vector<CommandDef>& table = CommandTable();
    const auto found = std::find_if(table.begin(), table.end(), [id](const CommandDef& def) { return def.id == id; });
    return found == table.end() ? nullptr : &*found;
}

bool CMainFrame::RunsWhileRadioBusy(int id)
{
    const CommandDef* def = FindCommand(id);
    return def && def->runsWhileBusy;
}

const QList<CMainFrame::Accelerator>& CMainFrame::Accelerators()
{
    static const QList<Accelerator> keys = [] {
        QList<Accelerator> list;
        for (const CommandDef& def : CommandTable())
            for (QKeyCombination key : {def.key, def.otherKey})
                if (HasKey(key))
                    list.append({key, def.id});
        return list;
    }();
    return keys;
}

int CMainFrame::CommandForKey(QKeyCombination key)
{
    for (const Accelerator& accelerator : Accelerators())
        if (accelerator.key == key)
            return accelerator.command;
    return 0;
}

QList<int> CMainFrame::Commands() const
{
    QList<int> ids;
    for (const CommandDef& def : CommandTable())
        if (def.run)
            ids.append(def.id);
    return ids;
}

QString CMainFrame::ItemText(const CommandDef& def)
{
    QString text = def.text ? tr(def.text) : QString();
    if (HasKey(def.key))
        text += QLatin1Char('\t') + KeyText(def.key);
    return text;
}

void CMainFrame::CreateActions()
{
    for (const CommandDef& def : CommandTable()) {
        if (def.menu == MenuName::kNone && def.button == 0)
            continue;  // reached by a key only
        auto* action = new QAction(this);
        action->setData(def.id);
        action->setCheckable(def.options & kCheckable);
        action->setIconVisibleInMenu(false);  // menus keep their items' texts only
        if (def.button != 0)
            action->setIcon(QIcon(ToolbarPixmap(def.picture)));
        const int id = def.id;
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        m_actions.insert(def.id, action);
    }
    RetranslateCommands();
}

void CMainFrame::CreateMenus()
{
    QMenuBar* bar = menuBar();
    for (MenuName name :
         {MenuName::kFile, MenuName::kEdit, MenuName::kProgram, MenuName::kPorts, MenuName::kView, MenuName::kHelp})
        m_menus.insert(name, bar->addMenu(tr(MenuTitle(name))));
    for (const CommandDef& def : CommandTable()) {
        if (def.menu == MenuName::kNone)
            continue;
        QMenu* menu = m_menus.value(def.menu);
        if (def.options & kSeparatorBefore)
            menu->addSeparator();
        menu->addAction(m_actions.value(def.id));
    }

    // The recent files' list stands under a greyed title while it is empty.
    QMenu* file = m_menus.value(MenuName::kFile);
    m_pRecentPlaceholder = new QAction(tr(kRecentPlaceholder), this);
    m_pRecentPlaceholder->setStatusTip(tr(kRecentPrompt));
    m_pRecentPlaceholder->setEnabled(false);
    file->insertAction(m_actions.value(kCmdRecentFile1), m_pRecentPlaceholder);
    connect(file, &QMenu::aboutToShow, this, &CMainFrame::RefreshRecentFiles);

    // The tooltip of each port names the device it stands for on this machine.
    QMenu* ports = m_menus.value(MenuName::kPorts);
    ports->setToolTipsVisible(true);
    connect(ports, &QMenu::aboutToShow, this, &CMainFrame::UpdatePortChecks);
    connect(ports, &QMenu::aboutToShow, this, &CMainFrame::DescribePorts);

    // The channel table's own menu.
    CMSFlexGrid* grid = m_pView->Grid();
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const CommandDef& def : CommandTable())
        if (def.options & kTableMenu)
            grid->addAction(m_actions.value(def.id));

    QMenu* viewMenu = m_menus.value(MenuName::kView);
    viewMenu->addSeparator();
    AddLanguageMenu(viewMenu);
    connect(viewMenu, &QMenu::aboutToShow, this, [this] {
        m_actions.value(kCmdViewToolbar)->setChecked(m_wndToolBar->isVisible());
        m_actions.value(kCmdViewStatusBar)->setChecked(statusBar()->isVisible());
    });
}

void CMainFrame::CreateToolBar()
{
    m_wndToolBar = new QToolBar(tr(kToolBarTitle), this);
    m_wndToolBar->setObjectName(QStringLiteral("toolBar"));
    m_wndToolBar->setIconSize(QSize(18, 18));
    m_wndToolBar->setMovable(true);
    m_wndToolBar->setFloatable(true);
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    std::vector<const CommandDef*> buttons;
    for (const CommandDef& def : CommandTable())
        if (def.button != 0)
            buttons.push_back(&def);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const CommandDef* a, const CommandDef* b) { return a->button < b->button; });
    // A separator between groups (the tens of the places).
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (i > 0 && buttons[i]->button / 10 != buttons[i - 1]->button / 10)
            m_wndToolBar->addSeparator();
        m_wndToolBar->addAction(m_actions.value(buttons[i]->id));
    }
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
}

void CMainFrame::RetranslateCommands()
{
    for (const CommandDef& def : CommandTable()) {
        QAction* action = m_actions.value(def.id);
        if (!action)
            continue;
        if (!(def.options & kOwnText))
            action->setText(ItemText(def));
        action->setStatusTip(def.prompt ? tr(def.prompt) : QString());
        const QString tip = def.tip ? tr(def.tip) : (def.text ? tr(def.text) : QString());
        action->setToolTip(def.tip ? tip : WithoutMnemonic(tip));
    }
    for (auto menu = m_menus.cbegin(); menu != m_menus.cend(); ++menu)
        menu.value()->setTitle(tr(MenuTitle(menu.key())));
    if (m_pRecentPlaceholder) {
        m_pRecentPlaceholder->setText(tr(kRecentPlaceholder));
        m_pRecentPlaceholder->setStatusTip(tr(kRecentPrompt));
    }
    if (m_wndToolBar && m_wndToolBar->windowTitle() != tr(kToolBarTitle)) {
        m_wndToolBar->setWindowTitle(tr(kToolBarTitle));
        // A toolbar's screen-reader name is taken from its title once, when it is first
        // asked for: a new one is made with the new title.
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(m_wndToolBar)));
    }
    // The items whose texts the window sets itself, and the ports' device tips.
    if (m_actions.contains(kCmdEditUndo) && m_pView)
        UpdateUndoItems();
    if (m_pRecentPlaceholder) {
        RefreshRecentFiles();
        DescribePorts();
    }
}

bool CMainFrame::ExecuteCommand(int id)
{
    emit CommandInvoked(id);
    const CommandDef* def = FindCommand(id);
    if (!def || !def->run)
        return false;  // next/previous pane: a single-pane window has nothing to do
    QAction* action = m_actions.value(id);
    // A checked item's key changes its check mark as choosing the item does.
    if (action && action->isCheckable()) {
        if (action->isEnabled() && (!m_pView->IsLinkBusy() || def->runsWhileBusy))
            action->trigger();
        return true;
    }
    RunCommand(id);
    return true;
}

void CMainFrame::RunCommand(int id)
{
    const CommandDef* def = FindCommand(id);
    if (!def || !def->run)
        return;
    // A greyed command stays off for its accelerator too (Ctrl+T while a transfer runs), and
    // so does a command without an item that the busy rule does not keep.
    if (const QAction* action = m_actions.value(id); action && !action->isEnabled())
        return;
    if (m_pView->IsLinkBusy() && !def->runsWhileBusy)
        return;
    def->run(*this);
}

void CMainFrame::ChoosePort(int number)
{
    switch (number) {
        case 1:
            m_pView->OnPortCom1();
            break;
        case 2:
            m_pView->OnPortCom2();
            break;
        case 3:
            m_pView->OnPortCom3();
            break;
        default:
            m_pView->OnPortCom4();
            break;
    }
    RememberPort();
    UpdatePortChecks();
}

void CMainFrame::EnableLinkCommands(bool busy)
{
    // While the radio is busy, the commands the table does not keep are greyed in the menu
    // and on the toolbar (their keys are refused in RunCommand). A command that gets an
    // enabled state of its own must combine it with this rule here.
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
        const UndoItemTexts& texts;
        bool can;
        QString step;
    };
    const Item items[] = {{kCmdEditUndo, kUndoTexts, history->canUndo(), history->undoText()},
                          {kCmdEditRedo, kRedoTexts, history->canRedo(), history->redoText()}};
    for (const Item& item : items) {
        QAction* action = m_actions.value(item.command);
        // A step's name is no mnemonic: a plan named "A&B" shows as it is.
        const QString text =
            item.step.isEmpty()
                ? tr(item.texts.item)
                : tr(item.texts.stepItem).arg(QString(item.step).replace(QLatin1Char('&'), QLatin1String("&&")));
        action->setText(text + QLatin1Char('\t') + KeyText(FindCommand(item.command)->key));
        action->setToolTip(item.step.isEmpty() ? tr(item.texts.tip) : tr(item.texts.stepTip).arg(item.step));
        action->setEnabled(item.can && !m_bLinkBusy);
    }
}
