#pragma once
// The main window: menu, accelerators, toolbar, status bar and the form. Every command of
// the menu, the toolbar and the keyboard goes through ExecuteCommand by its number.
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <functional>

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
    // The accelerator table: key and the command it runs.
    struct Accelerator {
        QKeyCombination key;
        int command;
    };
    static const QList<Accelerator>& Accelerators();

    CMainFrame(CHaldenApp* app, CHaldenDoc* document);
    ~CMainFrame() override;

    CHaldenView* GetActiveView() const { return m_pView; }
    // The menu or toolbar item of a command; nullptr for commands that have none.
    QAction* Command(int id) const { return m_actions.value(id); }
    // Runs a command as its menu item, button or key would. False when it has no handler.
    bool ExecuteCommand(int id);
    // Every command of the window: those with an item and those reached by a key only.
    QList<int> Commands() const { return m_handlers.keys(); }

    QToolBar* ToolBar() const { return m_wndToolBar; }
    // Text of the status bar's message pane as the user sees it now.
    QString MessageText() const;
    void SetMessageText(const QString& text);
    // Texts of the key indicator panes (empty while the key is off).
    QStringList IndicatorTexts() const;

    void RefreshRecentFiles();
    void UpdatePortChecks();
    void DescribePorts();
    void EnableLinkCommands(bool busy);
    // Undo and redo: their texts name the step, greyed with nothing to do or a busy radio.
    void UpdateUndoItems();
    // The form's size is known: shrink the window to fit it, never grow it.
    void ShrinkToFitForm();

    // The settings dialogs on the active document: modal, greyed while the radio is busy.
    void OnOptionalFunctions();
    void OnSideKeys();
    void OnDtmf();

    // The exit question: true for "是".
    bool ConfirmExit();

    CHelpWindow* HelpWindow() const;
    void OnHelpTopics();
    void OnHelpContents();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QAction* AddCommand(int id, const QString& text, const QString& prompt, const QString& tip = QString());
    void CreateMenus();
    // The remembered options of the programming menu (CMainFrameOptions.cpp).
    QAction* AddVerifyAfterWriteItem();
    QAction* AddBackupBeforeWriteItem();
    QAction* AddPreviewBeforeWriteItem();
    QAction* AddOpenBackupsItem();
    // The programming station (CMainFrameStation.cpp).
    QAction* AddStationItem();
    // The interface language (CMainFrameLanguage.cpp).
    void AddLanguageMenu(QMenu* parent);
    void ChooseLanguage(mr::Language language);
    void CreateToolBar();
    void CreateStatusBar();
    void RegisterHandlers();
    void UpdateIndicators();
    void ClampAndCentre();
    template <class Dialog>
    void RunSettingsDialog(const QString& step);

    CHaldenApp* m_pApp;
    CHaldenView* m_pView;
    QScrollArea* m_pFormArea = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    QLabel* m_pIdleText = nullptr;
    QLabel* m_pIndicators[3] = {nullptr, nullptr, nullptr};
    QMenu* m_pFileMenu = nullptr;
    QAction* m_pRecentPlaceholder = nullptr;
    QMap<int, QAction*> m_actions;
    QMap<int, std::function<void()>> m_handlers;
    QPointer<CHelpWindow> m_pHelpWindow;
    QPointer<CStationDlg> m_pStation;
    bool m_bLinkBusy = false;
};
