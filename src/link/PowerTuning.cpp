#include "link/PowerTuning.h"

#include <algorithm>
#include <array>

#include "link/Handshake.h"
#include "link/LinkTexts.h"
#include "link/Protocol.h"
#include "link/TuningProtocol.h"
#include "model/ImageLayout.h"
#include "model/TrNoop.h"

namespace mr {

namespace {

constexpr int kPumpSteps = 7;          // pump steps between the parts of a live write
constexpr int kPausePumpChunkMs = 10;  // a pumping pause sleeps at most this long at a time
constexpr int kFailedLiveWritePauseMs = 2;
constexpr int kFailedClosingPauseMs = 2;

const PowerTuningKind kHigh = {
    MR_TR_NOOP("Tuning", "高功率调试"), kQueryHighPower, kHighPowerTune, 0x03F9, 250, true, 2, 1};
const PowerTuningKind kLow = {
    MR_TR_NOOP("Tuning", "低功率调试"), kQueryLowPower, kLowPowerTune, 0x03F8, 200, false, 1, 1};

bool IsAccepted(int byte)
{
    return byte == kAck || byte == kAnswerAccept;
}

// One byte as the answer rule counts it: the byte, -1 for none, -2 for a failing read call.
// Answers are read without clearing the input after the request went out: our writes return
// once the bytes are on the wire, and a radio that answers at once would have its answer
// thrown away. Stale bytes are dropped by the clear before each write.
constexpr int kNoByte = -1;
constexpr int kReadFailed = -2;

int ReadOne(SerialLine& line)
{
    std::uint8_t byte = 0;
    const int r = line.Read(std::span<std::uint8_t>(&byte, 1));
    if (r < 0)
        return kReadFailed;
    return r == 1 ? byte : kNoByte;
}

void PumpWithPauses(TransferHost& host)
{
    for (int i = 0; i < kPumpSteps; ++i) {
        host.PumpStep();
        host.Sleep(1);
    }
}

// Pause 1 ms, clear, write the byte: how single-byte commands go out.
void SendPaused(SerialLine& line, TransferHost& host, std::uint8_t byte)
{
    host.Sleep(1);
    line.Clear();
    line.WriteByte(byte);
}

// One attempt of the command's handshake; the pause its failure asks for, or 0 on success.
int HandshakeAttempt(SerialLine& line, TransferHost& host, const PowerTuningKind& kind)
{
    for (int i = 0; i < kProgramRequestPumpSteps; ++i)
        host.PumpStep();
    SendProgramModeRequest(line, host);
    const int first = ReadOne(line);
    if (IsAccepted(first))
        return 0;
    if (first == kReadFailed)
        return kind.failedReadPauseMs;
    return IsAccepted(ReadOne(line)) ? 0 : kind.failedAttemptPauseMs;
}

enum class LiveFailure { kNone, kL1, kL2, kL3 };

LiveFailure LiveWriteAttempt(SerialLine& line, TransferHost& host, const PowerTuningKind& kind, std::uint8_t value)
{
    for (const std::uint8_t byte : kTuningModeRequest) {
        line.Clear();
        line.WriteByte(byte);
    }
    const int mode = ReadOne(line);
    if (mode == kReadFailed)
        return LiveFailure::kL1;
    if (!IsAccepted(mode))
        return LiveFailure::kL2;

    PumpWithPauses(host);
    SendPaused(line, host, kQueryCommand);
    SendPaused(line, host, kLiveWritePrepare);
    if (!IsAccepted(ReadOne(line)))
        return LiveFailure::kL3;

    PumpWithPauses(host);
    host.Sleep(1);
    line.Clear();
    // The frame's header goes out byte by byte with no clear between, then the value.
    const std::array<std::uint8_t, 4> header = {kWriteCommand, static_cast<std::uint8_t>(kind.writeAddress >> 8),
                                                static_cast<std::uint8_t>(kind.writeAddress & 0xFF), kLiveWriteLength};
    for (const std::uint8_t byte : header) {
        host.Sleep(1);
        line.WriteByte(byte);
    }
    line.Clear();
    line.WriteByte(value);
    return IsAccepted(ReadOne(line)) ? LiveFailure::kNone : LiveFailure::kL3;
}

const char* LiveFailureText(LiveFailure failure)
{
    switch (failure) {
        case LiveFailure::kL1:
            return kTextLiveWriteL1;
        case LiveFailure::kL2:
            return kTextLiveWriteL2;
        case LiveFailure::kL3:
        case LiveFailure::kNone:
            break;
    }
    return kTextLiveWriteL3;
}

}  // namespace

const PowerTuningKind& PowerTuningFor(PowerLevel level)
{
    return level == PowerLevel::kHigh ? kHigh : kLow;
}

int ClampPowerValue(PowerLevel level, int value)
{
    return std::clamp(value, kPowerSliderMin, PowerTuningFor(level).sliderMax);
}

int ScrolledPowerValue(PowerLevel level, ScrollCode code, int value, int thumbPosition)
{
    switch (code) {
        case ScrollCode::kLineLeft:
            --value;
            break;
        case ScrollCode::kLineRight:
            ++value;
            break;
        case ScrollCode::kThumbTrack:
            value = thumbPosition;
            break;
        default:
            break;
    }
    return ClampPowerValue(level, value);
}

bool PumpingPause(TransferHost& host, int milliseconds, const std::function<bool()>& stop)
{
    for (int left = milliseconds; left > 0; left -= kPausePumpChunkMs) {
        host.PumpStep();
        if (stop && stop())
            return false;
        host.Sleep(std::min(left, kPausePumpChunkMs));
    }
    return !(stop && stop());
}

std::optional<std::uint8_t> OpenPowerTuning(SerialLine& line, TransferHost& host, PowerLevel level)
{
    const PowerTuningKind& kind = PowerTuningFor(level);
    for (;;) {
        bool ready = false;
        for (int attempt = 0; attempt < kPowerHandshakeAttempts && !ready; ++attempt) {
            const int pause = HandshakeAttempt(line, host, kind);
            ready = pause == 0;
            if (!ready)
                host.Sleep(pause);
        }
        if (ready)
            break;
        // Ctrl+C on a terminal gives up without the question.
        if (host.CancelRequested() || !host.AskRetry(LinkMessage(kTextTuneCommError)))
            return std::nullopt;
    }

    SendPaused(line, host, kQueryCommand);
    SendPaused(line, host, kind.queryCode);
    std::array<std::uint8_t, kPowerAnswerSize> answer{};
    if (line.Read(answer) < kPowerAnswerSize) {
        // The radio took the request and the query: it must not be left in that state.
        const bool left = ClosePowerTuning(line, host, level) == LinkOutcome::kCompleted;
        host.ShowMessage(kTextTuneShortAnswer);
        if (!left)
            host.ShowMessage(kTextClosingUnconfirmed);
        return std::nullopt;
    }
    SendPaused(line, host, kAck);
    return answer[kPowerAnswerValueIndex];
}

LinkOutcome WritePowerValue(SerialLine& line, TransferHost& host, PowerLevel level, std::uint8_t value)
{
    const PowerTuningKind& kind = PowerTuningFor(level);
    line.Clear();
    int failures = 0;
    for (;;) {
        const LiveFailure failure = LiveWriteAttempt(line, host, kind, value);
        if (failure == LiveFailure::kNone) {
            PumpWithPauses(host);
            return LinkOutcome::kCompleted;
        }
        // Ctrl+C on a terminal: no further attempt, and no question either.
        if (host.CancelRequested())
            return LinkOutcome::kFailed;
        host.Sleep(kFailedLiveWritePauseMs);
        ++failures;
        // From the sixth failure on, each one asks the user; Retry makes one more attempt.
        if (failures >= kLiveWriteAttempts && !host.AskRetry(LinkMessage(LiveFailureText(failure))))
            return LinkOutcome::kFailed;
    }
}

LinkOutcome ClosePowerTuning(SerialLine& line, TransferHost& host, PowerLevel level)
{
    const PowerTuningKind& kind = PowerTuningFor(level);
    line.Clear();
    bool confirmed = false;
    for (int tries = 0; tries < kClosingTries && !confirmed; ++tries) {
        if (tries > 0)
            host.Sleep(kFailedClosingPauseMs);
        PumpingPause(host, kClosingPauseMs);
        line.Purge();
        line.Write(kTuningCloseRequest);
        const int answer = ReadOne(line);
        confirmed = answer == kAck || (kind.closeAcceptsAccept && answer == kAnswerAccept);
    }
    SendPaused(line, host, kQueryCommand);
    SendPaused(line, host, kTuningLeave);
    return confirmed ? LinkOutcome::kCompleted : LinkOutcome::kFailed;
}

}  // namespace mr
