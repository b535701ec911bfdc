#include "sim/SimRadio.h"

#include <algorithm>
#include <charconv>

#include "link/Protocol.h"

namespace mr::sim {

namespace {

constexpr int kRequestSize = static_cast<int>(kProgramModeRequest.size());
constexpr int kMemorySize = static_cast<int>(kImageSize);

// Block index of an address for the faults; unaligned addresses belong to no block.
int BlockOf(int address)
{
    return address % kBlockLength == 0 ? address / kBlockLength : kNoBlock;
}

bool ParseNumber(const std::string& text, int& value)
{
    if (text.empty()) {
        return false;
    }
    int parsed = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    if (ec != std::errc() || ptr != end || parsed < 0) {
        return false;
    }
    value = parsed;
    return true;
}

}  // namespace

bool ParseFault(const std::string& text, SimFaults& faults)
{
    if (text == "silent") {
        faults.silent = true;
        return true;
    }
    if (text == "garbage") {
        faults.garbage = true;
        return true;
    }
    const auto colon = text.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    const std::string name = text.substr(0, colon);
    int value = 0;
    if (!ParseNumber(text.substr(colon + 1), value)) {
        return false;
    }
    if (name == "short") {
        faults.shortAtBlock = value;
    } else if (name == "wrong-ack") {
        faults.wrongAckAtBlock = value;
    } else if (name == "hangup") {
        faults.hangUpAtBlock = value;
    } else if (name == "slow") {
        faults.slowMs = value;
    } else {
        return false;
    }
    return true;
}

std::string CountersText(const SimCounters& counters)
{
    std::string text;
    auto line = [&text](const char* name, long value) {
        text += name;
        text += '=';
        text += std::to_string(value);
        text += '\n';
    };
    line("programModeRequests", counters.programModeRequests);
    line("idents", counters.idents);
    line("acksReceived", counters.acksReceived);
    line("readBlocks", counters.readBlocks);
    line("writeBlocks", counters.writeBlocks);
    line("bytesIn", counters.bytesIn);
    line("bytesOut", counters.bytesOut);
    line("framesRejected", counters.framesRejected);
    return text;
}

SimRadio::SimRadio(const SimOptions& options) : m_options(options), m_image(NewDocumentImage()) {}

bool SimRadio::Ready() const
{
    return m_state == State::Ready || m_state == State::ReadAnswered;
}

std::vector<std::uint8_t> SimRadio::Feed(const std::vector<std::uint8_t>& bytes)
{
    std::vector<std::uint8_t> all;
    for (std::uint8_t byte : bytes) {
        const auto answer = Feed(byte);
        all.insert(all.end(), answer.begin(), answer.end());
    }
    return all;
}

std::vector<std::uint8_t> SimRadio::Feed(std::uint8_t byte)
{
    ++m_counters.bytesIn;
    std::vector<std::uint8_t> out;
    if (m_bHungUp) {
        return out;
    }
    const bool bInWriteFrame = !m_vecFrame.empty() && m_vecFrame[0] == kWriteCommand;
    if (!bInWriteFrame) {
        // The request begins with 0x02 and holds no second 0x02, so a plain prefix match finds
        // it anywhere in the stream.
        if (byte == kProgramModeRequest[m_nRequestMatched]) {
            ++m_nRequestMatched;
        } else {
            m_nRequestMatched = byte == kProgramModeRequest[0] ? 1 : 0;
        }
        if (m_nRequestMatched == kRequestSize) {
            m_nRequestMatched = 0;
            // A frame begun inside the request ('R' is one of its letters) is part of it.
            if (!m_vecFrame.empty() && m_nFrameStart + kRequestSize <= m_counters.bytesIn) {
                DropPartialFrame();
            }
            m_vecFrame.clear();
            StartSession(out);
        } else if (!m_vecFrame.empty()) {
            TakeFrameByte(byte, out);
        } else {
            TakeCommandByte(byte, out);
        }
    } else {
        TakeFrameByte(byte, out);
    }
    if (m_options.faults.silent) {
        out.clear();
    }
    m_counters.bytesOut += static_cast<long>(out.size());
    return out;
}

void SimRadio::LineQuiet()
{
    if (!m_vecFrame.empty()) {
        DropPartialFrame();
    }
}

void SimRadio::DropPartialFrame()
{
    Log(FrameKind::Incomplete, m_vecFrame);
    ++m_counters.framesRejected;
    m_vecFrame.clear();
    m_nFrameSize = 0;
}

void SimRadio::Log(FrameKind kind, std::vector<std::uint8_t> bytes)
{
    m_vecFrames.push_back(Frame{kind, std::move(bytes)});
}

void SimRadio::StartSession(std::vector<std::uint8_t>& out)
{
    ++m_counters.programModeRequests;
    Log(FrameKind::ProgramModeRequest, {kProgramModeRequest.begin(), kProgramModeRequest.end()});
    m_state = State::ProgramMode;
    m_nLastReadBlock = kNoBlock;
    m_nFrameSize = 0;
    if (m_options.faults.garbage) {
        out.push_back(kGarbageByte);
    }
    out.push_back(m_options.answer);
}

void SimRadio::TakeCommandByte(std::uint8_t byte, std::vector<std::uint8_t>& out)
{
    if (m_state == State::Idle) {
        return;
    }
    if (byte == kAck && (m_state == State::IdentSent || m_state == State::ReadAnswered)) {
        Log(FrameKind::Ack, {byte});
        ++m_counters.acksReceived;
        const bool bWrong = m_state == State::ReadAnswered && m_nLastReadBlock != kNoBlock &&
                            m_nLastReadBlock == m_options.faults.wrongAckAtBlock;
        out.push_back(bWrong ? kWrongAck : kAck);
        m_state = State::Ready;
        m_nLastReadBlock = kNoBlock;
        return;
    }
    if (m_state == State::ReadAnswered) {
        // The host went on without acknowledging the last read answer.
        m_state = State::Ready;
        m_nLastReadBlock = kNoBlock;
    }
    if (byte == kIdentCommand) {
        m_nFrameSize = 2;
    } else if (Ready() && (byte == kReadCommand || byte == kWriteCommand)) {
        m_nFrameSize = kBlockHeaderSize;
    } else {
        return;  // not a command in this state: ignored
    }
    m_vecFrame.assign(1, byte);
    m_nFrameStart = m_counters.bytesIn;
}

void SimRadio::TakeFrameByte(std::uint8_t byte, std::vector<std::uint8_t>& out)
{
    m_vecFrame.push_back(byte);
    if (m_vecFrame.size() < m_nFrameSize) {
        return;
    }
    if (m_vecFrame[0] == kIdentCommand) {
        FinishMCommand(out);
    } else if (m_vecFrame.size() == static_cast<std::size_t>(kBlockHeaderSize)) {
        FinishBlockHeader(out);
    } else {
        FinishWriteFrame(out);
    }
}

void SimRadio::FinishMCommand(std::vector<std::uint8_t>& out)
{
    std::vector<std::uint8_t> frame = std::move(m_vecFrame);
    m_vecFrame.clear();
    m_nFrameSize = 0;
    if (frame[1] != kIdentSuffix) {
        Log(FrameKind::Rejected, std::move(frame));
        ++m_counters.framesRejected;
        return;
    }
    Log(FrameKind::IdentRequest, std::move(frame));
    ++m_counters.idents;
    out.insert(out.end(), m_options.ident.begin(), m_options.ident.end());
    m_state = State::IdentSent;
}

void SimRadio::FinishBlockHeader(std::vector<std::uint8_t>& out)
{
    const int address = (m_vecFrame[1] << 8) | m_vecFrame[2];
    const int length = m_vecFrame[3];
    if (length == kBlockLength && BlockOf(address) != kNoBlock && BlockOf(address) == m_options.faults.hangUpAtBlock) {
        Log(m_vecFrame[0] == kReadCommand ? FrameKind::ReadBlock : FrameKind::WriteBlock, m_vecFrame);
        m_vecFrame.clear();
        m_nFrameSize = 0;
        m_bHungUp = true;
        return;
    }
    if (m_vecFrame[0] == kWriteCommand && length > 0) {
        // Whatever the length, that many data bytes follow and belong to the frame.
        m_nFrameSize = static_cast<std::size_t>(kBlockHeaderSize + length);
        return;
    }
    if (m_vecFrame[0] == kWriteCommand) {
        FinishWriteFrame(out);
        return;
    }
    std::vector<std::uint8_t> frame = std::move(m_vecFrame);
    m_vecFrame.clear();
    m_nFrameSize = 0;
    if (length != kBlockLength || address + kBlockLength > kMemorySize) {
        Log(FrameKind::Rejected, std::move(frame));
        ++m_counters.framesRejected;
        return;
    }
    Log(FrameKind::ReadBlock, std::move(frame));
    AnswerRead(address, out);
}

void SimRadio::AnswerRead(int address, std::vector<std::uint8_t>& out)
{
    out.push_back(kReadCommand);
    out.push_back(static_cast<std::uint8_t>(address >> 8));
    out.push_back(static_cast<std::uint8_t>(address & 0xFF));
    out.push_back(kBlockLength);
    out.insert(out.end(), m_image.begin() + address, m_image.begin() + address + kBlockLength);
    const int block = BlockOf(address);
    if (block != kNoBlock && block == m_options.faults.shortAtBlock) {
        out.pop_back();
    }
    ++m_counters.readBlocks;
    m_state = State::ReadAnswered;
    m_nLastReadBlock = block;
}

void SimRadio::FinishWriteFrame(std::vector<std::uint8_t>& out)
{
    std::vector<std::uint8_t> frame = std::move(m_vecFrame);
    m_vecFrame.clear();
    m_nFrameSize = 0;
    const int address = (frame[1] << 8) | frame[2];
    const int length = frame[3];
    if (length != kBlockLength || address + kBlockLength > kMemorySize) {
        Log(FrameKind::Rejected, std::move(frame));
        ++m_counters.framesRejected;
        return;
    }
    const int block = BlockOf(address);
    const bool bRefused = block != kNoBlock && block == m_options.faults.wrongAckAtBlock;
    if (!bRefused) {
        // A refused block is not stored: the radio keeps what it had.
        std::copy(frame.begin() + kBlockHeaderSize, frame.end(), m_image.begin() + address);
        ++m_counters.writeBlocks;
    }
    Log(FrameKind::WriteBlock, std::move(frame));
    out.push_back(bRefused ? kWrongAck : kAck);
}

}  // namespace mr::sim
