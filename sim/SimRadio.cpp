/*
 * Emulates the radio's end of the programming-cable protocol, one host byte per Feed call. Each
 * byte is first matched against the three equal-size mode requests, except while a 'W' frame is
 * arriving. Otherwise it either starts a frame in TakeCommandByte, which fixes m_nFrameSize from
 * the command byte and m_state, or extends the current frame in TakeFrameByte, which hands a
 * complete frame to one of the Finish handlers. Those handlers update m_state, the memory image,
 * the counters and the bounded frame log, and shape their answers by the configured faults.
 * ParseFault and CountersText convert faults and counters from and to text for a front end.
 */
#include "sim/SimRadio.h"

#include <algorithm>
#include <charconv>

#include "link/Protocol.h"
#include "link/TuningProtocol.h"
#include "model/Codecs.h"

namespace mr::sim {

namespace {

constexpr std::size_t kRequestSize = kProgramModeRequest.size();
// One shared size lets TakeRequestByte use a single buffer and a single length test to recognise
// any of the three requests.
static_assert(kTuningModeRequest.size() == kRequestSize && kTuningCloseRequest.size() == kRequestSize);

// True when bytes is a prefix of request. std::equal walks request for bytes.size() elements, so
// callers must never pass more than kRequestSize bytes.
bool StartsWith(const std::array<std::uint8_t, kRequestSize>& request, const std::vector<std::uint8_t>& bytes)
{
    return std::equal(bytes.begin(), bytes.end(), request.begin());
}
constexpr int kMemorySize = static_cast<int>(kImageSize);

// Block index of an address for the faults; unaligned addresses belong to no block.
int BlockOf(int address)
{
    // For example, if kBlockLength is 8, address 16 is block 2 and address 17 is kNoBlock. A fault
    // set to a block number therefore never fires on an unaligned frame.
    return address % kBlockLength == 0 ? address / kBlockLength : kNoBlock;
}

// Parses a whole non-negative number, decimal or with a 0x prefix, and leaves value untouched on
// failure. "0x3C1" gives 961. "0x" alone is read as decimal and fails at the 'x'. "-5" parses and
// is then refused. Trailing characters and values too large for int also fail.
bool ParseNumber(const std::string& text, int& value)
{
    if (text.empty()) {
        return false;
    }
    // Addresses read best in hex: "0x3C1".
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    int parsed = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data() + (hex ? 2 : 0), end, parsed, hex ? 16 : 10);
    if (ec != std::errc() || ptr != end || parsed < 0) {
        return false;
    }
    value = parsed;
    return true;
}

}  // namespace

// Single-word faults are matched first, then "live-write:L1" to "L3", then the "name:number"
// forms. Something like "live-write:L4" therefore reaches the colon path and fails there, because
// the name "live-write" is not listed. Block numbers and slowMs have no upper bound, online-mute
// must be 1 to 3, and wrong-byte must lie inside memory. A field is assigned only after every
// check passes.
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
    if (text == "short-value") {
        faults.shortValue = true;
        return true;
    }
    if (text == "no-close-ack") {
        faults.neverConfirmClose = true;
        return true;
    }
    for (int kind = 1; kind <= 3; ++kind) {
        if (text == "live-write:L" + std::to_string(kind)) {
            faults.liveWriteFailure = kind;
            return true;
        }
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
    } else if (name == "online-mute" && value >= 1 && value <= 3) {
        faults.onlineMuteAt = value;
    } else if (name == "wrong-byte" && value < kMemorySize) {
        faults.wrongByteAt = value;
    } else {
        return false;
    }
    return true;
}

// Emits one "name=value\n" line per counter. Adding a counter to SimCounters needs a line here
// too, or it never appears.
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
    line("valueQueries", counters.valueQueries);
    line("tuningModeRequests", counters.tuningModeRequests);
    line("liveWrites", counters.liveWrites);
    line("tuningCloses", counters.tuningCloses);
    line("onlineWrites", counters.onlineWrites);
    return text;
}

// Memory starts as a new document image and the state starts Idle, so nothing but a program-mode
// request gets an answer.
SimRadio::SimRadio(const SimOptions& options) : m_options(options), m_image(NewDocumentImage()) {}

// ReadAnswered counts as ready so a host may send its next block frame without acknowledging the
// previous read answer. TakeCommandByte then drops back to Ready.
bool SimRadio::Ready() const
{
    return m_state == State::Ready || m_state == State::ReadAnswered;
}

