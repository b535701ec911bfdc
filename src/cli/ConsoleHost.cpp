#include "cli/ConsoleHost.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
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
// Longer answers are read to their end but never taken for a yes or a no.
constexpr std::size_t kLongestAnswer = 16;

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
    // A closed terminal or a dropped ssh session (SIGHUP) stops a write as Ctrl+C does: between
    // blocks, with the radio's state said and recorded, never midway by the signal.
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        sigaction(number, &sa, nullptr);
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

ConsoleHost::Answer ConsoleHost::ReadAnswer(std::string& reply)
{
    reply.clear();
    bool tooLong = false;
    for (;;) {
        errno = 0;
        const int c = std::fgetc(stdin);
        if (c == EOF) {
            const bool interrupted = Interrupted() || (std::ferror(stdin) && errno == EINTR);
            std::clearerr(stdin);
            // A line cut short by the end of input is no answer.
            return interrupted ? Answer::kInterrupted : Answer::kEnd;
        }
        if (c == '\n')
            break;
        if (reply.size() < kLongestAnswer)
            reply.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    // The rest of an overlong line was never looked at: it answers nothing.
    if (tooLong) {
        reply.assign(1, '?');
        return Answer::kLine;
    }
    reply.erase(0, std::min(reply.size(), reply.find_first_not_of(" \t\r")));
    reply.erase(reply.find_last_not_of(" \t\r") + 1);
    for (char& c : reply)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return Answer::kLine;
}

bool ConsoleHost::AskOnTerminal(const std::string& prompt, const char* yes, const char* no, bool& answer)
{
    if (!::isatty(STDIN_FILENO))
        return false;
    EndBarLine();
    for (;;) {
        std::fprintf(stderr, "%s ", prompt.c_str());
        std::fflush(stderr);
        std::string reply;
        if (ReadAnswer(reply) != Answer::kLine) {
            std::fputc('\n', stderr);
            answer = false;
            return true;
        }
        if (reply == yes || reply == no) {
            answer = reply == yes;
            return true;
        }
    }
}

bool ConsoleHost::AskWriteChanges()
{
    if (!::isatty(STDIN_FILENO)) {
        std::fprintf(stderr, "%s\n", TrUtf8("Cli", "no terminal to ask on: nothing written").c_str());
        return false;
    }
    EndBarLine();
    // One question, one whole line: only y or yes writes; anything else, the end of input
    // or Ctrl+C (which also stops the job) is no.
    std::fprintf(stderr, "%s ", TrUtf8("Cli", "write these changes into the radio? (y/n)").c_str());
    std::fflush(stderr);
    std::string reply;
    const Answer answer = ReadAnswer(reply);
    if (answer != Answer::kLine)
        std::fputc('\n', stderr);
    return answer == Answer::kLine && (reply == "y" || reply == "yes");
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
