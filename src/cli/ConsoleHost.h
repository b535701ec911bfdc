#pragma once
// The transfer's user interface on a terminal: progress on stderr, questions on stdin.
#include <string>

#include "link/TransferHost.h"

namespace mr::cli {

// A text of the link (its messages, titles and questions) as the user reads it in the chosen
// language.
std::string LinkText(const std::string& text);

class ConsoleHost : public TransferHost {
public:
    // assumeYes answers the version question with "继续". lineProgress forces one line per
    // 10 % instead of a bar (used when stderr is no terminal, and with the byte trace).
    ConsoleHost(bool assumeYes, bool lineProgress);

    void SetStatus(const std::string& text) override;
    void SetProgress(int position) override;
    bool PumpStep() override;
    bool CancelRequested() override;
    bool AskVersion() override;
    void ShowMessage(const std::string& text) override;
    bool AskRetry(const Message& text) override;
    void Sleep(int milliseconds) override;
    void BeginStage(TransferStage stage) override;

    // Ends the bar's line; prints 100 % after a completed transfer.
    void Finish(bool completed);
    // Asks on the terminal whether the changes just listed are to be written: true only for a
    // whole line "y" or "yes" (any case, blanks around it ignored); false for anything else,
    // the end of input, Ctrl+C (Interrupted() then says so), and without a terminal.
    bool AskWriteChanges();
    // Ctrl+C, SIGTERM and SIGHUP ask for cancel instead of killing the program mid-exchange.
    static void InstallInterruptHandler();
    // Whether Ctrl+C (or SIGTERM, SIGHUP) has come since the handler was installed.
    static bool Interrupted();

private:
    enum class Answer { kLine, kEnd, kInterrupted };
    // One whole line from stdin, without its end and surrounding blanks, in lower case.
    static Answer ReadAnswer(std::string& reply);
    void EndBarLine();
    bool AskOnTerminal(const std::string& prompt, const char* yes, const char* no, bool& answer);

    bool m_bAssumeYes;
    bool m_bBar;
    bool m_bBarShown = false;
    int m_nLastTenth = 0;
    bool m_bStageProgress = false;  // the current stage has shown progress
    std::string m_strLastStatus;
};

}  // namespace mr::cli
