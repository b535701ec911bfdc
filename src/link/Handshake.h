#pragma once
// Puts the radio into programming mode before a block transfer.
#include "link/LinkOutcome.h"
#include "link/SerialLine.h"
#include "link/TransferHost.h"

namespace mr {

inline constexpr int kHandshakeAttempts = 15;  // attempts in one series before the error box
inline constexpr int kAckWriteTries = 3;       // writes of the acknowledgement before giving up
inline constexpr int kProgramRequestPumpSteps = 7;
inline constexpr int kReadyWaitPumpSteps = 601;

// The line must be open. Returns kCompleted when the radio is ready for block commands. On
// any other outcome the line is left open: the caller closes it.
LinkOutcome RunHandshake(SerialLine& line, TransferHost& host);

// The program-mode request byte by byte after a full purge: pause 1 ms, clear, write.
void SendProgramModeRequest(SerialLine& line, TransferHost& host);

// Reads up to two single bytes and returns the first that is 0x06 or 0x16, or -1. Only a
// byte just received counts; a failing read call ends the search at once.
int ReadAcceptedAnswer(SerialLine& line);

}  // namespace mr
