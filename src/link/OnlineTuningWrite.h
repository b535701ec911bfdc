#pragma once
// Sends one tuning value with its test channel to a radio: the programming handshake, the
// tuning header, the frequency frame and the settings frame, each answered 'H'.
#include <cstdint>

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
// ends the attempt at once.
bool OnlineTuningAttempt(SerialLine& line, TransferHost& host, const OnlineTuningRequest& request);

// On a port opened with kOnlineTuningTimeouts: attempts until one succeeds or the user
// chooses Cancel in the error box; each Retry is a whole new attempt on the port that is
// still open. The port is closed on both ways out, before "Finish successfully!" is shown.
LinkOutcome RunOnlineTuningWrite(RadioPort& port, TransferHost& host, const OnlineTuningRequest& request);

}  // namespace mr
