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
#include "app/CommandIds.h"
#include "app/Icons.h"
#include "app/LockKeys.h"
#include "desktop/AccessibleNames.h"
#include "desktop/MessageBoxes.h"
#include "dialogs/CDtmfDlg.h"
#include "dialogs/COptionalFunctionsDlg.h"
#include "dialogs/CSideKeyDlg.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"

using namespace mr;

namespace {
constexpr const char* kCaption = QT_TRANSLATE_NOOP("CMainFrame", "MR-415DK 中文写频软件");
constexpr const char* kIdleText = QT_TRANSLATE_NOOP("CMainFrame", "For Help，Please Press F1");
constexpr const char* kStatusBarName = QT_TRANSLATE_NOOP("CMainFrame", "状态栏");
constexpr int kRequestedWidth = 800;
constexpr int kRequestedHeight = 1100;
constexpr int kIndicatorPollMs = 250;
constexpr int kResultPaneWidth = 250;
constexpr int kDocumentPaneWidth = 200;
}  // namespace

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
    // The form's fields are the Tab stops; the area scrolls to the one that takes the focus.
    m_pFormArea->setFocusPolicy(Qt::NoFocus);
    m_pFormArea->setWidget(m_pView);
    setCentralWidget(m_pFormArea);
    connect(m_pView, &CHaldenView::StatusHint, this, &CMainFrame::SetMessageText);
    connect(m_pView, &CHaldenView::ResultMessage, this, &CMainFrame::SetResultText);
    connect(m_pView, &CHaldenView::FormLaidOut, this, &CMainFrame::ShrinkToFitForm);
    connect(m_pView, &CHaldenView::FormRetranslated, this, &CMainFrame::FitToRetranslatedForm);
    connect(m_pView, &CHaldenView::LinkBusyChanged, this, &CMainFrame::EnableLinkCommands);
    // Queued: the exchange that ended unwinds before the window asks its exit question.
    connect(m_pView, &CHaldenView::ReadyToClose, this, &QWidget::close, Qt::QueuedConnection);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    LoadRememberedOptions();
    const QUndoStack* history = document->UndoStack();
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(history, signal, this, &CMainFrame::UpdateUndoItems);
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(history, signal, this, &CMainFrame::UpdateUndoItems);
    connect(document, &CHaldenDoc::StepsRenamed, this, &CMainFrame::UpdateUndoItems);
    connect(document, &CHaldenDoc::TitleOrModifiedChanged, this, &CMainFrame::UpdateDocumentPane);
    UpdateDocumentPane();
    UpdateUndoItems();
    RefreshRecentFiles();
    RestoreRememberedPort();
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
    // From here on the window's own members are gone while its widgets are still being torn
    // down; a field losing the focus then still records its edit in the document's history,
    // and neither that history nor the form may reach this window any more.
    if (const CHaldenDoc* document = m_pView->GetDocument())
        disconnect(document->UndoStack(), nullptr, this, nullptr);
    disconnect(m_pView, nullptr, this, nullptr);
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    m_pIdleText = new QLabel(tr(kIdleText), bar);
    bar->addWidget(m_pIdleText, 1);
    // Kept while the hints change with the pointer; elided to a width that leaves the form's
    // width alone, the whole text as its tip.
    m_pResultPane = new QLabel(bar);
    m_pResultPane->setObjectName(QStringLiteral("resultPane"));
    m_pResultPane->setAccessibleName(tr("结果"));
    m_pResultPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pResultPane->setMaximumWidth(kResultPaneWidth);
    bar->addPermanentWidget(m_pResultPane);
    m_pDocumentPane = new QLabel(bar);
    m_pDocumentPane->setObjectName(QStringLiteral("documentPane"));
    m_pDocumentPane->setAccessibleName(tr("文档"));
    m_pDocumentPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pDocumentPane->setMaximumWidth(kDocumentPaneWidth);
    bar->addPermanentWidget(m_pDocumentPane);
    // What the window reports there (a transfer done, a file saved) reaches a screen reader
    // as it is shown; a menu item's hint is read with the item already.
    bar->setAccessibleName(tr(kStatusBarName));
    connect(bar, &QStatusBar::messageChanged, this, [this](const QString& text) {
        if (!IsCommandHint(text))
            mr::Announce(statusBar(), text);
    });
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

QString CMainFrame::ResultText() const
{
    return m_strResult;
}

void CMainFrame::SetResultText(const QString& text)
{
    m_strResult = text;
    m_pResultPane->setText(m_pResultPane->fontMetrics().elidedText(text, Qt::ElideRight, kResultPaneWidth));
    m_pResultPane->setToolTip(text);
    // A result reaches a screen reader as it comes, whatever has the focus.
    if (text.isEmpty())
        m_pResultPane->setAccessibleDescription(text);
    else
        mr::Announce(m_pResultPane, text);
}

