#pragma once
// A TransferHost that passes every call on to another one; exchanges that change one thing
// about what the user sees derive from it and override that one call.
#include "link/TransferHost.h"

namespace mr {

class ForwardingHost : public TransferHost {
public:
    explicit ForwardingHost(TransferHost& host) : m_host(host) {}

    void SetStatus(const std::string& text) override { m_host.SetStatus(text); }
    void SetProgress(int position) override { m_host.SetProgress(position); }
    bool PumpStep() override { return m_host.PumpStep(); }
    bool CancelRequested() override { return m_host.CancelRequested(); }
    bool AskVersion() override { return m_host.AskVersion(); }
    void ShowMessage(const std::string& text) override { m_host.ShowMessage(text); }
    bool AskRetry(const Message& text) override { return m_host.AskRetry(text); }
    void Sleep(int milliseconds) override { m_host.Sleep(milliseconds); }
    void BeginStage(TransferStage stage) override { m_host.BeginStage(stage); }

private:
    TransferHost& m_host;
};

}  // namespace mr
