#pragma once
// A TransferHost for tests: records what the user would see and answers from a script.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "VirtualClock.h"
#include "link/TransferHost.h"

namespace mr::test {

class ScriptedHost : public TransferHost {
public:
    explicit ScriptedHost(VirtualClock& clock) : m_clock(clock) {}

    // Answers in order; when a list runs out: version "取消", error box Cancel.
    std::deque<bool> versionAnswers;
    std::deque<bool> retryAnswers;
    // Asked at every pump step and cancel poll; true means the user pressed Cancel.
    std::function<bool()> cancelWhen;
    // Told of every OK box as it is shown.
    std::function<void(const std::string&)> onMessage;

    std::vector<std::string> statuses;
    std::vector<int> progress;
    std::vector<std::string> messages;  // OK boxes
    std::vector<std::string> retryBoxes;
    std::vector<long long> retryBoxAtMs;  // the clock when each came up
    std::vector<TransferStage> stages;
    int versionQuestions = 0;
    int pumpSteps = 0;
    long long sleptMs = 0;

    void SetStatus(const std::string& text) override { statuses.push_back(text); }
    void SetProgress(int position) override { progress.push_back(position); }
    bool PumpStep() override
    {
        ++pumpSteps;
        return CancelRequested();
    }
    bool CancelRequested() override { return cancelWhen && cancelWhen(); }
    bool AskVersion() override
    {
        ++versionQuestions;
        return Next(versionAnswers);
    }
    void ShowMessage(const std::string& text) override
    {
        messages.push_back(text);
        if (onMessage)
            onMessage(text);
    }
    bool AskRetry(const Message& text) override
    {
        retryBoxes.push_back(CanonicalText(text));
        retryBoxAtMs.push_back(m_clock.NowMs());
        return Next(retryAnswers);
    }
    void BeginStage(TransferStage stage) override { stages.push_back(stage); }
    void Sleep(int milliseconds) override
    {
        sleptMs += milliseconds;
        m_clock.Advance(milliseconds);
    }

private:
    static bool Next(std::deque<bool>& answers)
    {
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    VirtualClock& m_clock;
};

}  // namespace mr::test