QString CMainFrame::DocumentPaneText() const
{
    return m_pDocumentPane->text();
}

void CMainFrame::UpdateDocumentPane()
{
    const CHaldenDoc* document = m_pView->GetDocument();
    if (!document || !m_pDocumentPane)
        return;
    const QString name = document->GetTitle().isEmpty() ? QStringLiteral("Write Data") : document->GetTitle();
    const QString shown =
        document->IsModified() ? tr("%1 *", "the document's name, changed since it was saved").arg(name) : name;
    m_pDocumentPane->setText(m_pDocumentPane->fontMetrics().elidedText(shown, Qt::ElideMiddle, kDocumentPaneWidth));
    const QString path = document->GetPathName();
    m_pDocumentPane->setToolTip(document->IsModified() ? tr("%1（有未保存的修改）").arg(path.isEmpty() ? name : path)
                                                       : (path.isEmpty() ? name : path));
}

QString CMainFrame::MessageText() const
{
    const QString message = statusBar()->currentMessage();
    return message.isEmpty() ? m_pIdleText->text() : message;
}

bool CMainFrame::IsCommandHint(const QString& text) const
{
    if (text.isEmpty() || text == m_pIdleText->text())
        return true;
    for (const QAction* action : findChildren<QAction*>())
        if (action->statusTip() == text)
            return true;
    return false;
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

void CMainFrame::DescribePorts()
{
    const int ids[] = {kCmdPortCom1, kCmdPortCom2, kCmdPortCom3, kCmdPortCom4};
    std::array<QAction*, 4> items{};
    std::array<QString, 4> labels;
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = m_actions.value(ids[i]);
        labels[i] = ItemText(*FindCommand(ids[i]));
    }
    m_pView->DescribePortItems(items, labels);
}

QSize CMainFrame::SizeForForm()
{
    if (QLayout* frameLayout = layout())
        frameLayout->activate();
    // Menu, toolbar, status bar and the scroll area's frame around the whole form.
    const int border = 2 * m_pFormArea->frameWidth();
    return size() - m_pFormArea->size() + QSize(border, border) + m_pView->minimumSize();
}

void CMainFrame::ShrinkToFitForm()
{
    const QSize needed = SizeForForm();
    resize(std::min(width(), needed.width()), std::min(height(), needed.height()));
}

void CMainFrame::FitToRetranslatedForm()
{
    if (isMaximized() || isFullScreen())
        return;
    QSize needed = SizeForForm();
    if (const QScreen* display = screen()) {
        const QSize room = display->availableGeometry().size() - (frameGeometry().size() - size());
        needed = needed.boundedTo(room);
    }
    resize(needed);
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

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !m_pIdleText)
        return;
    setWindowTitle(tr(kCaption));
    m_pFormArea->setAccessibleName(tr("整机设置与信道表"));
    m_pIdleText->setText(tr(kIdleText));
    m_pResultPane->setAccessibleName(tr("结果"));
    m_pDocumentPane->setAccessibleName(tr("文档"));
    // A result told in the language before would stand among the new words.
    SetResultText(QString());
    UpdateDocumentPane();
    statusBar()->setAccessibleName(tr(kStatusBarName));
    RetranslateCommands();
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
    const int command = CommandForKey(pressed);
    // A table's key elsewhere (Del in a field, Alt+Down on a list) is the control's own.
    const bool inTable = widget == m_pView->Grid() || widget == m_pView->Grid()->viewport();
    if (command == 0 || ((FindCommand(command)->options & kTableKey) && !inTable))
        return QMainWindow::eventFilter(watched, event);
    // The accelerator table comes before the focused control, so every command keeps its
    // key wherever the focus is: Ctrl+D in a field selects COM2. Copy, cut and paste hand a
    // field's text to the field themselves.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    ExecuteCommand(command);
    return true;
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
void CMainFrame::RunSettingsDialog(const char* step)
{
    // The image a transfer is filling or sending is not to be changed under it.
    if (m_pView->IsLinkBusy())
        return;
    // The dialog's OK is one step of the document's history; Cancel changes nothing.
    m_pView->RecordStep({"CMainFrame", step}, [this] {
        Dialog dialog(m_pView->GetDocument()->Image(), this);
        ExecModal(dialog);
    });
}

void CMainFrame::OnOptionalFunctions()
{
    RunSettingsDialog<COptionalFunctionsDlg>(QT_TRANSLATE_NOOP("CMainFrame", "修改可选功能"));
}

void CMainFrame::OnSideKeys()
{
    RunSettingsDialog<CSideKeyDlg>(QT_TRANSLATE_NOOP("CMainFrame", "修改侧键功能"));
}

void CMainFrame::OnDtmf()
{
    RunSettingsDialog<CDtmfDlg>(QT_TRANSLATE_NOOP("CMainFrame", "修改 DTMF"));
}
