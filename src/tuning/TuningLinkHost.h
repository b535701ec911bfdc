#pragma once
// The tuning dialogs' side of an exchange: everything goes to the window's host, but the
// long pauses of a tuning exchange keep the window painted (user input waits until the
// exchange is over, so nothing can start a second one), and the wait cursor shows while
// the radio is being talked to.
#include "link/TransferHost.h"

namespace mr {

class TuningLinkHost : public TransferHost {
public:
    // Pauses at least this long paint the window while they last.
    static constexpr int kPaintingPauseMs = 50;

    explicit TuningLinkHost(TransferHost& inner);
    ~TuningLinkHost() override;
    TuningLinkHost(const TuningLinkHost&) = delete;
    TuningLinkHost& operator=(const TuningLinkHost&) = delete;

    void SetStatus(const std::string& text) override { m_inner.SetStatus(text); }
    void SetProgress(int position) override { m_inner.SetProgress(position); }
    bool PumpStep() override { return m_inner.PumpStep(); }
    bool CancelRequested() override { return m_inner.CancelRequested(); }
    bool AskVersion() override;
    void ShowMessage(const std::string& text) override;
    bool AskRetry(const Message& text) override;
    void Sleep(int milliseconds) override;

private:
    void Busy(bool busy);

    TransferHost& m_inner;
    bool m_bBusy = false;
};

}  // namespace mr