// Answers are joined in order. AnswerDelayMs afterwards reflects only the turnaround of the last
// byte fed.
std::vector<std::uint8_t> SimRadio::Feed(const std::vector<std::uint8_t>& bytes)
{
    std::vector<std::uint8_t> all;
    for (std::uint8_t byte : bytes) {
        const auto answer = Feed(byte);
        all.insert(all.end(), answer.begin(), answer.end());
    }
    return all;
}

// Frequency bytes 0 to 3 describe receive and bytes 4 to 7 transmit. Settings bytes 0 and 1 are
// the receive tone and bytes 2 and 3 the transmit tone, each passed to ToneToText high byte first;
// byte 7 is the value. An empty decode prints "none" or "OFF". The item code is printed as a
// character.
std::string DescribeOnlineTuning(const OnlineTuningRecord& record)
{
    auto frequency = [](const std::uint8_t* bytes4) {
        const std::string text = FrequencyToText(bytes4);
        return text.empty() ? std::string("none") : text + " MHz";
    };
    auto signalling = [](std::uint8_t low, std::uint8_t high) {
        const std::string text = ToneToText(high, low);
        return text.empty() ? std::string("OFF") : text;
    };
    const auto& f = record.frequencies;
    const auto& s = record.settings;
    return std::string("online tuning: item '") + static_cast<char>(record.item) + "', rx " + frequency(f.data()) +
           " " + signalling(s[0], s[1]) + ", tx " + frequency(f.data() + 4) + " " + signalling(s[2], s[3]) +
           ", value " + std::to_string(s[7]);
}

// bytesIn is counted before any other check, so ignored bytes and bytes after a hang-up are
// counted too. The turnaround is reset so that only answers which set it are delayed.
std::vector<std::uint8_t> SimRadio::Feed(std::uint8_t byte)
{
    ++m_counters.bytesIn;
    m_nTurnaroundMs = 0;
    std::vector<std::uint8_t> out;
    if (m_bHungUp) {
        return out;
    }
    // While a 'W' frame is being received, from its command byte to its last data byte, a 0x02 is
    // data and cannot restart a session. During an online write this scan stays on even when the
    // frame begins with the write command byte.
    const bool bInWriteFrame = !InOnlineWrite() && !m_vecFrame.empty() && m_vecFrame[0] == kWriteCommand;
    if (!bInWriteFrame) {
        const Request request = TakeRequestByte(byte);
        if (request != Request::kNone) {
            // A frame begun inside the request ('R' is one of its letters) is part of it.
            if (!m_vecFrame.empty() && m_nFrameStart + static_cast<long>(kRequestSize) <= m_counters.bytesIn) {
                DropPartialFrame();
            }
            m_vecFrame.clear();
            m_nFrameSize = 0;
            if (request == Request::kProgramMode) {
                StartSession(out);
            } else if (request == Request::kTuningMode) {
                EnterTuningMode(out);
            } else {
                CloseTuning(out);
            }
        } else if (!m_vecFrame.empty()) {
            TakeFrameByte(byte, out);
        } else {
            TakeCommandByte(byte, out);
        }
    } else {
        TakeFrameByte(byte, out);
    }
    // State changes and logging have already happened, so a silent radio still follows the
    // session; only its answers are lost.
    if (m_options.faults.silent) {
        out.clear();
    }
    m_counters.bytesOut += static_cast<long>(out.size());
    return out;
}

// Collects a candidate request and returns which one it completed, or kNone. A byte that makes the
// buffer a prefix of none of the three requests empties it. The buffer therefore never exceeds
// kRequestSize, as StartsWith requires.
SimRadio::Request SimRadio::TakeRequestByte(std::uint8_t byte)
{
    // Every request begins with 0x02 and holds no second 0x02, so a 0x02 always starts one.
    if (byte == kProgramModeRequest[0]) {
        m_vecRequest.assign(1, byte);
    } else if (!m_vecRequest.empty()) {
        m_vecRequest.push_back(byte);
        if (!StartsWith(kProgramModeRequest, m_vecRequest) && !StartsWith(kTuningModeRequest, m_vecRequest) &&
            !StartsWith(kTuningCloseRequest, m_vecRequest)) {
            m_vecRequest.clear();
        }
    }
    if (m_vecRequest.size() != kRequestSize) {
        return Request::kNone;
    }
    // A moved-from vector is in an unspecified state, so the buffer is cleared explicitly for the
    // next request.
    const std::vector<std::uint8_t> request = std::move(m_vecRequest);
    m_vecRequest.clear();
    if (StartsWith(kProgramModeRequest, request)) {
        return Request::kProgramMode;
    }
    // The prefix tests above ensure that a full buffer matches one of the three requests, so
    // anything other than the first two is the close request.
    return StartsWith(kTuningModeRequest, request) ? Request::kTuningMode : Request::kTuningClose;
}

