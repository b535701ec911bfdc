#pragma once
// Moving the memory image between the program and a radio that is ready (after the
// handshake), in 8-byte blocks.
#include <functional>
#include <string>

#include "link/LinkOutcome.h"
#include "link/SerialLine.h"
#include "link/TransferHost.h"
#include "model/RadioImage.h"

namespace mr {

// The typed command word, asked for when the read compares it: the user may still edit the
// field while the handshake runs.
using CommandWordSource = std::function<std::string()>;
// A command word known before the exchange starts (the command line, a backup read).
inline CommandWordSource FixedCommandWord(std::string word)
{
    return [word = std::move(word)] { return word; };
}

inline constexpr int kWriteBlockPumpSteps = 201;
inline constexpr int kReadBlockPumpSteps = 199;
// Pauses the radio needs, in milliseconds.
inline constexpr int kWriteHeaderPauseMs = 1;  // between a write block's header and its data
inline constexpr int kWriteBlockPauseMs = 1;   // after each written block
inline constexpr int kReadAckPauseMs = 15;     // before acknowledging a read answer
inline constexpr int kReadBlockPauseMs = 20;   // after each read block

// Sends image bytes 0x000..0x3D7 (123 blocks). The rest of the image never leaves the
// program. Errors are reported through the host, and so is a cancel between blocks, which
// leaves the radio half written. blocksSent, when given, gets the number of blocks whose
// bytes went onto the line, acknowledged or not.
LinkOutcome WriteBlocks(SerialLine& line, TransferHost& host, const RadioImage& image, int* blocksSent = nullptr);

// Fetches all 128 blocks into a staging copy and hands it over only when every block arrived
// and the radio's command word matched the typed one (trailing white space ignored): after a
// short answer, a wrong acknowledgement, a mismatch or a cancel, image is exactly as it was.
LinkOutcome ReadBlocks(SerialLine& line, TransferHost& host, RadioImage& image, const CommandWordSource& commandWord);

// Reads blocks 0..blocks-1 into image as they arrive, with the read's pauses, progress and
// acknowledgements; the command word is compared after block 1 only when commandWord is set.
// On any outcome but kCompleted image holds the blocks read so far.
LinkOutcome ReadBlockRange(SerialLine& line, TransferHost& host, RadioImage& image, int blocks,
                           const CommandWordSource& commandWord);

// The comparison the read makes after block 1: digits of bytes 0x000..0x005 against the
// typed command word, trailing white space removed from both.
bool CommandWordMatches(const RadioImage& image, const std::string& commandWord);

}  // namespace mr
