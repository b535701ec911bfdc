// The window's commands, each defined once. The menus, the toolbar, the keys and which
// commands stay available while the radio is busy are all made from this table.
//
// Adding a command:
//   1. give it a number in CommandIds.h;
//   2. add one row below, in the place its menu item takes (rows of a menu appear in the
//      menu in table order): the item's text with its mnemonic but without the key, the
//      status-bar hint, the key the item shows (and runs), and the handler;
//   3. give its texts their English in translations/mr415dk_en.ts (update_translations).
// A command that must not run while the radio is busy needs nothing more: it is greyed and
// its key refused for as long as an exchange holds the radio. Set runsWhileBusy only for a
// command that neither starts an exchange, changes the document, nor asks the user anything
// (choosing a port only names the port the next exchange opens): an exchange runs inside the window's own event
// handling, so a modal box opened meanwhile holds it still until the box closes, and a radio left waiting gives up.
#include <QAction>
#include <QStatusBar>
#include <QToolBar>

#include "app/CHaldenApp.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "editor/CHaldenView.h"

using namespace mr;

namespace {
constexpr QKeyCombination Ctrl(Qt::Key key)
{
    return Qt::CTRL | key;
}
constexpr QKeyCombination CtrlShift(Qt::Key key)
{
    return Qt::CTRL | Qt::SHIFT | key;
}
}  // namespace

