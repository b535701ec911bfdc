/*
 * Moves the radio image over the serial line block by block. WriteBlocks sends each block as a
 * header followed by data and waits for one acknowledgement byte. ReadBlockRange sends a request,
 * stores the answer's payload, checks the command word after the second block and acknowledges it.
 * ReadBlocks runs that range on a staging copy and commits it only on completion. Progress, errors
 * and cancels pass through the host between blocks.
 */
#include "link/BlockTransfer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "link/LinkTexts.h"
#include "link/Protocol.h"
#include "model/FormTexts.h"

namespace mr {

namespace {

void StepProgress(TransferHost& host, int& position, int last)
{
    // Position rises by one per call until it has passed last, so the highest value set is last +
    // 1; later calls change nothing.
    if (position > last)
        return;
    ++position;
    host.SetProgress(position);
    host.SetStatus(std::to_string(position));
}

void PutAddress(std::uint8_t* frame, std::size_t address)
{
    // Big-endian address after the command byte: address 0x108 gives bytes 0x01, 0x08; only the
    // low 16 bits are kept.
    frame[1] = static_cast<std::uint8_t>(address >> 8);
    frame[2] = static_cast<std::uint8_t>(address & 0xFF);
}

std::string TrimRight(std::string text)
{
    // Strips, from the end only, the six characters the C locale counts as white space.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n' ||
                             text.back() == '\v' || text.back() == '\f'))
        text.pop_back();
    return text;
}

}  // namespace

bool CommandWordMatches(const RadioImage& image, const std::string& commandWord)
{
    return TrimRight(CommandWordFromImage(image)) == TrimRight(commandWord);
}

LinkOutcome WriteBlocks(SerialLine& line, TransferHost& host, const RadioImage& image, int* blocksSent)
{
    int sentCount = 0;
    // Publishes the running count after every block, so a failure or cancel still leaves
    // blocksSent accurate.
    const auto sent = [&sentCount, blocksSent] {
        if (blocksSent != nullptr)
            *blocksSent = sentCount;
    };
    // The first header is addressed at 0; each later one is rewritten once the previous block is
    // acknowledged.
    std::array<std::uint8_t, kBlockHeaderSize> header = {kWriteCommand, 0x00, 0x00, kBlockLength};
    std::array<std::uint8_t, kBlockSize> data{};
    std::memcpy(data.data(), image.data(), kBlockSize);
    int position = 0;
    sent();
    for (int k = 0; k < kWriteBlocks; ++k) {
        const std::size_t address = kBlockSize * static_cast<std::size_t>(k);
        line.Clear();
        line.Write(header);
        host.Sleep(kWriteHeaderPauseMs);
        line.Clear();
        line.Write(data);
        // Counted as soon as the data is on the line, before the radio answers.
        ++sentCount;
        sent();
        std::uint8_t answer = 0;
        // Anything other than exactly one kAck byte ends the write at once, with no retry.
        if (line.Read(std::span<std::uint8_t>(&answer, 1)) != 1 || answer != kAck) {
            // The radio may hold some of the new blocks and the old rest, as after a cancel.
            host.ShowMessage(kTextWriteBlockErrorIncomplete);
            return LinkOutcome::kFailed;
        }
        // The next header and data are prepared only while a block remains, so no bytes past the
        // sent range are read.
        if (k + 1 < kWriteBlocks) {
            PutAddress(header.data(), address + kBlockSize);
            std::memcpy(data.data(), image.data() + address + kBlockSize, kBlockSize);
        }
        StepProgress(host, position, kProgressRange - 2);  // the bar stops at 122
        // Once the last block is in, the radio holds the whole configuration: a cancel
        // pressed during the closing pause changes nothing.
        const bool last = k + 1 == kWriteBlocks;
        for (int i = 0; i < kWriteBlockPumpSteps; ++i) {
            // On the last block a cancel is not checked, but the pump steps still run.
            if (!last && host.CancelRequested()) {
                // The radio already holds the first blocks of the new data and the rest of
                // the old: the user must know it needs writing again.
                host.ShowMessage(kTextWriteIncomplete);
                return LinkOutcome::kCancelled;
            }
            host.PumpStep();
        }
        host.Sleep(kWriteBlockPauseMs);
    }
    return LinkOutcome::kCompleted;
}

LinkOutcome ReadBlockRange(SerialLine& line, TransferHost& host, RadioImage& image, int blocks,
                           const CommandWordSource& commandWord)
{
    std::array<std::uint8_t, kBlockHeaderSize> request = {kReadCommand, 0x00, 0x00, kBlockLength};
    int position = 0;
    for (int k = 0; k < blocks; ++k) {
        const std::size_t address = kBlockSize * static_cast<std::size_t>(k);
        line.Clear();
        line.Write(request);
        std::array<std::uint8_t, kReadAnswerSize> answer{};
        // A short answer fails the read; the image keeps the blocks stored before this one.
        if (line.Read(answer) < kReadAnswerSize) {
            host.ShowMessage(kTextShortAnswer);
            return LinkOutcome::kFailed;
        }
        // The request is readdressed to block k+1 before this answer is used.
        PutAddress(request.data(), address + kBlockSize);
        line.Clear();
        // The answer's first kBlockHeaderSize bytes are its header; only the payload after them is
        // stored.
        std::memcpy(image.data() + address, answer.data() + kBlockHeaderSize, kBlockSize);
        // The typed word is fetched now rather than at the start, so edits made during the
        // handshake count; a mismatch stops before the radio is acknowledged.
        if (k == 1 && commandWord && !CommandWordMatches(image, commandWord())) {
            host.ShowMessage(kTextPasswordIncorrect);
            return LinkOutcome::kFailed;
        }
        StepProgress(host, position, kProgressRange - 1);  // the bar stops at 123
        host.Sleep(kReadAckPauseMs);
        line.Clear();
        // Each block is acknowledged by the program, and the radio must answer with kAck.
        line.WriteByte(kAck);
        std::uint8_t ack = 0;
        if (line.Read(std::span<std::uint8_t>(&ack, 1)) != 1 || ack != kAck) {
            host.ShowMessage(kTextReadAckError);
            return LinkOutcome::kFailed;
        }
        for (int i = 0; i < kReadBlockPumpSteps; ++i) {
            // Unlike the write, a true result from PumpStep itself means the user cancelled.
            if (host.PumpStep())
                return LinkOutcome::kCancelled;
        }
        host.Sleep(kReadBlockPauseMs);
    }
    return LinkOutcome::kCompleted;
}

LinkOutcome ReadBlocks(SerialLine& line, TransferHost& host, RadioImage& image, const CommandWordSource& commandWord)
{
    // Blocks go into a copy, so the caller's image changes only when every block arrived and
    // matched.
    RadioImage staging = image;
    // No command word source still means an empty typed word, never "no comparison".
    const CommandWordSource word = commandWord ? commandWord : CommandWordSource([] { return std::string(); });
    const LinkOutcome outcome = ReadBlockRange(line, host, staging, kReadBlocks, word);
    if (outcome == LinkOutcome::kCompleted)
        image = staging;
    return outcome;
}

}  // namespace mr
