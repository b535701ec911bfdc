#pragma once
// What the user sees of an exchange on the page: the progress panel, its Cancel button and
// the page's message boxes (page/host.js). Every wait gives the browser its turn, so the page
// stays painted and Cancel stays live while the exchange runs.
#include "link/TransferHost.h"

namespace mr::web {

class PageHost : public TransferHost {
public:
    PageHost();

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
    double m_dLastTurnMs;  // when the browser last had its turn
};

}  // namespace mr::web
