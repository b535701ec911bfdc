// Reading the radio into the form and writing the form into the radio.
#include <QAction>
#include <QPointer>
#include <QScopeGuard>
#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "desktop/CProgressDlg.h"
#include "desktop/DesktopLinkHost.h"
#include "desktop/MessageBoxes.h"
#include "desktop/WindowPort.h"
#include "editor/CBackupWordDlg.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "editor/CWriteChangesDlg.h"
#include "frontend/DisplayWord.h"
#include "frontend/MessageText.h"
#include "link/LinkTexts.h"
#include "link/ProgrammingJob.h"
#include "model/AuditLog.h"
#include "model/Backups.h"
#include "model/FormTexts.h"

CProgressDlg* CHaldenView::ProgressDialog() const
{
    if (m_pProgressDlg)
        return m_pProgressDlg;
    auto* self = const_cast<CHaldenView*>(this);
    m_pProgressDlg = new CProgressDlg(self);
    // The transfer is posted, not called: it starts once the click has been handled, and it
    // is dropped if the view goes away first.
    connect(
        m_pProgressDlg, &CProgressDlg::StartRequested, self, [self] { self->OnTransfer(1, 0); }, Qt::QueuedConnection);
    // The transfer holds the radio from its command until its dialog goes away, or, once
    // started, until the transfer has said all it has to say.
    connect(m_pProgressDlg, &CProgressDlg::WindowChanged, self, [self](bool exists) {
        if (!exists && !self->m_bTransferRunning)
            self->m_transferHold.reset();
    });
    return m_pProgressDlg;
}

void CHaldenView::DisconnectProgressDialog()
{
    if (m_pProgressDlg)
        m_pProgressDlg->disconnect(this);
}

void CHaldenView::OnRead()
{
    OpenTransferDialog(RadioTask::kRead);
}

void CHaldenView::OnWrite()
{
    OpenTransferDialog(RadioTask::kWrite);
}

void CHaldenView::OpenTransferDialog(RadioTask task)
{
    std::optional<mr::RadioBusy::Hold> hold = m_radioBusy.Take();
    if (!hold)
        return;
    OnLeaveCell();  // the value being typed lands in the table first
    m_task = task;
    switch (task) {
        case RadioTask::kRead:
            ProgressDialog()->SetTitle("Link", mr::kTextReadTitle);
            break;
        case RadioTask::kWrite:
            ProgressDialog()->SetTitle("Link", mr::kTextWriteTitle);
            break;
        case RadioTask::kRestore:
            ProgressDialog()->SetTitle("CHaldenView", QT_TRANSLATE_NOOP("CHaldenView", "从备份恢复"));
            break;
        case RadioTask::kCompare:
            ProgressDialog()->SetTitle("CHaldenView", QT_TRANSLATE_NOOP("CHaldenView", "与对讲机比较"));
            break;
    }
    m_transferHold = std::move(hold);
    ProgressDialog()->Create(m_grid);
}

mr::JobOptions CHaldenView::JobOptionsFor(mr::TransferDirection direction)
{
    const bool write = direction == mr::TransferDirection::kWrite;
    mr::JobOptions options;
    options.direction = direction;
    options.port = m_strPort.toStdString();
    options.opener = m_lineOpener;
    // The port chosen when the transfer starts: a port picked meanwhile is for the next one.
    options.openPort = [this, write, name = m_strPort](mr::RadioPort& port) {
        return mr::WindowPort::Open(port, window(), name, write ? QStringLiteral("write") : QStringLiteral("read"),
                                    mr::kTextOpenFailed);
    };
    // Every write the window makes is recorded.
    if (write) {
        options.auditLog = mr::AuditLogPath();
        options.source = "window";
    }
    return options;
}

mr::CommandWordSource CHaldenView::FormCommandWord()
{
    // The read compares the command word as the field reads once the first blocks are in,
    // so an edit made while the radio was being woken still counts.
    QPointer<CHaldenView> self(this);
    return [self]() -> std::string {
        if (!self)
            return {};
        self->UpdateData(true);
        return self->m_strCommandWord.toStdString();
    };
}

void CHaldenView::ShowTransferDone(const QString& pattern, std::chrono::milliseconds took)
{
    const QString done = pattern.arg(QString::number(double(took.count()) / 1000.0, 'f', 1));
    // The dump skipped by the store before a write would otherwise be replaced unseen.
    emit ResultMessage(
        m_strDumpSkipped.isEmpty() || m_task != RadioTask::kWrite
            ? done
            : tr("%1 %2", "a transfer's result, then why the dump was skipped").arg(done, m_strDumpSkipped));
}

