#include "link/Transfer.h"

#include "link/BlockTransfer.h"
#include "link/Handshake.h"

namespace mr {

LinkOutcome RunTransfer(SerialLine& line, TransferHost& host, TransferDirection direction, RadioImage& image,
                        const std::string& commandWord)
{
    return RunTransfer(line, host, direction, image, CommandWordSource([commandWord] { return commandWord; }));
}

LinkOutcome RunTransfer(SerialLine& line, TransferHost& host, TransferDirection direction, RadioImage& image,
                        const CommandWordSource& commandWord)
{
    const LinkOutcome outcome = RunHandshake(line, host);
    if (outcome != LinkOutcome::kCompleted)
        return outcome;
    return direction == TransferDirection::kWrite ? WriteBlocks(line, host, image)
                                                  : ReadBlocks(line, host, image, commandWord);
}

}  // namespace mr
