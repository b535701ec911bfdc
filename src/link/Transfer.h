#pragma once
// A whole programming transfer on an open line: handshake, then the blocks in one direction.
#include <string>

#include "link/BlockTransfer.h"
#include "link/LinkOutcome.h"
#include "link/SerialLine.h"
#include "link/TransferHost.h"
#include "model/RadioImage.h"

namespace mr {

enum class TransferDirection { kRead, kWrite };

// Runs the handshake and the block transfer on an open line and leaves it open on every way
// out: the RadioPort that opened it closes it. A read replaces image only when it completed;
// a write never changes it. commandWord gives the typed command word the read compares with the radio's.
LinkOutcome RunTransfer(SerialLine& line, TransferHost& host, TransferDirection direction, RadioImage& image,
                        const CommandWordSource& commandWord);
// The same with a command word fixed in advance.
LinkOutcome RunTransfer(SerialLine& line, TransferHost& host, TransferDirection direction, RadioImage& image,
                        const std::string& commandWord);

}  // namespace mr
