#pragma once
// The main window: menu, accelerators, toolbar, status bar and the form. Every command of
// the menu, the toolbar and the keyboard goes through ExecuteCommand by its number; all of
// them are defined once, in the command table (CMainFrameCommands.cpp).
#include <QKeyCombination>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <vector>

#include "app/Icons.h"
#include "model/LanguageChoice.h"

class CHaldenApp;
class CHaldenDoc;
class CHaldenView;
class CHelpWindow;
class CStationDlg;
class QLabel;
class QMenu;
class QScrollArea;
class QToolBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The menu a command's item stands in.
    enum class MenuName { kNone, kFile, kEdit, kProgram, kPorts, kView, kHelp };
    enum CommandOption : unsigned {
        kSeparatorBefore = 1,  // a separator above the item
        kCheckable = 2,        // the item carries a check mark
        kOwnText = 4,          // the window sets the item's text itself (recent files, undo)
        kTableKey = 8,         // the key runs it only while the channel table has the keyboard
        kTableMenu = 16,       // also in the channel table's own (right-click) menu
    };
    // One command of the window. Texts are source texts, translated when shown.
    struct CommandDef {
        int id;
        MenuName menu = MenuName::kNone;  // kNone: on the toolbar or a key only
        const char* text = nullptr;       // the item, mnemonic included, without the key
        const char* prompt = nullptr;     // the status-bar hint
        const char* tip = nullptr;        // the toolbar tip; by default the text without mnemonic
        QKeyCombination key{};            // runs the command and is shown in its item
        QKeyCombination otherKey{};       // runs it too, not shown
        bool runsWhileBusy = false;       // stays available while an exchange holds the radio
        unsigned options = 0;             // CommandOption
        int button = 0;                   // place on the toolbar (tens: group); 0 for none
        mr::ToolbarPicture picture = mr::ToolbarPicture::kNew;
        void (*run)(CMainFrame&) = nullptr;  // nullptr: nothing to do
    };
    static const std::vector<CommandDef>& CommandTable();
    static const CommandDef* FindCommand(int id);
    // Whether the command stays available while the radio is busy.
    static bool RunsWhileRadioBusy(int id);

    // The accelerator table, made from the command table: key and the command it runs.
    struct Accelerator {
        QKeyCombination key;
        int command;
    };
    static const QList<Accelerator>& Accelerators();
    // The command a key runs; 0 for none.
    static int CommandForKey(QKeyCombination key);

    CMainFrame(CHaldenApp* app, CHaldenDoc* document);
    ~CMainFrame() override;

    CHaldenView* GetActiveView() const { return m_pView; }
    // The menu or toolbar item of a command; nullptr for commands that have none.
    QAction* Command(int id) const { return m_actions.value(id); }
    // Runs a command as its menu item, button or key would. False when it has no handler.
    bool ExecuteCommand(int id);
    // Every command of the window that has something to do: those with an item and those
    // reached by a key only.
    QList<int> Commands() const;

    QToolBar* ToolBar() const { return m_wndToolBar; }
    // Text of the status bar's message pane as the user sees it now.
    QString MessageText() const;
    void SetMessageText(const QString& text);
    // A command's status-bar hint (or the idle text): shown, never announced.
    bool IsCommandHint(const QString& text) const;
    // Texts of the key indicator panes (empty while the key is off).
    QStringList IndicatorTexts() const;
    // The result pane: how the last transfer, plan or dump ended (full text).
    QString ResultText() const;
    void SetResultText(const QString& text);
    // The document pane: the document's name, "*" after it while it has unsaved changes.
    QString DocumentPaneText() const;

    void RefreshRecentFiles();
    void UpdatePortChecks();
    void DescribePorts();
    void EnableLinkCommands(bool busy);
    // Undo and redo: their texts name the step, greyed with nothing to do or a busy radio.
    void UpdateUndoItems();
    // The window's size that shows the whole form.
    QSize SizeForForm();
    // The form's size is known: shrink the window to fit it, never grow it.
    void ShrinkToFitForm();
    // The form was laid out for another language: the window takes the form's new size, as far
    // as the screen allows, so that no title or list is cut off behind a scroll bar.
    void FitToRetranslatedForm();

    // The settings dialogs on the active document: modal, greyed while the radio is busy.
    void OnOptionalFunctions();
    void OnSideKeys();
    void OnDtmf();

    // The programming station window (CMainFrameStation.cpp).
    void OnStation();
    // The folder of the backups, in the desktop's file manager (CMainFrameOptions.cpp).
    void OnOpenBackups();

    // The exit question: true for "是".
    bool ConfirmExit();

    CHelpWindow* HelpWindow() const;
    void OnHelpTopics();
    void OnHelpContents();

signals:
    // A command was asked for (by its item, button or key), whether or not it may run now.
    void CommandInvoked(int id);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static const char* MenuTitle(MenuName menu);
    // The item's text as shown: the translated text, then the key.
    static QString ItemText(const CommandDef& def);
    void CreateActions();
    void CreateMenus();
    // Texts of the items, buttons and menus in the current language.
    void RetranslateCommands();
    // Runs a command's handler unless it is greyed or the radio's being busy forbids it.
    void RunCommand(int id);
    void ChoosePort(int number);
    // The remembered options of the programming menu (CMainFrameOptions.cpp): set from the
    // settings at start, and applied and stored when the user changes one.
    void LoadRememberedOptions();
    void OnRememberedOption(int id);
    // The port chosen last time, and remembering a new choice (CMainFrameOptions.cpp).
    void RestoreRememberedPort();
    void RememberPort();
    // The interface language (CMainFrameLanguage.cpp).
    void AddLanguageMenu(QMenu* parent);
    void ChooseLanguage(mr::Language language);
    void CreateToolBar();
    void CreateStatusBar();
    void RegisterHandlers();
    void UpdateIndicators();
    void ClampAndCentre();
    template <class Dialog>
    void RunSettingsDialog(const char* step);

    CHaldenApp* m_pApp;
    CHaldenView* m_pView;
    QScrollArea* m_pFormArea = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    QLabel* m_pIdleText = nullptr;
    QLabel* m_pResultPane = nullptr;
    QString m_strResult;
    QLabel* m_pDocumentPane = nullptr;
    void UpdateDocumentPane();
    QLabel* m_pIndicators[3] = {nullptr, nullptr, nullptr};
    QMap<MenuName, QMenu*> m_menus;
    QAction* m_pRecentPlaceholder = nullptr;
    QMap<int, QAction*> m_actions;
    QPointer<CHelpWindow> m_pHelpWindow;
    QPointer<CStationDlg> m_pStation;
    bool m_bLinkBusy = false;
};
