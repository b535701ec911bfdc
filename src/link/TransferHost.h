#pragma once
// What the user sees of an exchange with the radio. The desktop program implements it with
// the progress dialog and message boxes, the command-line tool with a progress bar and
// prompts. The exchange itself runs on the caller's thread and hands control to the host
// only through these calls.
#include <string>

#include "model/Message.h"

namespace mr {

// The stages of an exchange that the progress display shows one after the other.
enum class TransferStage {
    kRead,    // the radio into the program
    kWrite,   // the program into the radio
    kVerify,  // the written range read back and compared
    kBackup,  // the radio read into a backup file before a write
};

class TransferHost {
public:
    virtual ~TransferHost() = default;

    // The status line of the progress display.
    virtual void SetStatus(const std::string& text) = 0;
    // The progress bar: 0..kProgressRange.
    virtual void SetProgress(int position) = 0;
    // Handles at most one pending user event; returns whether cancel has been asked.
    virtual bool PumpStep() = 0;
    // Whether cancel has been asked, without handling any event.
    virtual bool CancelRequested() = 0;
    // The version question ("请选择正确的软件版本。"); true for "继续".
    virtual bool AskVersion() = 0;
    // An OK box.
    virtual void ShowMessage(const std::string& text) = 0;
    // A Retry/Cancel box; true for Retry. The text is whole, so each language shows its own
    // wording of every piece.
    virtual bool AskRetry(const Message& text) = 0;
    // A plain pause of the calling thread.
    virtual void Sleep(int milliseconds) = 0;
    // A new stage begins: the progress display starts again from 0 under the stage's title.
    // Exchanges of one stage only need not call it.
    virtual void BeginStage(TransferStage stage) { (void)stage; }
};

inline constexpr int kProgressRange = 123;

}  // namespace mr
