#include "link/Verify.h"

#include "link/BlockTransfer.h"
#include "link/ForwardingHost.h"
#include "link/Handshake.h"
#include "model/TrNoop.h"

namespace mr {

namespace {

// The host of the write, except that the version question is not asked a second time: the
// user has just said "继续" for this radio.
class ContinuingHost : public ForwardingHost {
public:
    using ForwardingHost::ForwardingHost;
    bool AskVersion() override { return true; }
};

// The settle pause is slept in steps so that a cancel is answered at once.
constexpr int kSettleStepMs = 10;

}  // namespace

VerifyResult VerifyWrite(SerialLine& line, TransferHost& host, const RadioImage& written)
{
    ContinuingHost continuing(host);
    continuing.BeginStage(TransferStage::kVerify);
    VerifyResult result;
    for (int waited = 0; waited < kVerifySettleMs; waited += kSettleStepMs) {
        if (continuing.PumpStep()) {
            result.outcome = LinkOutcome::kCancelled;
            return result;
        }
        continuing.Sleep(kSettleStepMs);
    }
    result.outcome = RunHandshake(line, continuing);
    if (result.outcome != LinkOutcome::kCompleted)
        return result;
    // Bytes beyond the written range are compared against themselves: only the write's own
    // bytes can differ.
    RadioImage readBack = written;
    result.outcome = ReadBlockRange(line, continuing, readBack, kWriteBlocks, nullptr);
    if (result.outcome != LinkOutcome::kCompleted)
        return result;
    result.differences = CompareImages(written, readBack, kWriteEnd);
    if (!result.differences.empty())
        result.outcome = LinkOutcome::kFailed;
    return result;
}

Message VerifyDifferencesHeader()
{
    return DifferenceHeaderLine(Message::Of("Link", MR_TR_NOOP("Link", "写入的值")),
                                Message::Of("Link", MR_TR_NOOP("Link", "对讲机中的值")));
}

}  // namespace mr