long CHaldenView::OnTransfer(long, long)
{
    // Only a Start pressed in a live dialog starts a transfer, and never a second one.
    if (m_bTransferRunning || !ProgressDialog()->IsRunning())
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

    if (m_task == RadioTask::kRestore) {
        RunRestore();
        return 0;
    }
    if (m_task == RadioTask::kCompare) {
        RunCompare();
        return 0;
    }
    const bool write = m_task == RadioTask::kWrite;
    bool backup = write && m_bBackupBeforeWrite;
    bool preview = write && m_bPreviewBeforeWrite;
    std::optional<std::string> radioWordGiven;
    // A write sends what the form shows, stored before the port is even tried.
    if (write) {
        const std::string radioWord = mr::CommandWordFromImage(m_pDocument->Image());
        StoreImage();
        // The backup and the preview read the radio, and a read needs the radio's command
        // word: a new word in the form is not it. Asked before the port opens, so no radio
        // waits on the answer.
        if ((backup || preview) && !mr::CommandWordMatches(m_pDocument->Image(), radioWord)) {
            CBackupWordDlg ask(QString::fromStdString(radioWord), window());
            const int answer = mr::ExecModal(ask);
            if (!self)
                return 0;
            if (answer == QDialog::Rejected) {
                ProgressDialog()->DestroyWindow();
                return 0;
            }
            if (answer == CBackupWordDlg::kWriteWithoutBackup)
                backup = preview = false;
            else
                radioWordGiven = ask.Word().toStdString();
        }
    }

    mr::JobOptions options = JobOptionsFor(write ? mr::TransferDirection::kWrite : mr::TransferDirection::kRead);
    options.commandWord = radioWordGiven ? mr::FixedCommandWord(*radioWordGiven) : FormCommandWord();
    options.verify = m_bVerifyAfterWrite;
    options.backup = backup;
    options.backupFolder = mr::BackupFolder();
    options.preview = preview;
    options.confirm = [self](const std::vector<mr::ImageDifference>& changes) {
        return self && mr::AskWriteChanges(self->window(), changes);
    };

    // The job works on its own copy: whatever the user does to the document during the pump
    // steps, a write sends one consistent image and a read lands only when complete.
    mr::DesktopLinkHost host(ProgressDialog(), window());
    const mr::JobResult result = mr::RunProgrammingJob(options, host, m_pDocument->Image());
    if (!self)
        return 0;  // the window went away under the transfer

    ProgressDialog()->DestroyWindow();  // the job has closed the port
    // The audit log could not be opened: the job stopped before the radio was touched.
    if (!result.portOpened && !result.auditError.empty())
        mr::Alert(window(), mr::DisplayMessage(result.auditError));
    if (result.backupFailed && result.outcome == mr::JobOutcome::kFailed)
        mr::Alert(window(), mr::DisplayWord("Link", mr::kTextBackupFailed), mr::DisplayMessage(result.backupError));
    if (!result.differences.empty())
        mr::ShowVerifyFailure(window(), result.differences);
    else if (result.written && result.outcome != mr::JobOutcome::kOk)
        mr::ShowWrittenNotChecked(window(), mr::DisplayMessage(result.message));
    if (result.outcome == mr::JobOutcome::kUnchanged)
        mr::Alert(window(), tr("对讲机中已是这些数据，没有写入。"));
    if (result.outcome == mr::JobOutcome::kOk) {
        if (!write)
            ShowTransferDone(tr("读频完成，用时 %1 秒"), result.duration);
        else if (options.verify)
            ShowTransferDone(tr("写频完成，已校验，用时 %1 秒"), result.duration);
        else
            ShowTransferDone(tr("写频完成（未校验），用时 %1 秒"), result.duration);
    }
    if (!write && result.outcome == mr::JobOutcome::kOk) {
        // The radio's data is not what the open file holds: Save must not put it there unasked.
        m_pDocument->DetachFromFile();
        // An editor opened while the radio was being read holds text from before the read;
        // committing it later would write that text over the radio's value.
        DiscardCellEditor();
        // One step: undoing it gives back the document as it was before the read.
        RecordStep({"CHaldenView", QT_TRANSLATE_NOOP("CHaldenView", "读频")}, [&] {
            m_pDocument->Image() = result.image;
            DisplayImage();
        });
    }
    return 0;
}