// liveWriteFailure 1 hangs up without an answer. Fault 2 answers 0x15 and moves to Tuning, so a
// following 'M' 'c' is rejected because it needs TuningMode.
void SimRadio::EnterTuningMode(std::vector<std::uint8_t>& out)
{
    if (m_state == State::Idle) {
        return;  // not in programming mode: the radio does not listen
    }
    Log(FrameKind::TuningModeRequest, {kTuningModeRequest.begin(), kTuningModeRequest.end()});
    ++m_counters.tuningModeRequests;
    if (m_options.faults.liveWriteFailure == 1) {
        m_bHungUp = true;
        return;
    }
    out.push_back(m_options.faults.liveWriteFailure == 2 ? kWrongAck : kAck);
    m_state = m_options.faults.liveWriteFailure == 2 ? State::Tuning : State::TuningMode;
}

// Accepted in any state except Idle and always ends in Tuning, the only state in which 'M' 'U'
// ends the session.
void SimRadio::CloseTuning(std::vector<std::uint8_t>& out)
{
    if (m_state == State::Idle) {
        return;
    }
    Log(FrameKind::TuningCloseRequest, {kTuningCloseRequest.begin(), kTuningCloseRequest.end()});
    ++m_counters.tuningCloses;
    m_state = State::Tuning;
    if (!m_options.faults.neverConfirmClose) {
        out.push_back(kAck);
    }
}

// Replaces out rather than appending to it. The offset is sent high byte first, so 0x3F9 goes out
// as 0x03 0xF9, followed by the stored byte. The short-value fault drops that last byte.
void SimRadio::AnswerValueQuery(std::uint8_t code, std::vector<std::uint8_t>& out)
{
    ++m_counters.valueQueries;
    const std::size_t offset = code == kQueryHighPower ? kHighPowerTune : kLowPowerTune;
    out = {kQueryCommand, code, static_cast<std::uint8_t>(offset >> 8), static_cast<std::uint8_t>(offset & 0xFF),
           m_image[offset]};
    if (m_options.faults.shortValue) {
        out.pop_back();
    }
    m_state = State::Tuning;
}

// Whatever the outcome, the state returns to Tuning, so a new 'M' 'c' is needed before each live
// frame. Only the two tune offsets are accepted; any other address is rejected without an answer.
// Fault 3 answers 0x15 and leaves memory unchanged.
void SimRadio::FinishLiveWrite(std::vector<std::uint8_t> frame, std::vector<std::uint8_t>& out)
{
    const int address = (frame[1] << 8) | frame[2];
    m_state = State::Tuning;
    if (address != static_cast<int>(kLowPowerTune) && address != static_cast<int>(kHighPowerTune)) {
        Log(FrameKind::Rejected, std::move(frame));
        ++m_counters.framesRejected;
        return;
    }
    const bool bRefused = m_options.faults.liveWriteFailure == 3;
    if (!bRefused) {
        m_image[static_cast<std::size_t>(address)] = frame[kBlockHeaderSize];
        ++m_counters.liveWrites;
    }
    Log(FrameKind::LiveWrite, std::move(frame));
    out.push_back(bRefused ? kWrongAck : kAck);
}

// Only the half-received frame is dropped; a partly received request in m_vecRequest survives the
// pause.
void SimRadio::LineQuiet()
{
    if (!m_vecFrame.empty()) {
        DropPartialFrame();
    }
}

// The bytes received so far are logged as Incomplete and counted with the rejected frames.
void SimRadio::DropPartialFrame()
{
    Log(FrameKind::Incomplete, m_vecFrame);
    ++m_counters.framesRejected;
    m_vecFrame.clear();
    m_nFrameSize = 0;
}

// Once kKeptFrames entries are held, the oldest is dropped, so the log stays bounded while the
// counters keep the totals.
void SimRadio::Log(FrameKind kind, std::vector<std::uint8_t> bytes)
{
    if (m_deqFrames.size() == kKeptFrames)
        m_deqFrames.pop_front();
    m_deqFrames.push_back(Frame{kind, std::move(bytes)});
}

// Works from any state and resets the read-acknowledge tracking and any frame size. With the
// garbage fault, the stray byte comes before the configured answer.
void SimRadio::StartSession(std::vector<std::uint8_t>& out)
{
    ++m_counters.programModeRequests;
    Log(FrameKind::ProgramModeRequest, {kProgramModeRequest.begin(), kProgramModeRequest.end()});
    m_state = State::ProgramMode;
    m_nLastReadBlock = kNoBlock;
    m_nFrameSize = 0;
    m_nTurnaroundMs = kTurnaroundMs;
    if (m_options.faults.garbage) {
        out.push_back(kGarbageByte);
    }
    out.push_back(m_options.answer);
}

