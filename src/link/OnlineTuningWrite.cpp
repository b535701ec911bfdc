#include "link/OnlineTuningWrite.h"

#include <array>
#include <cstdio>

#include "link/LinkTexts.h"
#include "link/Protocol.h"
#include "link/TuningProtocol.h"
#include "link/TuningTexts.h"

namespace mr {

namespace {

enum class Reply { kExpected, kOther, kLineFailed };

// Drops what the radio said before, then reads one byte. Only a byte the read returned
// counts: a time-out is an answer of the wrong kind. A wrong byte that came is added to
// received, when given.
Reply ClearAndRead(SerialLine& line, std::uint8_t expected, std::vector<std::uint8_t>* received = nullptr)
{
    line.Clear();
    std::uint8_t byte = 0;
    const int r = line.Read(std::span<std::uint8_t>(&byte, 1));
    if (r < 0)
        return Reply::kLineFailed;
    if (r == 1 && byte == expected)
        return Reply::kExpected;
    if (r == 1 && received)
        received->push_back(byte);
    return Reply::kOther;
}

void PauseClearWrite(SerialLine& line, TransferHost& host, std::span<const std::uint8_t> bytes)
{
    host.Sleep(kOnlineBytePauseMs);
    line.Clear();
    line.Write(bytes);
}

bool Handshake(SerialLine& line, TransferHost& host, std::vector<std::uint8_t>* wrongAnswer)
{
    for (const std::uint8_t byte : kProgramModeRequest) {
        line.Clear();
        line.WriteByte(byte);
        host.Sleep(kOnlineBytePauseMs);
    }
    // Only 0x06 lets the tuning go on; a radio answering 0x16 cannot be tuned this way.
    std::vector<std::uint8_t> received;
    const Reply first = ClearAndRead(line, kAck, &received);
    if (first == Reply::kLineFailed)
        return false;
    if (first == Reply::kOther && ClearAndRead(line, kAck, &received) != Reply::kExpected) {
        if (wrongAnswer)
            *wrongAnswer = received;
        return false;
    }

    const std::array<std::uint8_t, 1> ident = {kIdentCommand};
    const std::array<std::uint8_t, 1> identEnd = {kIdentSuffix};
    PauseClearWrite(line, host, ident);
    PauseClearWrite(line, host, identEnd);
    line.Clear();
    std::array<std::uint8_t, kIdentAnswerMax> answer{};
    if (line.Read(answer) < 0)  // the ident itself is not examined
        return false;

    const std::array<std::uint8_t, 1> ack = {kAck};
    PauseClearWrite(line, host, ack);
    return ClearAndRead(line, kAck) == Reply::kExpected;
}

}  // namespace

bool OnlineTuningAttempt(SerialLine& line, TransferHost& host, const OnlineTuningRequest& request,
                         std::vector<std::uint8_t>* handshakeAnswer)
{
    if (handshakeAnswer)
        handshakeAnswer->clear();
    host.Sleep(kOnlineAttemptPauseMs);
    if (!Handshake(line, host, handshakeAnswer))
        return false;

    line.Clear();
    host.Sleep(kOnlineBytePauseMs);
    line.WriteByte(kOnlineHeaderCommand);
    const std::array<std::uint8_t, 1> code = {request.itemCode};
    const std::array<std::uint8_t, 2> codeAndEnd = {request.itemCode, kOnlineHeaderSuffix};
    PauseClearWrite(line, host, code);
    PauseClearWrite(line, host, codeAndEnd);
    if (ClearAndRead(line, kOnlineAnswer) != Reply::kExpected)
        return false;

    PauseClearWrite(line, host, request.frequencies);
    if (ClearAndRead(line, kOnlineAnswer) != Reply::kExpected)
        return false;

    PauseClearWrite(line, host, request.settings);
    return ClearAndRead(line, kOnlineAnswer) == Reply::kExpected;
}

std::string AnswerBytesText(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    char cell[8];
    for (const std::uint8_t b : bytes) {
        std::snprintf(cell, sizeof cell, "0x%02X", b);
        if (!text.empty())
            text += ' ';
        text += cell;
    }
    return text;
}

LinkOutcome RunOnlineTuningWrite(RadioPort& port, TransferHost& host, const OnlineTuningRequest& request,
                                 const WrongHandshakeText& explain)
{
    SerialLine& line = port.Line();
    line.Clear();
    std::vector<std::uint8_t> handshakeAnswer;
    for (;;) {
        if (OnlineTuningAttempt(line, host, request, &handshakeAnswer)) {
            port.Close();
            host.ShowMessage(kTextOnlineFinished);
            return LinkOutcome::kCompleted;
        }
        // The box's own words and the explanation are separate pieces, so the host shows each
        // in the reader's language.
        Message text = LinkMessage(kTextTuneTryAgain);
        if (explain && !handshakeAnswer.empty())
            text = Message::Of(nullptr, "%1\n\n%2", {std::move(text), explain(handshakeAnswer)});
        if (!host.AskRetry(text)) {
            port.Close();
            return LinkOutcome::kFailed;
        }
    }
}

}  // namespace mr
