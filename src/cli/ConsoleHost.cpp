#include "cli/ConsoleHost.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

#include "frontend/DisplayWord.h"
#include "frontend/MessageText.h"
#include "frontend/Translations.h"
#include "link/LinkTexts.h"

namespace mr::cli {

namespace {

volatile std::sig_atomic_t g_bInterrupted = 0;

extern "C" void OnInterrupt(int)
{
    g_bInterrupted = 1;
}

bool IsProgressCount(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

constexpr int kBarWidth = 40;

}  // namespace

std::string LinkText(const std::string& text)
{
    return DisplayWord("Link", text).toStdString();
}

ConsoleHost::ConsoleHost(bool assumeYes, bool lineProgress) : m_bAssumeYes(assumeYes), m_bBar(!lineProgress) {}

void ConsoleHost::InstallInterruptHandler()
{
    struct sigaction sa {};
    sa.sa_handler = OnInterrupt;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no restart: a prompt waiting for input gives up on Ctrl+C
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

void ConsoleHost::EndBarLine()
{
    if (m_bBarShown) {
        std::fputc('\n', stderr);
        m_bBarShown = false;
    }
}

void ConsoleHost::SetStatus(const std::string& text)
{
    // The block count is what the bar shows; the other texts say what is going on.
    if (IsProgressCount(text) || text == m_strLastStatus)
        return;
    m_strLastStatus = text;
    EndBarLine();
    std::fprintf(stderr, "%s\n", LinkText(text).c_str());
}

void ConsoleHost::SetProgress(int position)
{
    m_bStageProgress = true;
    if (m_bBar) {
        const int filled = position * kBarWidth / kProgressRange;
        std::string bar(static_cast<std::size_t>(filled), '#');
        bar.append(static_cast<std::size_t>(kBarWidth - filled), '.');
        std::fprintf(stderr, "\r%s[%s] %3d%%  %d/%d", LinkText(kTextProgressLabel).c_str(), bar.c_str(),
                     position * 100 / kProgressRange, position, kProgressRange);
        std::fflush(stderr);
        m_bBarShown = true;
        return;
    }
    const int tenth = position * 10 / kProgressRange;
    if (tenth > m_nLastTenth) {
        m_nLastTenth = tenth;
        std::fprintf(stderr, "%s%d%%\n", LinkText(kTextProgressLabel).c_str(), tenth * 10);
    }
}

void ConsoleHost::BeginStage(TransferStage stage)
{
    // A stage begins only once the one before it completed: its progress ends at 100 %.
    if (m_bStageProgress)
        SetProgress(kProgressRange);
    m_bStageProgress = false;
    EndBarLine();
    m_nLastTenth = 0;
    std::fprintf(stderr, "%s\n", LinkText(StageTitle(stage)).c_str());
}

void ConsoleHost::Finish(bool completed)
{
    if (completed)
        SetProgress(kProgressRange);
    m_bStageProgress = false;
    EndBarLine();
}

bool ConsoleHost::PumpStep()
{
    return CancelRequested();
}

bool ConsoleHost::CancelRequested()
{
    return Interrupted();
}

bool ConsoleHost::Interrupted()
{
    return g_bInterrupted != 0;
}

bool ConsoleHost::AskOnTerminal(const std::string& prompt, const char* yes, const char* no, bool& answer)
{
    if (!::isatty(STDIN_FILENO))
        return false;
    EndBarLine();
    for (;;) {
        std::fprintf(stderr, "%s ", prompt.c_str());
        std::fflush(stderr);
        char line[64];
        if (std::fgets(line, sizeof line, stdin) == nullptr) {
            std::clearerr(stdin);
            answer = false;
            return true;
        }
        std::string reply(line);
        while (!reply.empty() && (reply.back() == '\n' || reply.back() == '\r' || reply.back() == ' '))
            reply.pop_back();
        if (reply == yes || reply == no) {
            answer = reply == yes;
            return true;
        }
    }
}

bool ConsoleHost::AskWriteChanges()
{
    bool answer = false;
    if (AskOnTerminal(TrUtf8("Cli", "write these changes into the radio? (y/n)"), "y", "n", answer))
        return answer;
    std::fprintf(stderr, "%s\n", TrUtf8("Cli", "no terminal to ask on: nothing written").c_str());
    return false;
}

bool ConsoleHost::AskVersion()
{
    EndBarLine();
    const std::string question = LinkText(kTextVersionQuestion);
    if (m_bAssumeYes) {
        std::fprintf(stderr, "%s %s\n", question.c_str(), LinkText(kTextVersionContinue).c_str());
        return true;
    }
    bool answer = false;
    const std::string prompt = Filled(TrUtf8("Cli", "%1 [y = %2, n = %3]"), question, LinkText(kTextVersionContinue),
                                      LinkText(kTextVersionCancel));
    if (AskOnTerminal(prompt, "y", "n", answer))
        return answer;
    std::fprintf(stderr, "%s %s\n", question.c_str(), LinkText(kTextVersionCancel).c_str());
    return false;
}

void ConsoleHost::ShowMessage(const std::string& text)
{
    EndBarLine();
    std::fprintf(stderr, "%s\n", LinkText(text).c_str());
}

bool ConsoleHost::AskRetry(const Message& text)
{
    EndBarLine();
    const std::string shown = TrMessage(text);
    bool answer = false;
    if (AskOnTerminal(Filled(TrUtf8("Cli", "%1 [r = retry, c = cancel]"), shown), "r", "c", answer))
        return answer;
    std::fprintf(stderr, "%s\n", shown.c_str());
    return false;
}

void ConsoleHost::Sleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace mr::cli