const std::vector<CMainFrame::CommandDef>& CMainFrame::CommandTable()
{
    using M = MenuName;
    using P = ToolbarPicture;
    static const std::vector<CommandDef> table = {
        // ---- File ----
        {.id = kCmdFileNew,
         .menu = M::kFile,
         .text = QT_TR_NOOP("新建(&N)"),
         .prompt = QT_TR_NOOP("建立新文档"),
         .tip = QT_TR_NOOP("新建"),
         .key = Ctrl(Qt::Key_N),
         .button = 11,
         .picture = P::kNew,
         .run = [](CMainFrame& f) { f.m_pApp->OnFileNew(); }},
        // A plan is asked for first; then, like New, unsaved changes are offered for saving.
        {.id = kCmdFileNewFromPlan,
         .menu = M::kFile,
         .text = QT_TR_NOOP("新建自频道方案(&L)"),
         .prompt = QT_TR_NOOP("以一个频道方案的信道和所需频段建立新文档"),
         .run = [](CMainFrame& f) { f.m_pApp->OnFileNewFromPlan(); }},
        {.id = kCmdFileOpen,
         .menu = M::kFile,
         .text = QT_TR_NOOP("打开(&O)..."),
         .prompt = QT_TR_NOOP("打开一个现有文档"),
         .tip = QT_TR_NOOP("打开"),
         .key = Ctrl(Qt::Key_O),
         .button = 12,
         .picture = P::kOpen,
         .run = [](CMainFrame& f) { f.m_pApp->OnFileOpen(); }},
        {.id = kCmdFileSave,
         .menu = M::kFile,
         .text = QT_TR_NOOP("保存(&S)"),
         .prompt = QT_TR_NOOP("保存活动文档"),
         .tip = QT_TR_NOOP("保存"),
         .key = Ctrl(Qt::Key_S),
         .button = 13,
         .picture = P::kSave,
         .run = [](CMainFrame& f) { f.m_pApp->OnFileSave(); }},
        {.id = kCmdFileSaveAs,
         .menu = M::kFile,
         .text = QT_TR_NOOP("另存为(&A)..."),
         .prompt = QT_TR_NOOP("将活动文档以一个新文件名保存"),
         .tip = QT_TR_NOOP("另存为"),
         .run = [](CMainFrame& f) { f.m_pApp->OnFileSaveAs(); }},
        {.id = kCmdImportCsv,
         .menu = M::kFile,
         .text = QT_TR_NOOP("导入 CSV(&I)..."),
         .prompt = QT_TR_NOOP("从 CHIRP CSV 文件导入信道到信道表"),
         .options = kSeparatorBefore,
         .run = [](CMainFrame& f) { f.m_pView->OnImportCsv(); }},
        {.id = kCmdExportCsv,
         .menu = M::kFile,
         .text = QT_TR_NOOP("导出 CSV(&E)..."),
         .prompt = QT_TR_NOOP("将信道表导出为 CHIRP CSV 文件"),
         .run = [](CMainFrame& f) { f.m_pView->OnExportCsv(); }},
        // Plans are CHIRP CSV files: they stand with the channel lists.
        {.id = kCmdApplyPlan,
         .menu = M::kFile,
         .text = QT_TR_NOOP("应用频道方案(&Y)..."),
         .prompt = QT_TR_NOOP("用一个频道方案的信道替换信道表中的信道"),
         .run = [](CMainFrame& f) { f.m_pView->OnApplyChannelPlan(); }},
        {.id = kCmdSaveAsPlan,
         .menu = M::kFile,
         .text = QT_TR_NOOP("另存为频道方案(&H)..."),
         .prompt = QT_TR_NOOP("将信道表保存为自己的频道方案"),
         .run = [](CMainFrame& f) { f.m_pView->OnSaveAsChannelPlan(); }},
        {.id = kCmdFilePrint,
         .menu = M::kFile,
         .text = QT_TR_NOOP("打印(&P)..."),
         .prompt = QT_TR_NOOP("打印活动文档"),
         .tip = QT_TR_NOOP("打印"),
         .key = Ctrl(Qt::Key_P),
         .options = kSeparatorBefore,
         .button = 51,
         .picture = P::kPrint,
         .run = [](CMainFrame& f) { f.m_pView->OnFilePrint(f.m_pApp->Printer()); }},
        {.id = kCmdFilePrintPreview,
         .menu = M::kFile,
         .text = QT_TR_NOOP("打印预览(&V)"),
         .prompt = QT_TR_NOOP("显示整页"),
         .tip = QT_TR_NOOP("打印预览"),
         .run =
             [](CMainFrame& f) {
                 f.m_pView->OnFilePrintPreview(f.m_pApp->Printer(), [&f] { return f.ConfirmExit(); });
             }},
        {.id = kCmdFilePrintSetup,
         .menu = M::kFile,
         .text = QT_TR_NOOP("打印设置(&R)..."),
         .prompt = QT_TR_NOOP("改变打印机及打印选项"),
         .tip = QT_TR_NOOP("打印设置"),
         .run = [](CMainFrame& f) { f.m_pApp->OnFilePrintSetup(); }},
        {.id = kCmdFileExportPdf,
         .menu = M::kFile,
         .text = QT_TR_NOOP("导出 PDF(&D)..."),
         .prompt = QT_TR_NOOP("将整机设置报告保存为 PDF 文件"),
         .tip = QT_TR_NOOP("导出 PDF"),
         .run = [](CMainFrame& f) { f.m_pView->OnFileExportPdf(f.m_pApp->Printer()); }},
        // The recent files: their texts are the files' names (RefreshRecentFiles).
        {.id = kCmdRecentFile1,
         .menu = M::kFile,
         .prompt = QT_TR_NOOP("打开该文档"),
         .options = kSeparatorBefore | kOwnText,
         .run = [](CMainFrame& f) { f.m_pApp->OnOpenRecentFirst(); }},
        {.id = kCmdRecentFile1 + 1,
         .menu = M::kFile,
         .prompt = QT_TR_NOOP("Open this document"),
         .options = kOwnText,
         .run = [](CMainFrame& f) { f.m_pApp->OnOpenRecentFile(1); }},
        {.id = kCmdRecentFile1 + 2,
         .menu = M::kFile,
         .prompt = QT_TR_NOOP("Open this document"),
         .options = kOwnText,
         .run = [](CMainFrame& f) { f.m_pApp->OnOpenRecentFile(2); }},
        {.id = kCmdRecentFile1 + 3,
         .menu = M::kFile,
         .prompt = QT_TR_NOOP("Open this document"),
         .options = kOwnText,
         .run = [](CMainFrame& f) { f.m_pApp->OnOpenRecentFile(3); }},
        // Closing ends an exchange first and then takes the normal way out.
        {.id = kCmdAppExit,
         .menu = M::kFile,
         .text = QT_TR_NOOP("退出(&X)"),
         .prompt = QT_TR_NOOP("退出应用程序；提示保存文档"),
         .tip = QT_TR_NOOP("退出"),
         .runsWhileBusy = true,
         .options = kSeparatorBefore,
         .run = [](CMainFrame& f) { f.close(); }},

        // ---- Edit ----
        // Their texts name the step they take back or make again (UpdateUndoItems).
        {.id = kCmdEditUndo,
         .menu = M::kEdit,
         .text = QT_TR_NOOP("撤销"),
         .prompt = QT_TR_NOOP("撤销上一步更改"),
         .key = Ctrl(Qt::Key_Z),
         .options = kOwnText,
         .button = 21,
         .picture = P::kUndo,
         .run = [](CMainFrame& f) { f.m_pView->OnUndo(); }},
        {.id = kCmdEditRedo,
         .menu = M::kEdit,
         .text = QT_TR_NOOP("重做"),
         .prompt = QT_TR_NOOP("重做撤销的更改"),
         .key = Ctrl(Qt::Key_Y),
         .otherKey = CtrlShift(Qt::Key_Z),
         .options = kOwnText,
         .button = 22,
         .picture = P::kRedo,
         .run = [](CMainFrame& f) { f.m_pView->OnRedo(); }},
        // Whole channels, or the text of the field being typed; the keys work everywhere in
        // the window, so a field's own copy and paste go through here too.
        {.id = kCmdEditCut,
         .menu = M::kEdit,
         .text = QT_TR_NOOP("剪切(&T)"),
         .prompt = QT_TR_NOOP("将选中的信道复制到剪贴板，然后清空它们"),
         .key = Ctrl(Qt::Key_X),
         .options = kSeparatorBefore | kTableMenu,
         .run = [](CMainFrame& f) { f.m_pView->OnCut(); }},
        {.id = kCmdEditCopy,
         .menu = M::kEdit,
         .text = QT_TR_NOOP("复制(&C)"),
         .prompt = QT_TR_NOOP("将选中的信道复制到剪贴板（表格文本与 CHIRP CSV）"),
         .key = Ctrl(Qt::Key_C),
         .options = kTableMenu,
         .run = [](CMainFrame& f) { f.m_pView->OnCopy(); }},
        {.id = kCmdEditPaste,
         .menu = M::kEdit,
         .text = QT_TR_NOOP("粘贴(&P)"),
         .prompt = QT_TR_NOOP("从当前行起粘贴剪贴板中的信道，或将一个值粘贴到当前格"),
         .key = Ctrl(Qt::Key_V),
         .options = kTableMenu,
         .run = [](CMainFrame& f) { f.m_pView->OnPaste(); }},
        // Whole channels: their keys belong to the table (a field keeps Ctrl+A and Del), and
        // the items are in the table's own menu too.
        {.id = kCmdSelectAllChannels,
         .menu = M::kEdit,
         .text = QT_TR_NOOP("全选信道(&A)"),
         .prompt = QT_TR_NOOP("选中全部 16 个信道"),
         .key = Ctrl(Qt::Key_A),
         .options = kSeparatorBefore | kTableKey | kTableMenu,
         .run = [](CMainFrame& f) { f.m_pView->OnSelectAllChannels(); }},
        {.id = kCmdMoveChannelsUp,
         .menu = M::kEdit,
         .text = QT_TR_NOOP("上移信道(&M)"),
         .prompt = QT_TR_NOOP("将选中的信道上移一位"),
         .key = QKeyCombination(Qt::ALT, Qt::Key_Up),
         .options = kTableKey | kTableMenu,
         .run = [](CMainFrame& f) { f.m_pView->OnMoveChannelsUp(); }},
        {.id = kCmdMoveChannelsDown,
         .menu = M::kEdit,
         .text = QT_TR_NOOP("下移信道(&W)"),
         .prompt = QT_TR_NOOP("将选中的信道下移一位"),
         .key = QKeyCombination(Qt::ALT, Qt::Key_Down),
         .options = kTableKey | kTableMenu,
         .run = [](CMainFrame& f) { f.m_pView->OnMoveChannelsDown(); }},
        {.id = kCmdInsertChannel,
         .menu = M::kEdit,
         .text = QT_TR_NOOP("插入信道(&I)"),
         .prompt = QT_TR_NOOP("在当前行插入一个空信道，其后的信道下移"),
         .key = QKeyCombination(Qt::Key_Insert),
         .options = kTableKey | kTableMenu,
         .run = [](CMainFrame& f) { f.m_pView->OnInsertChannel(); }},
        {.id = kCmdDeleteChannels,
         .menu = M::kEdit,
         .text = QT_TR_NOOP("删除信道(&L)"),
         .prompt = QT_TR_NOOP("删除选中的信道，其后的信道上移"),
         .key = Ctrl(Qt::Key_Delete),
         .options = kTableKey | kTableMenu,
         .run = [](CMainFrame& f) { f.m_pView->OnDeleteChannels(); }},
        {.id = kCmdClearChannels,
         .menu = M::kEdit,
         .text = QT_TR_NOOP("清除信道(&E)"),
         .prompt = QT_TR_NOOP("清空选中的信道"),
         .key = QKeyCombination(Qt::Key_Delete),
         .options = kTableKey | kTableMenu,
         .run = [](CMainFrame& f) { f.m_pView->OnClearChannels(); }},
        {.id = kCmdSortChannels,
         .menu = M::kEdit,
         .text = QT_TR_NOOP("按接收频率排序(&S)"),
         .prompt = QT_TR_NOOP("按接收频率从低到高排列信道，空信道排在最后"),
         .options = kTableMenu,
         .run = [](CMainFrame& f) { f.m_pView->OnSortChannels(); }},
        {.id = kCmdEditChannel,
         .menu = M::kEdit,
         .text = QT_TR_NOOP("编辑信道(&H)"),
         .prompt = QT_TR_NOOP("编辑信道数据 "),
         .tip = QT_TR_NOOP("编辑"),
         .key = Ctrl(Qt::Key_G),
         .options = kSeparatorBefore,
         .button = 41,
         .picture = P::kEdit,
         .run = [](CMainFrame& f) { f.m_pView->OnEditChannel(); }},
        {.id = kCmdSideKey,
         .menu = M::kEdit,
         .text = QT_TR_NOOP("侧键功能(&K)"),
         .prompt = QT_TR_NOOP("设置侧键功能"),
         .key = Ctrl(Qt::Key_K),
         .run = [](CMainFrame& f) { f.OnSideKeys(); }},
        {.id = kCmdOptionalFunctions,
         .menu = M::kEdit,
         .text = QT_TR_NOOP("可选功能(&O)"),
         .prompt = QT_TR_NOOP("设置整机参数功能"),
         .key = CtrlShift(Qt::Key_O),
         .options = kSeparatorBefore,
         .run = [](CMainFrame& f) { f.OnOptionalFunctions(); }},
        {.id = kCmdDtmf,
         .menu = M::kEdit,
         .text = QT_TR_NOOP("&DTMF "),
         .key = CtrlShift(Qt::Key_D),
         .run = [](CMainFrame& f) { f.OnDtmf(); }},

        // ---- Programming ----
        // A read replaces the document: unsaved changes are offered for saving first.
        {.id = kCmdRead,
         .menu = M::kProgram,
         .text = QT_TR_NOOP("读频(&U)"),
         .prompt = QT_TR_NOOP("读取对讲机频率"),
         .tip = QT_TR_NOOP("读频"),
         .key = Ctrl(Qt::Key_R),
         .button = 31,
         .picture = P::kRead,
         .run =
             [](CMainFrame& f) {
                 if (f.m_pApp->SaveModified())
                     f.m_pView->OnRead();
             }},
        {.id = kCmdWrite,
         .menu = M::kProgram,
         .text = QT_TR_NOOP("写频(&W)"),
         .prompt = QT_TR_NOOP("写频率数据至对讲机"),
         .tip = QT_TR_NOOP("写频"),
         .key = Ctrl(Qt::Key_W),
         .options = kSeparatorBefore,
         .button = 32,
         .picture = P::kWrite,
         .run = [](CMainFrame& f) { f.m_pView->OnWrite(); }},
        // Remembered options: they apply to the next write.
        {.id = kCmdVerifyAfterWrite,
         .menu = M::kProgram,
         .text = QT_TR_NOOP("写频后校验(&V)"),
         .prompt = QT_TR_NOOP("写频后读回对讲机数据并与写入的数据比较"),
         .runsWhileBusy = true,
         .options = kCheckable,
         .run = [](CMainFrame& f) { f.OnRememberedOption(kCmdVerifyAfterWrite); }},
        {.id = kCmdBackupBeforeWrite,
         .menu = M::kProgram,
         .text = QT_TR_NOOP("写频前备份(&B)"),
         .prompt = QT_TR_NOOP("写频前先读取对讲机数据并保存到备份文件夹"),
         .runsWhileBusy = true,
         .options = kCheckable,
         .run = [](CMainFrame& f) { f.OnRememberedOption(kCmdBackupBeforeWrite); }},
        {.id = kCmdPreviewBeforeWrite,
         .menu = M::kProgram,
         .text = QT_TR_NOOP("写频前预览(&P)"),
         .prompt = QT_TR_NOOP("写频前先读取对讲机，列出将改变的内容，确认后才写入"),
         .runsWhileBusy = true,
         .options = kCheckable,
         .run = [](CMainFrame& f) { f.OnRememberedOption(kCmdPreviewBeforeWrite); }},
        {.id = kCmdOpenBackups,
         .menu = M::kProgram,
         .text = QT_TR_NOOP("打开备份文件夹(&F)..."),
         .prompt = QT_TR_NOOP("打开保存写频前备份的文件夹"),
         .run = [](CMainFrame& f) { f.OnOpenBackups(); }},
        {.id = kCmdRestoreBackup,
         .menu = M::kProgram,
         .text = QT_TR_NOOP("从备份恢复(&T)..."),
         .prompt = QT_TR_NOOP("选择一个备份，写回对讲机并校验"),
         .run = [](CMainFrame& f) { f.m_pView->OnRestoreBackup(); }},
        {.id = kCmdCompareWithRadio,
         .menu = M::kProgram,
         .text = QT_TR_NOOP("与对讲机比较(&C)..."),
         .prompt = QT_TR_NOOP("读取对讲机，列出它与文档的不同之处，不写入任何数据"),
         .run = [](CMainFrame& f) { f.m_pView->OnCompareWithRadio(); }},
        {.id = kCmdStation,
         .menu = M::kProgram,
         .text = QT_TR_NOOP("批量写频(&S)..."),
         .prompt = QT_TR_NOOP("把同一配置写入多台对讲机，每台可有自己的 ANI"),
         .run = [](CMainFrame& f) { f.OnStation(); }},
        {.id = kCmdHighPowerTuning,
         .menu = M::kProgram,
         .text = QT_TR_NOOP("高功率调试(&H)"),
         .options = kSeparatorBefore,
         .run = [](CMainFrame& f) { f.m_pView->OnHighPowerTune(); }},
        {.id = kCmdLowPowerTuning,
         .menu = M::kProgram,
         .text = QT_TR_NOOP("低功率调试(&L)"),
         .run = [](CMainFrame& f) { f.m_pView->OnLowPowerTune(); }},
        // On the toolbar only.
        {.id = kCmdOnlineTuning,
         .menu = M::kNone,
         .text = QT_TR_NOOP("在线调试"),
         .prompt = QT_TR_NOOP("实时修改对讲机发射功率，静燥等级，电池低压报警"),
         .tip = QT_TR_NOOP("在线调试"),
         .key = Ctrl(Qt::Key_T),
         .button = 33,
         .picture = P::kOnlineTuning,
         .run = [](CMainFrame& f) { f.m_pView->OnOnlineTuning(); }},

        // ---- Port ----
        {.id = kCmdPortCom1,
         .menu = M::kPorts,
         .text = QT_TR_NOOP("COM1(&P)"),
         .prompt = QT_TR_NOOP("选择串口1"),
         .runsWhileBusy = true,
         // Ctrl+C copies, as everywhere else; the port is picked from the menu.
         .run = [](CMainFrame& f) { f.ChoosePort(1); }},
        {.id = kCmdPortCom2,
         .menu = M::kPorts,
         .text = QT_TR_NOOP("COM2(&Q)"),
         .prompt = QT_TR_NOOP("选择串口2"),
         .key = Ctrl(Qt::Key_D),
         .runsWhileBusy = true,
         .run = [](CMainFrame& f) { f.ChoosePort(2); }},
        {.id = kCmdPortCom3,
         .menu = M::kPorts,
         .text = QT_TR_NOOP("COM3(&S)"),
         .prompt = QT_TR_NOOP("选择串口3"),
         .key = Ctrl(Qt::Key_E),
         .runsWhileBusy = true,
         .run = [](CMainFrame& f) { f.ChoosePort(3); }},
        {.id = kCmdPortCom4,
         .menu = M::kPorts,
         .text = QT_TR_NOOP("COM4(&T)"),
         .prompt = QT_TR_NOOP("选择串口4"),
         .key = Ctrl(Qt::Key_F),
         .runsWhileBusy = true,
         .run = [](CMainFrame& f) { f.ChoosePort(4); }},

        // ---- View: windows and bars that ask nothing ----
        {.id = kCmdViewToolbar,
         .menu = M::kView,
         .text = QT_TR_NOOP("工具栏(&T)"),
         .prompt = QT_TR_NOOP("显示或隐藏工具栏"),
         .runsWhileBusy = true,
         .options = kCheckable,
         .run = [](CMainFrame& f) { f.m_wndToolBar->setVisible(!f.m_wndToolBar->isVisible()); }},
        {.id = kCmdViewStatusBar,
         .menu = M::kView,
         .text = QT_TR_NOOP("状态栏(&S)"),
         .prompt = QT_TR_NOOP("显示或隐藏状态栏"),
         .runsWhileBusy = true,
         .options = kCheckable,
         .run = [](CMainFrame& f) { f.statusBar()->setVisible(!f.statusBar()->isVisible()); }},

        // ---- Help ----
        {.id = kCmdHelpFinder,
         .menu = M::kHelp,
         .text = QT_TR_NOOP("帮助主题(&H)"),
         .prompt = QT_TR_NOOP("列出帮助主题"),
         .runsWhileBusy = true,
         .run = [](CMainFrame& f) { f.OnHelpTopics(); }},
        {.id = kCmdAppAbout,
         .menu = M::kHelp,
         .text = QT_TR_NOOP("关于 本软件(&A)..."),
         .prompt = QT_TR_NOOP("Displ显示程序信息，版本号和版权"),
         .tip = QT_TR_NOOP("关于"),
         .options = kSeparatorBefore,
         .button = 53,
         .picture = P::kAbout,
         .run = [](CMainFrame& f) { f.m_pApp->OnAbout(); }},
        // On the toolbar only.
        {.id = kCmdHelpContents,
         .menu = M::kNone,
         .text = QT_TR_NOOP("帮助"),
         .prompt = QT_TR_NOOP("Display help for clicked on buttons, menus and windows"),
         .tip = QT_TR_NOOP("帮助"),
         .key = QKeyCombination(Qt::SHIFT, Qt::Key_F1),
         .runsWhileBusy = true,
         .button = 52,
         .picture = P::kHelp,
         .run = [](CMainFrame& f) { f.OnHelpContents(); }},
        // Keys only.
        {.id = kCmdHelp,
         .menu = M::kNone,
         .key = QKeyCombination(Qt::Key_F1),
         .runsWhileBusy = true,
         .run = [](CMainFrame& f) { f.OnHelpContents(); }},
        // Next and previous pane: a window of a single pane has nothing to do.
        {.id = kCmdNextPane, .menu = M::kNone, .key = QKeyCombination(Qt::Key_F6), .runsWhileBusy = true},
        {.id = kCmdPrevPane, .menu = M::kNone, .key = QKeyCombination(Qt::SHIFT, Qt::Key_F6), .runsWhileBusy = true},
    };
    return table;
}

const char* CMainFrame::MenuTitle(MenuName menu)
{
    switch (menu) {
        case MenuName::kFile:
            return QT_TR_NOOP("文件(&F)");
        case MenuName::kEdit:
            return QT_TR_NOOP("编辑(&D)");
        case MenuName::kProgram:
            return QT_TR_NOOP("编程(&E)");
        case MenuName::kPorts:
            return QT_TR_NOOP("端口设置(&P)");
        case MenuName::kView:
            return QT_TR_NOOP("查看(&V)");
        case MenuName::kHelp:
            return QT_TR_NOOP("帮助(&H)");
        case MenuName::kNone:
            break;
    }
    return "";
}
