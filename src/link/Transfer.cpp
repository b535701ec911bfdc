/*
 * Chains the handshake, the block transfer in the chosen direction and, for a write every block of
 * which completed, the read-back check into one report. A step runs only when the one before it
 * completed, so the report carries the outcome of the last step that ran.
 */
#include "link/Transfer.h"

#include "link/BlockTransfer.h"
#include "link/Handshake.h"

namespace mr {

TransferReport RunTransfer(SerialLine& line, TransferHost& host, TransferDirection direction, RadioImage& image,
                           const CommandWordSource& commandWord, const TransferOptions& options)
{
    TransferReport report;
    report.outcome = RunHandshake(line, host);
    if (report.outcome == LinkOutcome::kCompleted) {
        // Only a write counts its blocks into the report; a read passes the command word source so
        // it can be compared.
        report.outcome = direction == TransferDirection::kWrite ? WriteBlocks(line, host, image, &report.blocksSent)
                                                                : ReadBlocks(line, host, image, commandWord);
        report.written = direction == TransferDirection::kWrite && report.outcome == LinkOutcome::kCompleted;
    }
    if (report.written && options.verify) {
        VerifyResult verify = VerifyWrite(line, host, image);
        report.outcome = verify.outcome;
        report.differences = std::move(verify.differences);
        // Unchecked means the check itself stopped before finding anything; when it did find
        // differences, the write has simply failed and the list is shown by the caller.
        report.unchecked = verify.outcome != LinkOutcome::kCompleted && report.differences.empty();
    }
    return report;
}

LinkOutcome RunBackupRead(SerialLine& line, TransferHost& host, RadioImage& image, const std::string& commandWord,
                          TransferStage stage)
{
    // The read is shown under the caller's stage and runs with the default options; a read never
    // triggers the check.
    host.BeginStage(stage);
    return RunTransfer(line, host, TransferDirection::kRead, image, FixedCommandWord(commandWord)).outcome;
}

}  // namespace mr
