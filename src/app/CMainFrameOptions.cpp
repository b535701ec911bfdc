// The programming menu's remembered options: each item is checkable, its state kept in the
// program's settings and handed to the view, which applies it to the next transfer.
#include <QAction>

#include "app/AppSettings.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "editor/CHaldenView.h"

QAction* CMainFrame::AddVerifyAfterWriteItem()
{
    QAction* item = AddCommand(mr::kCmdVerifyAfterWrite, QStringLiteral("写频后校验(&V)"),
                               QStringLiteral("写频后读回对讲机数据并与写入的数据比较"));
    item->setCheckable(true);
    const bool verify = mr::OpenAppSettings()->value(mr::kSettingVerifyAfterWrite, true).toBool();
    item->setChecked(verify);
    m_pView->SetVerifyAfterWrite(verify);
    connect(item, &QAction::toggled, this, [this](bool checked) {
        m_pView->SetVerifyAfterWrite(checked);
        mr::OpenAppSettings()->setValue(mr::kSettingVerifyAfterWrite, checked);
    });
    return item;
}
