#pragma once
// A whole programming transfer on an open line: handshake, then the blocks in one direction.
#include <string>

#include "link/BlockTransfer.h"
#include "link/LinkOutcome.h"
#include "link/SerialLine.h"
#include "link/TransferHost.h"
#include "link/Verify.h"
#include "model/RadioImage.h"

namespace mr {

enum class TransferDirection { kRead, kWrite };

struct TransferOptions {
    bool verify = true;  // a write is read back and compared (VerifyWrite)
};

struct TransferReport {
    LinkOutcome outcome = LinkOutcome::kFailed;
    // What the radio holds that differs from what was written, when the check found any
    // (outcome kFailed, no message shown yet).
    std::vector<ImageDifference> differences;
    // A write: how many blocks went onto the line, and whether every one was acknowledged.
    int blocksSent = 0;
    bool written = false;
    // A write whose check could not start, broke off or was cancelled (outcome kFailed or
    // kCancelled, its reason shown): every block went in, but nobody knows what stuck.
    bool unchecked = false;
};

// Runs the handshake and the block transfer on an open line and leaves it open on every way
// out: the RadioPort that opened it closes it. A read replaces image only when it completed;
// a write never changes it. commandWord gives the typed command word the read compares with
// the radio's. A write is read back and checked unless options.verify is off; the check shows
// as its own stage, and a write whose check fails or finds a difference has failed.
TransferReport RunTransfer(SerialLine& line, TransferHost& host, TransferDirection direction, RadioImage& image,
                           const CommandWordSource& commandWord, const TransferOptions& options = {});

// Reads the whole radio before a write, shown as the given stage: kBackup when a copy is kept,
// kRead when the read only serves to compare. The command word is compared as on any read.
// image is replaced only when the read completed.
LinkOutcome RunBackupRead(SerialLine& line, TransferHost& host, RadioImage& image, const std::string& commandWord,
                          TransferStage stage = TransferStage::kBackup);

}  // namespace mr
