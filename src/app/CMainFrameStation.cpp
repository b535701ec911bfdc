// The programming menu's station: many radios written from the master image at once.
#include <QAction>

#include "app/CHaldenApp.h"
#include "app/CMainFrame.h"
#include "app/CStationDlg.h"
#include "app/CommandIds.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "frontend/AppSettings.h"

void CMainFrame::OnStation()
{
    if (m_pStation) {
        m_pStation->raise();
        m_pStation->activateWindow();
        return;
    }
    CStationDlg::Setup setup;
    // What a write from the window would send now: the table and header stored first.
    setup.documentImage = [this] {
        m_pView->CommitCellEditor();
        m_pView->StoreImage();
        return m_pView->GetDocument()->Image();
    };
    setup.opener = m_pView->LineOpener();
    const auto settings = mr::OpenAppSettings();
    setup.verify = settings->value(QString::fromUtf8(mr::kSettingVerifyAfterWrite), true).toBool();
    setup.backup = settings->value(QString::fromUtf8(mr::kSettingBackupBeforeWrite), false).toBool();
    // The station prints on the program's printer, with the page set up there.
    setup.printer = [app = m_pApp]() -> QPrinter& { return app->Printer(); };
    m_pStation = new CStationDlg(std::move(setup), this);
    m_pStation->setAttribute(Qt::WA_DeleteOnClose);
    m_pStation->show();
}
