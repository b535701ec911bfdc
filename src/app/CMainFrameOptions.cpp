// The programming menu's remembered options: each item is checkable, its state kept in the
// program's settings and handed to the view, which applies it to the next transfer. The item
// that shows the backup folder. And the port chosen, remembered between runs.
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "desktop/MessageBoxes.h"
#include "editor/CHaldenView.h"
#include "frontend/AppSettings.h"
#include "link/PortNames.h"
#include "model/Backups.h"

namespace {

// Each remembered option: its item, its key in the settings, its value until the user
// changes it, and how the view takes it.
struct RememberedOption {
    int command;
    const char* key;
    bool byDefault;
    void (CHaldenView::*apply)(bool);
};
constexpr RememberedOption kOptions[] = {
    {mr::kCmdVerifyAfterWrite, mr::kSettingVerifyAfterWrite, true, &CHaldenView::SetVerifyAfterWrite},
    {mr::kCmdBackupBeforeWrite, mr::kSettingBackupBeforeWrite, false, &CHaldenView::SetBackupBeforeWrite},
    {mr::kCmdPreviewBeforeWrite, mr::kSettingPreviewBeforeWrite, false, &CHaldenView::SetPreviewBeforeWrite},
};

}  // namespace

void CMainFrame::LoadRememberedOptions()
{
    const auto settings = mr::OpenAppSettings();
    for (const RememberedOption& option : kOptions) {
        const bool on = settings->value(QString::fromUtf8(option.key), option.byDefault).toBool();
        m_actions.value(option.command)->setChecked(on);
        (m_pView->*option.apply)(on);
    }
}

void CMainFrame::OnRememberedOption(int id)
{
    for (const RememberedOption& option : kOptions) {
        if (option.command != id)
            continue;
        const bool on = m_actions.value(id)->isChecked();
        (m_pView->*option.apply)(on);
        mr::OpenAppSettings()->setValue(QString::fromUtf8(option.key), on);
    }
}

void CMainFrame::OnOpenBackups()
{
    const QString folder = QDir::toNativeSeparators(QString::fromStdString(mr::BackupFolder().string()));
    QDir().mkpath(folder);
    // No file manager on this machine: say so, and give the folder in a form to copy.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        mr::Alert(
            this,
            tr("没有可以打开文件夹的程序，无法打开备份文件夹。\n备份文件夹的路径（可选中复制）：\n%1").arg(folder));
}

void CMainFrame::RestoreRememberedPort()
{
    // A name from another version or typed into the settings by hand is no port: COM1 stays.
    const QString port = mr::OpenAppSettings()->value(QString::fromUtf8(mr::kSettingPort)).toString();
    if (mr::PortNumber(port.toStdString()) != 0)
        m_pView->SetPort(port);
    UpdatePortChecks();
}

void CMainFrame::RememberPort()
{
    mr::OpenAppSettings()->setValue(QString::fromUtf8(mr::kSettingPort), m_pView->Port());
}
