#pragma once
// Sends one tuning value with its test channel to a radio: the programming handshake, the
// tuning header, the frequency frame and the settings frame, each answered 'H'.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "link/LinkOutcome.h"
#include "link/OnlineTuningFrames.h"
#include "link/RadioPort.h"
#include "link/SerialLine.h"
#include "link/TransferHost.h"

namespace mr {

struct OnlineTuningRequest {
    std::uint8_t itemCode = 0;  // the tuning item's code byte
    TuningFrame frequencies{};
    TuningFrame settings{};
};

// Pauses of the online write, in milliseconds.
inline constexpr int kOnlineAttemptPauseMs = 700;  // before each attempt
inline constexpr int kOnlineBytePauseMs = 1;       // between the single writes

// One attempt on an open line (configured with kOnlineTuningTimeouts): true when the radio
// answered the settings frame with 'H'. Any missing or wrong answer, or a failing read,
// ends the attempt at once. When the attempt ended because the radio answered the
// program-mode request with something other than 0x06, handshakeAnswer (if given) receives
// the bytes it sent; otherwise it is left empty.
bool OnlineTuningAttempt(SerialLine& line, TransferHost& host, const OnlineTuningRequest& request,
                         std::vector<std::uint8_t>* handshakeAnswer = nullptr);

// The bytes as "0x16" or "0x16 0x41".
std::string AnswerBytesText(const std::vector<std::uint8_t>& bytes);

// Says, in the front end's words and language, what a radio that answered the program-mode request with
// these bytes (never 0x06) means for online tuning.
using WrongHandshakeText = std::function<std::string(const std::vector<std::uint8_t>& answer)>;

// On a port opened with kOnlineTuningTimeouts: attempts until one succeeds or the user
// chooses Cancel in the error box; each Retry is a whole new attempt on the port that is
// still open. The port is closed on both ways out, before "Finish successfully!" is shown.
// A radio that answered the program-mode request, but not with the 0x06 online tuning needs
// (a radio that accepts programming with 0x16, say), has explain's text added to the box.
LinkOutcome RunOnlineTuningWrite(RadioPort& port, TransferHost& host, const OnlineTuningRequest& request,
                                 const WrongHandshakeText& explain = {});

}  // namespace mr
