#pragma once
// The desktop window's side of an exchange with the radio: message boxes ask and tell, pump
// steps keep the window painting; during a programming transfer the progress dialog shows
// status and progress and carries the cancel request. A tuning dialog's exchanges run
// without a progress dialog and cannot be cancelled midway.
#include <QPointer>
#include <QString>

#include "link/TransferHost.h"

class CProgressDlg;
class QWidget;

namespace mr {

class DesktopLinkHost : public TransferHost {
public:
    // Longest time one pump step spends handling pending events, in milliseconds.
    static constexpr int kPumpStepMs = 5;

    // progress: the transfer's progress dialog, or null for an exchange without one.
    // boxParent: the window that owns the message boxes and the version question.
    DesktopLinkHost(CProgressDlg* progress, QWidget* boxParent);

    void SetBoxParent(QWidget* boxParent) { m_pBoxParent = boxParent; }

    void SetStatus(const std::string& text) override;
    void SetProgress(int position) override;
    bool PumpStep() override;
    bool CancelRequested() override;
    bool AskVersion() override;
    void ShowMessage(const std::string& text) override;
    bool AskRetry(const Message& text) override;
    void Sleep(int milliseconds) override;
    void BeginStage(TransferStage stage) override;

private:
    QPointer<CProgressDlg> m_pDialog;
    bool m_bHasDialog;
    QPointer<QWidget> m_pBoxParent;
};

}  // namespace mr
