#pragma once
// Checking a write: the radio is put into programming mode again and the written range read
// back and compared with what was sent.
#include <string>
#include <vector>

#include "link/LinkOutcome.h"
#include "link/SerialLine.h"
#include "link/TransferHost.h"
#include "model/ImageDiff.h"
#include "model/Message.h"
#include "model/RadioImage.h"

namespace mr {

struct VerifyResult {
    // kCompleted: every written byte read back as sent. kFailed: the read-back failed (its
    // message already shown) or differences is not empty (shown by the caller, which knows
    // how its user wants to see a list). kCancelled: the user stopped it.
    LinkOutcome outcome = LinkOutcome::kFailed;
    std::vector<ImageDifference> differences;  // written (a) against read back (b)
};

// How long the radio is left alone between the last written block and the check's handshake.
// The radio stores each block as it acknowledges it, but it may still be committing the last
// ones to its memory (a few milliseconds a page) or leaving programming mode when the check
// begins; a handshake sent into that is lost and would end a good write with a communication
// error. 300 ms is many times what storing a page takes and leaves room for a restart of the
// radio's controller, at a small cost next to the seconds a write and its check take.
inline constexpr int kVerifySettleMs = 300;

// After a completed write, on the line still open: a pause of kVerifySettleMs (a cancel is
// still answered), then a new handshake (the version question is answered as the user
// answered it for the write, "继续"), then 0x000..0x3D7 read back. The progress shows it as
// its own stage. The line is left open; written is never changed.
VerifyResult VerifyWrite(SerialLine& line, TransferHost& host, const RadioImage& written);

// The line above the DifferenceLine lines of the check's differences: it names the columns,
// the value written, then the value the radio holds.
Message VerifyDifferencesHeader();

}  // namespace mr
