/*
 * Builds the transfer window once, in the constructor, and reuses it: Create resets it through
 * OnInitDialog and shows it, and DestroyWindow only hides it. Whether the Start button is enabled
 * is the idle or running state: OnOK disables it and emits StartRequested, and IsRunning reads it
 * back. Cancel, the close box and Esc all reach OnCancel, which hides an idle window but during a
 * transfer only sets m_bCancel for the transfer to poll. The title and status are kept as
 * catalogue context and source, so Retranslate can show them again after a language change.
 */
#include "desktop/CProgressDlg.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "desktop/DialogUnits.h"
#include "frontend/DisplayWord.h"
#include "link/LinkTexts.h"
#include "link/TransferHost.h"

namespace {

// "宋体" 9 pt where the machine has it; otherwise the CJK font the setup installs.
QFont TemplateFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSize(9);
    return font;
}

}  // namespace

CProgressDlg::CProgressDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setModal(false);
    setFont(TemplateFont());
    // Every geometry below is in dialog units of this font; for example, a 6-pixel base width and
    // a 12-pixel height make the 260×74 window 390×111 pixels.
    const mr::DialogUnits du(font());

    m_btnStart = new QPushButton(this);
    m_btnStart->setObjectName(QStringLiteral("start"));
    m_btnStart->setGeometry(du.Rect(7, 7, 32, 14));
    m_btnStart->setDefault(true);
    m_btnCancel = new QPushButton(this);
    m_btnCancel->setObjectName(QStringLiteral("cancel"));
    m_btnCancel->setGeometry(du.Rect(198, 36, 39, 14));
    m_btnCancel->setAutoDefault(false);
    m_wndProgress = new QProgressBar(this);
    m_wndProgress->setObjectName(QStringLiteral("progress"));
    m_wndProgress->setGeometry(du.Rect(7, 23, 226, 10));
    m_wndProgress->setTextVisible(false);
    m_staticDone = new QLabel(this);
    m_staticDone->setGeometry(du.Rect(7, 38, 47, 12));
    m_staticStatus = new QLabel(this);
    m_staticStatus->setObjectName(QStringLiteral("status"));
    // At this point m_title and m_status have no context, so only the fixed texts are set.
    Retranslate();
    m_staticStatus->setGeometry(du.Rect(59, 39, 142, 13));
    setFixedSize(du.X(260), du.Y(74));
    // This is a placeholder; OnInitDialog replaces it with m_title when Create runs.
    setWindowTitle(QStringLiteral("Dialog"));

    connect(m_btnStart, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

bool CProgressDlg::Create(QWidget* centreOver)
{
    // A second Create is refused so that a running transfer's state is not reset under it.
    if (m_bHasWindow)
        return false;
    // The reset must come before showing, or a reused object would reopen with the last transfer's
    // position, cancel flag and disabled Start button.
    OnInitDialog();
    m_bHasWindow = true;
    if (centreOver) {
        // Example: with centreOver's centre at global (500, 400), a 390×111 window gets its
        // top-left corner at (305, 345).
        const QPoint centre = centreOver->mapToGlobal(centreOver->rect().center());
        move(centre - QPoint(width() / 2, height() / 2));
    }
    show();
    activateWindow();
    emit WindowChanged(true);
    return true;
}

void CProgressDlg::DestroyWindow()
{
    if (!m_bHasWindow)
        return;
    // The window is only hidden, not deleted, so the owner's pointer and the child widgets stay
    // valid for the next Create.
    m_bHasWindow = false;
    hide();
    emit WindowChanged(false);
}

bool CProgressDlg::IsRunning() const
{
    // Start is disabled from OnOK until the next OnInitDialog, and m_bHasWindow makes a hidden
    // window count as not running.
    return m_bHasWindow && !m_btnStart->isEnabled();
}

void CProgressDlg::Retranslate()
{
    m_btnStart->setText(tr("开始"));
    m_btnCancel->setText(tr("取消"));
    m_staticDone->setText(mr::DisplayWord("Link", mr::kTextProgressLabel));
    m_wndProgress->setAccessibleName(tr("传输进度"));
    // The running transfer's title and status line, in the new language.
    if (m_title.context)
        setWindowTitle(Shown(m_title));
    if (m_status.context)
        m_staticStatus->setText(Shown(m_status));
}

QString CProgressDlg::Shown(const Words& words)
{
    return mr::DisplayWord(words.context, words.source);
}

void CProgressDlg::SetTitle(const char* context, const char* source)
{
    // It is stored so that OnInitDialog and Retranslate can show it again.
    m_title = {context, source};
    setWindowTitle(Shown(m_title));
}

void CProgressDlg::SetStatus(const char* context, const std::string& source)
{
    m_status = {context, source};
    m_staticStatus->setText(Shown(m_status));
}

void CProgressDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The window's words follow a new language, the running transfer's title and status too.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

bool CProgressDlg::OnInitDialog()
{
    m_wndProgress->setRange(0, mr::kProgressRange);
    m_wndProgress->setValue(0);
    m_bCancel = false;
    m_btnStart->setEnabled(true);
    m_btnStart->setFocus();
    SetStatus("Link", mr::kTextNotStarted);
    setWindowTitle(Shown(m_title));
    return true;
}

void CProgressDlg::OnOK()
{
    // A second Enter or click after starting emits nothing, so one press starts one transfer.
    if (!m_btnStart->isEnabled())
        return;
    m_btnStart->setEnabled(false);
    emit StartRequested();
}

void CProgressDlg::OnCancel()
{
    if (!m_bHasWindow)
        return;
    if (m_btnStart->isEnabled())
        DestroyWindow();
    else
        m_bCancel = true;  // the running transfer closes the window at its next poll
}

void CProgressDlg::accept()
{
    OnOK();
}

void CProgressDlg::reject()
{
    // Esc closes only an idle window; during a transfer only the Cancel button and the close
    // box stop it.
    if (!IsRunning())
        OnCancel();
}

void CProgressDlg::closeEvent(QCloseEvent* event)
{
    // Ignoring the event leaves the hiding to OnCancel, which during a transfer only raises
    // m_bCancel.
    event->ignore();
    OnCancel();
}

void CProgressDlg::keyPressEvent(QKeyEvent* event)
{
    // While the transfer runs, Enter and Esc do nothing here.
    if (IsRunning()) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
                event->accept();
                return;
            default:
                break;
        }
    }
    QDialog::keyPressEvent(event);
}

void CProgressDlg::SetStatusText(const QString& text)
{
    // Clearing m_status keeps Retranslate from overwriting this literal text with the last
    // catalogue status.
    m_status = {};
    m_staticStatus->setText(text);
}

QString CProgressDlg::StatusText() const
{
    return m_staticStatus->text();
}

void CProgressDlg::SetPosition(int position)
{
    // The position is on the 0..kProgressRange scale that OnInitDialog sets.
    m_wndProgress->setValue(position);
}

int CProgressDlg::Position() const
{
    return m_wndProgress->value();
}
