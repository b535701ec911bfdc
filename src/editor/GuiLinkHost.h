#pragma once
// The desktop program's side of an exchange with the radio: the progress dialog shows status
// and progress and carries the cancel request, message boxes ask and tell.
#include <QPointer>
#include <QString>

#include "link/TransferHost.h"

class CProgressDlg;
class QWidget;

namespace mr {

class GuiLinkHost : public TransferHost {
public:
    // Longest time one pump step spends handling pending events, in milliseconds.
    static constexpr int kPumpStepMs = 5;

    // boxParent: the window that owns the message boxes and the version question.
    GuiLinkHost(CProgressDlg* dialog, QWidget* boxParent);

    void SetStatus(const std::string& text) override;
    void SetProgress(int position) override;
    bool PumpStep() override;
    bool CancelRequested() override;
    bool AskVersion() override;
    void ShowMessage(const std::string& text) override;
    bool AskRetry(const std::string& text) override;
    void Sleep(int milliseconds) override;

private:
    QPointer<CProgressDlg> m_pDialog;
    QPointer<QWidget> m_pBoxParent;
};

}  // namespace mr
