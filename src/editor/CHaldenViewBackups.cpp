// The backups and the radio: a backup written back into the radio, and the radio compared
// with the document. Both run as a programming job behind the progress dialog, like Read and
// Write, and hold the radio until they end.
#include <QDir>
#include <QPointer>
#include <QPushButton>

#include "desktop/CProgressDlg.h"
#include "desktop/DesktopLinkHost.h"
#include "desktop/MessageBoxes.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CRestoreBackupDlg.h"
#include "editor/CWriteChangesDlg.h"
#include "frontend/MessageText.h"
#include "link/ProgrammingJob.h"
#include "model/Backups.h"
#include "model/SinFile.h"

void CHaldenView::OnRestoreBackup()
{
    if (IsLinkBusy())
        return;
    const QString folder = QString::fromStdString(mr::BackupFolder().string());
    mr::Message listError;
    const std::vector<mr::BackupEntry> backups = mr::ListBackups(mr::BackupFolder(), listError);
    if (!listError.empty()) {
        mr::Alert(window(), mr::DisplayMessage(listError));
        return;
    }
    CRestoreBackupDlg choose(backups, folder, window());
    if (mr::ExecModal(choose) != QDialog::Accepted)
        return;
    const std::optional<mr::BackupEntry> backup = choose.Chosen();
    if (!backup)
        return;
    // Only an image of exactly 1024 bytes goes into a radio.
    mr::RadioImage image = mr::NewDocumentImage();
    mr::Message error;
    if (!mr::LoadExactSinFile(backup->path, image, error)) {
        mr::Alert(window(), tr("无法恢复这个备份：%1").arg(mr::DisplayMessage(error)));
        return;
    }
    const QString question =
        tr("把 %1 (UTC) 从 %2 读出的备份写入 %3 上的对讲机？\n"
           "对讲机中现有的数据将被替换，写入后读回校验。文档不变。")
            .arg(QString::fromStdString(backup->time), QString::fromStdString(backup->port), m_strPort);
    if (mr::ShowMessage(window(), QString::fromUtf8(mr::kAppName), question, QMessageBox::Question,
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    m_restoreImage = image;
    m_strRestoreFile = QDir::toNativeSeparators(QString::fromStdString(backup->path.string()));
    OpenTransferDialog(RadioTask::kRestore);
    // The user has agreed already: the write starts at once, with its progress shown.
    if (ProgressDialog()->HasWindow() && m_task == RadioTask::kRestore)
        ProgressDialog()->m_btnStart->click();
}

void CHaldenView::OnCompareWithRadio()
{
    OpenTransferDialog(RadioTask::kCompare);
}

void CHaldenView::RunRestore()
{
    QPointer<CHaldenView> self(this);
    // As a restore from the command line: the backup as it is, always checked, no copy of
    // the radio first (the radio's command word is not known, the backup's may differ).
    mr::JobOptions options = JobOptionsFor(mr::TransferDirection::kWrite);
    options.verify = true;
    mr::DesktopLinkHost host(ProgressDialog(), window());
    const mr::JobResult result = mr::RunProgrammingJob(options, host, m_restoreImage);
    if (!self)
        return;
    ProgressDialog()->DestroyWindow();
    if (!result.differences.empty())
        mr::ShowVerifyFailure(window(), result.differences);
    else if (result.written && result.outcome != mr::JobOutcome::kOk)
        mr::ShowWrittenNotChecked(window(), mr::DisplayMessage(result.message));
    if (result.outcome == mr::JobOutcome::kOk)
        ShowTransferDone(tr("恢复完成，已校验，用时 %1 秒"), result.duration);
    if (result.differences.empty() && result.outcome == mr::JobOutcome::kOk)
        mr::ShowMessage(window(), QString::fromUtf8(mr::kAppName),
                        tr("已把备份写回对讲机，校验无误：%1").arg(m_strRestoreFile), QMessageBox::Information,
                        QMessageBox::Ok);
}

void CHaldenView::RunCompare()
{
    QPointer<CHaldenView> self(this);
    // The document as a write would send it now.
    StoreImage();
    const mr::RadioImage document = m_pDocument->Image();
    mr::JobOptions options = JobOptionsFor(mr::TransferDirection::kRead);
    options.commandWord = FormCommandWord();
    mr::DesktopLinkHost host(ProgressDialog(), window());
    const mr::JobResult result = mr::RunProgrammingJob(options, host, document);
    if (!self)
        return;
    ProgressDialog()->DestroyWindow();
    // A read that did not complete has said why; the document is not touched either way.
    if (result.outcome == mr::JobOutcome::kOk)
        mr::ShowRadioDifferences(window(), mr::WriteChanges(result.image, document));
}
