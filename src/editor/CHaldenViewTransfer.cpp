// Reading the radio into the form and writing the form into the radio.
#include <QAction>
#include <QPointer>
#include <QScopeGuard>
#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "editor/CBackupWordDlg.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "editor/CProgressDlg.h"
#include "editor/DesktopLinkHost.h"
#include "editor/MessageBoxes.h"
#include "editor/WindowPort.h"
#include "link/LinkTexts.h"
#include "link/Transfer.h"
#include "model/Backups.h"
#include "model/FormTexts.h"

namespace {

// The check after a write found the radio holding something else: every difference, in the
// table's terms, as the details.
void ShowVerifyFailure(QWidget* parent, const std::vector<mr::ImageDifference>& differences)
{
    QStringList lines{QString::fromStdString(mr::VerifyDifferencesHeader())};
    for (const mr::ImageDifference& d : differences)
        lines << QString::fromStdString(mr::DifferenceLine(d));
    mr::Alert(parent, QString::fromUtf8(mr::kTextVerifyFailed), lines.join(QLatin1Char('\n')));
}

}  // namespace

void CHaldenView::CreateProgressDialog()
{
    m_pProgressDlg = new CProgressDlg(this, this);
    // The transfer holds the radio from its command until its dialog goes away, or, once
    // started, until the transfer has said all it has to say.
    connect(m_pProgressDlg, &CProgressDlg::WindowChanged, this, [this](bool exists) {
        if (!exists && !m_bTransferRunning)
            m_transferHold.reset();
    });
}

void CHaldenView::DisconnectProgressDialog()
{
    m_pProgressDlg->disconnect(this);
}

void CHaldenView::OnRead()
{
    OpenTransferDialog(false);
}

void CHaldenView::OnWrite()
{
    OpenTransferDialog(true);
}

void CHaldenView::OpenTransferDialog(bool write)
{
    std::optional<mr::RadioBusy::Hold> hold = m_radioBusy.Take();
    if (!hold)
        return;
    OnLeaveCell();  // the value being typed lands in the table first
    m_bWrite = write;
    m_pProgressDlg->m_strTitle = QString::fromUtf8(write ? mr::kTextWriteTitle : mr::kTextReadTitle);
    m_transferHold = std::move(hold);
    m_pProgressDlg->Create(m_grid);
}

long CHaldenView::OnTransfer(long, long)
{
    // Only a Start pressed in a live dialog starts a transfer, and never a second one.
    if (m_bTransferRunning || !m_pProgressDlg->IsRunning())
        return 0;
    m_bTransferRunning = true;
    QPointer<CHaldenView> self(this);
    // The radio stays held until the transfer's last box has been answered and the form
    // shows the result, whichever way the transfer ends.
    const auto release = qScopeGuard([self] {
        if (!self)
            return;
        self->m_bTransferRunning = false;
        self->m_transferHold.reset();
    });

    const bool write = m_bWrite;
    bool backup = write && m_bBackupBeforeWrite;
    std::optional<std::string> backupWord;
    // A write sends what the form shows, stored before the port is even tried.
    if (write) {
        const std::string radioWord = mr::CommandWordFromImage(m_pDocument->Image());
        StoreImage();
        // The backup reads the radio, and a read needs the radio's command word: a new word
        // in the form is not it. Asked before the port opens, so no radio waits on the answer.
        if (backup && !mr::CommandWordMatches(m_pDocument->Image(), radioWord)) {
            CBackupWordDlg ask(QString::fromStdString(radioWord), window());
            const int answer = mr::ExecModal(ask);
            if (!self)
                return 0;
            if (answer == QDialog::Rejected) {
                m_pProgressDlg->DestroyWindow();
                return 0;
            }
            if (answer == CBackupWordDlg::kWriteWithoutBackup)
                backup = false;
            else
                backupWord = ask.Word().toStdString();
        }
    }
    // The read compares the command word as the field reads once the first blocks are in,
    // so an edit made while the radio was being woken still counts.
    const mr::CommandWordSource commandWord = [self]() -> std::string {
        if (!self)
            return {};
        self->UpdateData(true);
        return self->m_strCommandWord.toStdString();
    };

    mr::WindowPort windowPort(m_lineOpener);
    if (!windowPort.Open(window(), m_strPort, write ? QStringLiteral("write") : QStringLiteral("read"),
                         mr::kTextOpenFailed)) {
        if (self)
            m_pProgressDlg->DestroyWindow();
        return 0;
    }
    mr::RadioPort& port = windowPort.Port();

    mr::DesktopLinkHost host(m_pProgressDlg, window());
    // When asked, the radio as it is goes into the backup folder before a write: no copy, no write.
    if (backup) {
        mr::RadioImage before = mr::NewDocumentImage();
        const mr::LinkOutcome copied =
            mr::RunBackupRead(port.Line(), host, before, backupWord ? *backupWord : commandWord());
        if (!self)
            return 0;
        std::string error;
        if (copied != mr::LinkOutcome::kCompleted ||
            mr::SaveBackup(mr::BackupFolder(), before, m_strPort.toStdString(), std::chrono::system_clock::now(), error)
                .empty()) {
            port.Close();
            m_pProgressDlg->DestroyWindow();
            if (copied != mr::LinkOutcome::kCancelled && copied != mr::LinkOutcome::kRefused)
                mr::Alert(window(), QString::fromUtf8(mr::kTextBackupFailed), QString::fromStdString(error));
            return 0;
        }
        host.BeginStage(mr::TransferStage::kWrite);
    }

    // The exchange works on its own copy: whatever the user does to the document during the
    // pump steps, a write sends one consistent image and a read lands only when complete.
    mr::RadioImage image = m_pDocument->Image();
    const mr::TransferReport report =
        mr::RunTransfer(port.Line(), host, write ? mr::TransferDirection::kWrite : mr::TransferDirection::kRead, image,
                        commandWord, mr::TransferOptions{.verify = m_bVerifyAfterWrite});
    const mr::LinkOutcome outcome = report.outcome;
    if (!self)
        return 0;  // the window went away under the transfer

    port.Close();  // the port first, then the dialog
    m_pProgressDlg->DestroyWindow();
    if (!report.differences.empty())
        ShowVerifyFailure(window(), report.differences);
    if (!write && outcome == mr::LinkOutcome::kCompleted) {
        m_pDocument->Image() = image;
        // The radio's data is not what the open file holds: Save must not put it there unasked.
        m_pDocument->DetachFromFile();
        // An editor opened while the radio was being read holds text from before the read;
        // committing it later would write that text over the radio's value.
        DiscardCellEditor();
        DisplayImage();
    }
    return 0;
}
