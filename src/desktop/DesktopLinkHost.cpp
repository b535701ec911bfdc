#include "desktop/DesktopLinkHost.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <thread>

#include "desktop/CProgressDlg.h"
#include "desktop/CVersionQueryDlg.h"
#include "desktop/MessageBoxes.h"
#include "frontend/DisplayWord.h"
#include "frontend/MessageText.h"
#include "link/LinkTexts.h"

namespace mr {

DesktopLinkHost::DesktopLinkHost(CProgressDlg* progress, QWidget* boxParent)
    : m_pDialog(progress), m_bHasDialog(progress != nullptr), m_pBoxParent(boxParent)
{
}

void DesktopLinkHost::SetStatus(const std::string& text)
{
    if (m_pDialog)
        m_pDialog->SetStatus("Link", text);
}

void DesktopLinkHost::SetProgress(int position)
{
    if (m_pDialog)
        m_pDialog->SetPosition(position);
}

void DesktopLinkHost::BeginStage(TransferStage stage)
{
    if (!m_pDialog)
        return;
    m_pDialog->SetTitle("Link", StageTitle(stage));
    m_pDialog->SetPosition(0);
}

bool DesktopLinkHost::PumpStep()
{
    // Keeps the dialog painted and its Cancel button live; bounded so that a flood of events
    // cannot stall the exchange past the radio's patience.
    QCoreApplication::processEvents(QEventLoop::AllEvents, kPumpStepMs);
    return CancelRequested();
}

bool DesktopLinkHost::CancelRequested()
{
    // A dialog that went away (the window closing under the transfer) counts as cancel.
    if (!m_bHasDialog)
        return false;
    return !m_pDialog || m_pDialog->m_bCancel;
}

bool DesktopLinkHost::AskVersion()
{
    CVersionQueryDlg dialog(m_pBoxParent);
    return ExecModal(dialog) == QDialog::Accepted;
}

void DesktopLinkHost::ShowMessage(const std::string& text)
{
    Alert(m_pBoxParent, DisplayWord("Link", text));
}

bool DesktopLinkHost::AskRetry(const Message& text)
{
    return mr::ShowMessage(m_pBoxParent, QString::fromUtf8(kAppName), DisplayMessage(text), QMessageBox::NoIcon,
                           QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry) == QMessageBox::Retry;
}

void DesktopLinkHost::Sleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace mr
