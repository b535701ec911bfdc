// The programming menu's remembered options: each item is checkable, its state kept in the
// program's settings and handed to the view, which applies it to the next transfer. And the
// item that shows the backup folder.
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "desktop/MessageBoxes.h"
#include "editor/CHaldenView.h"
#include "frontend/AppSettings.h"
#include "model/Backups.h"

namespace {

// A checkable item whose state lives in the settings under key; apply hands it to the view
// now and at every change.
QAction* RememberedOption(QAction* item, const char* key, bool byDefault, std::function<void(bool)> apply)
{
    item->setCheckable(true);
    const bool on = mr::OpenAppSettings()->value(QString::fromUtf8(key), byDefault).toBool();
    item->setChecked(on);
    apply(on);
    QObject::connect(item, &QAction::toggled, item, [key, apply](bool checked) {
        apply(checked);
        mr::OpenAppSettings()->setValue(QString::fromUtf8(key), checked);
    });
    return item;
}

}  // namespace

QAction* CMainFrame::AddVerifyAfterWriteItem()
{
    return RememberedOption(
        AddCommand(mr::kCmdVerifyAfterWrite, tr("写频后校验(&V)"), tr("写频后读回对讲机数据并与写入的数据比较")),
        mr::kSettingVerifyAfterWrite, true, [this](bool on) { m_pView->SetVerifyAfterWrite(on); });
}

QAction* CMainFrame::AddBackupBeforeWriteItem()
{
    return RememberedOption(
        AddCommand(mr::kCmdBackupBeforeWrite, tr("写频前备份(&B)"), tr("写频前先读取对讲机数据并保存到备份文件夹")),
        mr::kSettingBackupBeforeWrite, false, [this](bool on) { m_pView->SetBackupBeforeWrite(on); });
}

QAction* CMainFrame::AddPreviewBeforeWriteItem()
{
    return RememberedOption(AddCommand(mr::kCmdPreviewBeforeWrite, tr("写频前预览"),
                                       tr("写频前先读取对讲机，列出将改变的内容，确认后才写入")),
                            mr::kSettingPreviewBeforeWrite, false,
                            [this](bool on) { m_pView->SetPreviewBeforeWrite(on); });
}

QAction* CMainFrame::AddOpenBackupsItem()
{
    m_handlers.insert(mr::kCmdOpenBackups, [this] {
        const QString folder = QDir::toNativeSeparators(QString::fromStdString(mr::BackupFolder().string()));
        QDir().mkpath(folder);
        // No file manager on this machine: say so, and give the folder in a form to copy.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
            mr::Alert(
                this,
                tr("没有可以打开文件夹的程序，无法打开备份文件夹。\n备份文件夹的路径（可选中复制）：\n%1").arg(folder));
    });
    return AddCommand(mr::kCmdOpenBackups, tr("打开备份文件夹..."), tr("打开保存写频前备份的文件夹"));
}
