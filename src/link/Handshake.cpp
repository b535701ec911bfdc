/*
 * Brings the radio into programming mode over an already open line. RunHandshake runs series of
 * StageAttempt calls, each sending the program-mode request and reading the answer. Once the radio
 * accepts, IdentAndAcknowledge sends the ident command, acknowledges, and waits for the radio's
 * ready byte. PumpWithPauses lets the host process events and report a cancel between steps, and a
 * kAck answer makes the host's AskVersion decide whether to send the request again.
 */
#include "link/Handshake.h"

#include <array>

#include "link/LinkTexts.h"
#include "link/Protocol.h"

namespace mr {

namespace {

// Pump steps with a 1 ms pause after each; true when cancel was asked.
bool PumpWithPauses(TransferHost& host, int steps)
{
    // Stops at the first step that reports cancel, so with steps 7 the loop costs at most seven
    // pumps and seven 1 ms sleeps.
    for (int i = 0; i < steps; ++i) {
        if (host.PumpStep())
            return true;
        host.Sleep(1);
    }
    return false;
}

enum class Step { kAttemptFailed, kIdent, kAbandonCancel, kAbandonRefused };

Step StageAttempt(SerialLine& line, TransferHost& host)
{
    if (PumpWithPauses(host, kProgramRequestPumpSteps))
        return Step::kAbandonCancel;
    SendProgramModeRequest(line, host);
    host.SetStatus(kTextWaitingRadio);
    const int answer = ReadAcceptedAnswer(line);
    if (answer == kAnswerAccept)
        return Step::kIdent;
    // Here answer is -1: both reads timed out, brought other bytes or failed.
    if (answer != kAck)
        return Step::kAttemptFailed;

    // 0x06: the radio may run another software version; the user decides.
    if (!host.AskVersion())
        return Step::kAbandonRefused;
    host.Sleep(20);
    if (PumpWithPauses(host, kProgramRequestPumpSteps))
        return Step::kAbandonCancel;
    SendProgramModeRequest(line, host);
    host.SetStatus(kTextWaitingRadioAgain);
    // On the second request either accepted byte moves on to ident; the version question is asked
    // at most once per attempt.
    return ReadAcceptedAnswer(line) >= 0 ? Step::kIdent : Step::kAttemptFailed;
}

enum class IdentResult { kReady, kError, kCancel };

IdentResult IdentAndAcknowledge(SerialLine& line, TransferHost& host)
{
    host.Sleep(1);
    line.Clear();
    line.WriteByte(kIdentCommand);
    host.Sleep(1);
    line.Clear();
    line.WriteByte(kIdentSuffix);
    line.Clear();
    std::array<std::uint8_t, kIdentAnswerMax> ident{};
    if (line.Read(ident) < 0)  // the ident answer itself is not examined
        return IdentResult::kError;

    // A write that keeps failing means the device is gone; three tries, then the error box.
    bool written = false;
    for (int tries = 0; tries < kAckWriteTries && !written; ++tries) {
        line.Clear();
        written = line.WriteByte(kAck);
        if (!written)
            host.ShowMessage(kTextSendFailed);
    }
    if (!written)
        return IdentResult::kError;

    std::uint8_t ready = 0;
    const int r = line.Read(std::span<std::uint8_t>(&ready, 1));
    if (r < 0)
        return IdentResult::kError;
    // A timed-out read or any other byte is not accepted: the host still gets kReadyWaitPumpSteps
    // pumps so a cancel asked now ends as kCancel, otherwise the attempt counts as an error and
    // RunHandshake offers retry.
    if (r == 1 && ready == kAck)
        return IdentResult::kReady;
    return PumpWithPauses(host, kReadyWaitPumpSteps) ? IdentResult::kCancel : IdentResult::kError;
}

}  // namespace

void SendProgramModeRequest(SerialLine& line, TransferHost& host)
{
    line.Purge();
    for (const std::uint8_t byte : kProgramModeRequest) {
        host.Sleep(1);
        line.Clear();
        line.WriteByte(byte);
    }
}

int ReadAcceptedAnswer(SerialLine& line)
{
    // A read of 0 bytes or an unaccepted byte uses up one of the two reads, so an unaccepted byte
    // followed by kAck still returns kAck.
    for (int read = 0; read < 2; ++read) {
        std::uint8_t byte = 0;
        const int r = line.Read(std::span<std::uint8_t>(&byte, 1));
        if (r < 0)
            return -1;
        if (r == 1 && (byte == kAck || byte == kAnswerAccept))
            return byte;
    }
    return -1;
}

LinkOutcome RunHandshake(SerialLine& line, TransferHost& host)
{
    host.SetStatus(kTextCheckingPort);
    for (;;) {
        IdentResult ident = IdentResult::kError;
        // A failed attempt waits 2 ms and tries again; kIdent ends the series whatever
        // IdentAndAcknowledge returns, so an ident error goes straight to the retry box.
        for (int n = 1; n <= kHandshakeAttempts; ++n) {
            const Step step = StageAttempt(line, host);
            if (step == Step::kAbandonCancel)
                return LinkOutcome::kCancelled;
            if (step == Step::kAbandonRefused)
                return LinkOutcome::kRefused;
            if (step == Step::kIdent) {
                ident = IdentAndAcknowledge(line, host);
                break;
            }
            host.Sleep(2);
        }
        if (ident == IdentResult::kReady)
            return LinkOutcome::kCompleted;
        if (ident == IdentResult::kCancel)
            return LinkOutcome::kCancelled;
        // Retry starts a new series of attempts on the port that is still open.
        if (!host.AskRetry(LinkMessage(kTextCommError)))
            return LinkOutcome::kFailed;
    }
}

}  // namespace mr