// Decides from the first byte and m_state whether a frame starts and how long it is. Bytes
// matching no case are ignored without being logged.
void SimRadio::TakeCommandByte(std::uint8_t byte, std::vector<std::uint8_t>& out)
{
    if (m_state == State::Idle) {
        return;
    }
    // A host 0x06 counts only after the ident or after a read answer. It is refused with 0x15 when
    // the read just answered was block wrongAckAtBlock. Only the acknowledgement after the ident
    // gets the turnaround delay.
    if (byte == kAck && (m_state == State::IdentSent || m_state == State::ReadAnswered)) {
        Log(FrameKind::Ack, {byte});
        ++m_counters.acksReceived;
        const bool bWrong = m_state == State::ReadAnswered && m_nLastReadBlock != kNoBlock &&
                            m_nLastReadBlock == m_options.faults.wrongAckAtBlock;
        out.push_back(bWrong ? kWrongAck : kAck);
        if (m_state == State::IdentSent) {
            m_nTurnaroundMs = kTurnaroundMs;
        }
        m_state = State::Ready;
        m_nLastReadBlock = kNoBlock;
        return;
    }
    if (m_state == State::ReadAnswered) {
        // The host went on without acknowledging the last read answer.
        m_state = State::Ready;
        m_nLastReadBlock = kNoBlock;
    }
    if (InOnlineWrite()) {
        // During an online write the first byte is not inspected, because the frame's content
        // decides nothing until FinishOnlinePart.
        m_nFrameSize = kOnlineFrameSize;  // any byte begins the frame the radio waits for
    } else if (byte == kIdentCommand) {
        m_nFrameSize = 2;
    } else if ((Ready() && (byte == kReadCommand || byte == kWriteCommand)) ||
               (m_state == State::LivePrepared && byte == kWriteCommand)) {
        m_nFrameSize = kBlockHeaderSize;
    } else if (Ready() && byte == kOnlineHeaderCommand) {
        m_nFrameSize = kOnlineHeaderSize;
    } else {
        return;  // not a command in this state: ignored
    }
    m_vecFrame.assign(1, byte);
    // Recorded so that Feed can tell whether a request later overlapped this frame's start.
    m_nFrameStart = m_counters.bytesIn;
}

// Online parts are tested first because their first byte may equal 'M' or 'W'. A frame whose size
// equals the header size is a header. FinishBlockHeader may raise m_nFrameSize for write data, and
// the frame then comes back here complete.
void SimRadio::TakeFrameByte(std::uint8_t byte, std::vector<std::uint8_t>& out)
{
    m_vecFrame.push_back(byte);
    if (m_vecFrame.size() < m_nFrameSize) {
        return;
    }
    if (InOnlineWrite() || m_vecFrame[0] == kOnlineHeaderCommand) {
        FinishOnlinePart(out);
    } else if (m_vecFrame[0] == kIdentCommand) {
        FinishMCommand(out);
    } else if (m_vecFrame.size() == static_cast<std::size_t>(kBlockHeaderSize)) {
        FinishBlockHeader(out);
    } else {
        FinishWriteFrame(out);
    }
}

// The ident is accepted in any non-idle state and moves to IdentSent. Value queries are answered
// only in ProgramMode, that is, before the ident. The prepare command needs TuningMode, and leave
// needs Tuning. Anything else is rejected without an answer.
void SimRadio::FinishMCommand(std::vector<std::uint8_t>& out)
{
    std::vector<std::uint8_t> frame = std::move(m_vecFrame);
    m_vecFrame.clear();
    m_nFrameSize = 0;
    const std::uint8_t code = frame[1];
    if (code == kIdentSuffix) {
        Log(FrameKind::IdentRequest, std::move(frame));
        ++m_counters.idents;
        out.insert(out.end(), m_options.ident.begin(), m_options.ident.end());
        m_state = State::IdentSent;
    } else if ((code == kQueryHighPower || code == kQueryLowPower) && m_state == State::ProgramMode) {
        Log(FrameKind::ValueQuery, std::move(frame));
        AnswerValueQuery(code, out);
    } else if (code == kLiveWritePrepare && m_state == State::TuningMode) {
        Log(FrameKind::LivePrepare, std::move(frame));
        out.push_back(kAck);
        m_state = State::LivePrepared;
    } else if (code == kTuningLeave && m_state == State::Tuning) {
        Log(FrameKind::TuningLeave, std::move(frame));
        m_state = State::Idle;
    } else {
        Log(FrameKind::Rejected, std::move(frame));
        ++m_counters.framesRejected;
    }
}

// The hang-up fault fires on an aligned full-length header, read or write, before any data
// arrives. A write of any non-zero length takes that many data bytes, so the receiver stays in
// step with the host; the length is judged only in FinishWriteFrame.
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
    // A read needs the full block length and must fit in memory. With a 1024-byte image, 0x3F8 is
    // the last accepted block start. Unaligned addresses are still read.
    if (length != kBlockLength || address + kBlockLength > kMemorySize) {
        Log(FrameKind::Rejected, std::move(frame));
        ++m_counters.framesRejected;
        return;
    }
    Log(FrameKind::ReadBlock, std::move(frame));
    AnswerRead(address, out);
}

// Echoes the header with the block length, then the memory bytes. Block shortAtBlock loses its
// last data byte but is still counted. The block is remembered for the wrong-ack fault on the
// host's acknowledgement.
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

// When LivePrepared and the frame has the live length, it goes to FinishLiveWrite. Otherwise it
// must be a full block inside memory.
void SimRadio::FinishWriteFrame(std::vector<std::uint8_t>& out)
{
    std::vector<std::uint8_t> frame = std::move(m_vecFrame);
    m_vecFrame.clear();
    m_nFrameSize = 0;
    const int address = (frame[1] << 8) | frame[2];
    const int length = frame[3];
    if (m_state == State::LivePrepared && length == kLiveWriteLength) {
        FinishLiveWrite(std::move(frame), out);
        return;
    }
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
        // The fault byte is flipped after the copy, and the write is still answered 0x06. For
        // example, with 8-byte blocks, a write at 16 and wrongByteAt 18 stores image[18] XOR
        // kWrongByteFlip. The default of -1 never falls inside a block.
        const int wrong = m_options.faults.wrongByteAt;
        if (wrong >= address && wrong < address + kBlockLength)
            m_image[static_cast<std::size_t>(wrong)] ^= kWrongByteFlip;
        ++m_counters.writeBlocks;
    }
    Log(FrameKind::WriteBlock, std::move(frame));
    out.push_back(bRefused ? kWrongAck : kAck);
}

}  // namespace mr::sim

namespace mr::sim {

// The state, not the frame's content, identifies parts 2 and 3. In any other state the frame must
// be a header whose two code bytes agree and whose last byte is the suffix. A muted part is logged
// but changes no state, so a muted header leaves the radio Ready. The whole frame is copied into
// an 8-byte array, so kOnlineFrameSize must fit.
void SimRadio::FinishOnlinePart(std::vector<std::uint8_t>& out)
{
    std::vector<std::uint8_t> frame = std::move(m_vecFrame);
    m_vecFrame.clear();
    m_nFrameSize = 0;
    int part = 0;
    FrameKind kind = FrameKind::OnlineHeader;
    if (m_state == State::OnlineFrequencies) {
        part = 2;
        kind = FrameKind::OnlineFrequencies;
    } else if (m_state == State::OnlineSettings) {
        part = 3;
        kind = FrameKind::OnlineSettings;
    } else if (frame[1] == frame[2] && frame[3] == kOnlineHeaderSuffix) {
        part = 1;
    } else {
        Log(FrameKind::Rejected, std::move(frame));
        ++m_counters.framesRejected;
        return;
    }
    // Logged as a copy because the frame is still needed for the record below.
    Log(kind, frame);
    if (part == m_options.faults.onlineMuteAt) {
        return;  // taken and ignored: the host waits for an answer in vain
    }
    // The record is reset at the header and published only after the settings part. The record
    // goes into OnlineWrites before the hook is called, so the hook sees it in the list already.
    if (part == 1) {
        m_online = OnlineTuningRecord{};
        m_online.item = frame[1];
        m_state = State::OnlineFrequencies;
    } else if (part == 2) {
        std::copy(frame.begin(), frame.end(), m_online.frequencies.begin());
        m_state = State::OnlineSettings;
    } else {
        std::copy(frame.begin(), frame.end(), m_online.settings.begin());
        m_state = State::Ready;
        ++m_counters.onlineWrites;
        m_vecOnlineWrites.push_back(m_online);
        if (m_onlineHook) {
            m_onlineHook(m_online);
        }
    }
    out.push_back(kOnlineAnswer);
    m_nTurnaroundMs = kTurnaroundMs;
}

}  // namespace mr::sim
