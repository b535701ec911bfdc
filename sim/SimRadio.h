#pragma once
// The software radio: an MR-415DK as the programming cable sees it, one byte at a time.
//
// Feed() takes each byte the host sends and returns what the radio answers to it. The radio
//   - is idle until the program-mode request (0x02 + six letters) has arrived; other bytes are
//     ignored, and a 0x02 always starts the request afresh;
//   - answers every program-mode request with SimOptions::answer (0x16, or 0x06: with 0x06 the
//     host asks its user about the version and sends the request again, which is answered 0x06
//     as well; either answer lets the ident request follow);
//   - answers the ident request 'M' 0x02 with the 8 ident bytes, then the host's 0x06 with 0x06
//     (ready);
//   - when ready, takes block frames: 'W' Ahi Alo 0x08 + 8 data bytes stores the data and
//     answers 0x06; 'R' Ahi Alo 0x08 answers 'R' Ahi Alo 0x08 + 8 memory bytes, and the host's
//     0x06 after it is answered 0x06. A frame with another length or reaching past 0x3FF is
//     rejected: logged, counted, not answered;
//   - when ready, also takes an online tuning write: the header 'x' code code 0x08, then the
//     8-byte frequency frame and the 8-byte settings frame, each answered 'H'.
// Power tuning, once the program-mode request has been answered:
//   - 'M' 'S' (high) or 'M' 'R' (low) answers 5 bytes, the last one the value at 0x3F9 or
//     0x3F8;
//   - the tuning-mode request is answered 0x06; then 'M' 'c' is answered 0x06; then the live
//     frame 'W' 0x03 0xF8|0xF9 0x01 value stores the value and is answered 0x06;
//   - the tuning-close request is answered 0x06, and 'M' 'U' ends the session.
// A complete program-mode request restarts the session from any state, except inside the
// data of a write frame, where those bytes are data. A host that stops in the middle of a frame
// leaves it half received; LineQuiet() (called by the front end after a pause on the line)
// drops it, as a real radio's receive time-out would.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "model/RadioImage.h"

namespace mr::sim {

inline constexpr int kNoBlock = -1;
inline constexpr std::uint8_t kWrongAck = 0x15;       // the answer a faulty radio gives instead of 0x06
inline constexpr std::uint8_t kGarbageByte = 0xA5;    // the stray byte of the garbage fault
inline constexpr std::uint8_t kWrongByteFlip = 0x01;  // what the wrong-byte fault spoils

// Faults the radio can be told to show. Block k is the block at address 8 x k.
struct SimFaults {
    bool silent = false;             // never answers anything (still listens, logs and counts)
    bool garbage = false;            // one stray byte before every answer to a program-mode request
    int shortAtBlock = kNoBlock;     // the read answer of block k has 11 bytes (last data byte lost)
    int wrongAckAtBlock = kNoBlock;  // 0x15 instead of 0x06: to the ack after read block k, or to
                                     // write block k (whose data is then not stored)
    int hangUpAtBlock = kNoBlock;    // stops dead when block k's header arrives (read or write);
                                     // the frame so far is logged
    int slowMs = 0;                  // delay before every answer, applied by the front end
    // Power tuning.
    bool shortValue = false;         // the value query's answer has 4 bytes, the value missing
    int liveWriteFailure = 0;        // 1: hangs up at the tuning-mode request; 2: answers it 0x15;
                                     // 3: answers the live frame 0x15 and keeps its old value
    bool neverConfirmClose = false;  // the tuning-close request is never answered
    int onlineMuteAt = 0;            // online write part k (1 header, 2 frequency frame, 3 settings
                                     // frame) is taken but never answered
    int wrongByteAt = -1;            // memory address whose byte a write stores with its low bit
                                     // flipped, answering 0x06 all the same (a failing cell)
};

struct SimOptions {
    std::uint8_t answer = 0x16;  // answer to the program-mode request: 0x16 or 0x06
    std::array<std::uint8_t, 8> ident = {'M', 'R', '-', '4', '1', '5', 'D', 'K'};
    SimFaults faults;
};

// Parses a --fault argument: "silent", "garbage", "short:K", "wrong-ack:K", "hangup:K",
// "slow:MS", "short-value", "live-write:L1" (L2, L3), "no-close-ack", "online-mute:K",
// "wrong-byte:ADDR" (decimal, or hex with 0x). Returns false (faults unchanged) on anything else.
bool ParseFault(const std::string& text, SimFaults& faults);

enum class FrameKind {
    ProgramModeRequest,  // 0x02 + six letters
    IdentRequest,        // 'M' 0x02
    Ack,                 // 0x06 from the host: after the ident, or after a read answer
    ReadBlock,           // 'R' Ahi Alo 0x08
    WriteBlock,          // 'W' Ahi Alo 0x08 + 8 data bytes
    ValueQuery,          // 'M' 'S' or 'M' 'R'
    TuningModeRequest,   // 0x02 + six letters, before each live write
    LivePrepare,         // 'M' 'c'
    LiveWrite,           // 'W' Ahi Alo 0x01 value
    TuningCloseRequest,  // 0x02 + six letters, when a tuning dialog closes
    TuningLeave,         // 'M' 'U'
    OnlineHeader,        // 'x' code code 0x08
    OnlineFrequencies,   // the online write's frequency frame
    OnlineSettings,      // the online write's settings frame
    Rejected,            // a block frame with a bad length or address, or an unknown 'M' command
    Incomplete,          // a frame cut short by a pause on the line or a new program-mode request
};

struct Frame {
    FrameKind kind;
    std::vector<std::uint8_t> bytes;
};

// About six whole writes with their backup and check, in frames.
inline constexpr std::size_t kKeptFrames = 4096;

struct SimCounters {
    int programModeRequests = 0;
    int idents = 0;
    int acksReceived = 0;  // accepted acknowledgements (handshake and read blocks)
    int readBlocks = 0;    // read requests answered (a short answer counts)
    int writeBlocks = 0;   // write blocks stored into memory
    long bytesIn = 0;
    long bytesOut = 0;
    int framesRejected = 0;  // rejected and incomplete frames
    int valueQueries = 0;
    int tuningModeRequests = 0;
    int liveWrites = 0;  // live values stored
    int tuningCloses = 0;
    int onlineWrites = 0;  // online tuning writes received whole
};

// What one online tuning write told the radio.
struct OnlineTuningRecord {
    std::uint8_t item = 0;  // the tuning item's code byte
    std::array<std::uint8_t, 8> frequencies{};
    std::array<std::uint8_t, 8> settings{};
};

// "online tuning: item 't', rx 470.00000 MHz OFF, tx 470.00000 MHz OFF, value 47"
std::string DescribeOnlineTuning(const OnlineTuningRecord& record);

// The radio takes this long before answering a request that switches its mode (the
// program-mode request, the acknowledgement that makes it ready) or a part of an online
// write. A host that clears its input right after such a request still gets the answer, even
// when a busy machine delays it by several milliseconds.
inline constexpr int kTurnaroundMs = 20;

// Counters as "name=value" lines, in a fixed order (the front end's --stats output).
std::string CountersText(const SimCounters& counters);

class SimRadio {
public:
    explicit SimRadio(const SimOptions& options = {});

    // One byte from the host; returns the radio's answer to it (often nothing).
    std::vector<std::uint8_t> Feed(std::uint8_t byte);
    // Convenience for tests: feeds each byte in turn and returns all answers joined.
    std::vector<std::uint8_t> Feed(const std::vector<std::uint8_t>& bytes);

    // The line has been quiet for a while: a half-received frame is dropped.
    void LineQuiet();

    RadioImage& Memory() { return m_image; }
    const RadioImage& Memory() const { return m_image; }

    // The most recent frames, oldest first: at most kKeptFrames, so that a radio left running
    // for hours does not grow (the counters keep the totals).
    const std::deque<Frame>& Frames() const { return m_deqFrames; }
    const SimCounters& Counters() const { return m_counters; }
    const SimOptions& Options() const { return m_options; }

    // True once a hang-up fault fired; from then on the radio takes and answers nothing.
    bool HungUp() const { return m_bHungUp; }
    // Delay the front end applies before the answer Feed just returned, in milliseconds.
    int AnswerDelayMs() const { return m_options.faults.slowMs + m_nTurnaroundMs; }

    const std::vector<OnlineTuningRecord>& OnlineWrites() const { return m_vecOnlineWrites; }
    // Called with every online write received whole.
    void SetOnlineWriteHook(std::function<void(const OnlineTuningRecord&)> hook) { m_onlineHook = std::move(hook); }
    // True when ready for block frames (the handshake is complete).
    bool Ready() const;

private:
    enum class State {
        Idle,               // waiting for the program-mode request
        ProgramMode,        // request answered: ident request (or another 'M' command) may follow
        IdentSent,          // ident sent: waiting for the host's 0x06
        Ready,              // block frames accepted
        ReadAnswered,       // read answer sent: waiting for the host's 0x06
        Tuning,             // value query answered: tuning-mode or tuning-close request may follow
        TuningMode,         // tuning-mode request answered: 'M' 'c' may follow
        LivePrepared,       // 'M' 'c' answered: the live frame may follow
        OnlineFrequencies,  // online header answered: the frequency frame comes next
        OnlineSettings,     // frequency frame answered: the settings frame comes next
    };
    enum class Request { kNone, kProgramMode, kTuningMode, kTuningClose };

    Request TakeRequestByte(std::uint8_t byte);
    void StartSession(std::vector<std::uint8_t>& out);
    void EnterTuningMode(std::vector<std::uint8_t>& out);
    void CloseTuning(std::vector<std::uint8_t>& out);
    void AnswerValueQuery(std::uint8_t code, std::vector<std::uint8_t>& out);
    void FinishLiveWrite(std::vector<std::uint8_t> frame, std::vector<std::uint8_t>& out);
    void TakeFrameByte(std::uint8_t byte, std::vector<std::uint8_t>& out);
    void TakeCommandByte(std::uint8_t byte, std::vector<std::uint8_t>& out);
    void FinishMCommand(std::vector<std::uint8_t>& out);
    void FinishBlockHeader(std::vector<std::uint8_t>& out);
    void FinishWriteFrame(std::vector<std::uint8_t>& out);
    void AnswerRead(int address, std::vector<std::uint8_t>& out);
    void FinishOnlinePart(std::vector<std::uint8_t>& out);
    bool InOnlineWrite() const { return m_state == State::OnlineFrequencies || m_state == State::OnlineSettings; }
    void Log(FrameKind kind, std::vector<std::uint8_t> bytes);
    void DropPartialFrame();

    SimOptions m_options;
    RadioImage m_image;
    std::deque<Frame> m_deqFrames;
    SimCounters m_counters;
    State m_state = State::Idle;
    bool m_bHungUp = false;
    std::vector<std::uint8_t> m_vecRequest;  // a 0x02 and the letters after it, while they may
                                             // still become one of the 7-byte requests
    std::vector<std::uint8_t> m_vecFrame;    // the block or 'M' frame being received
    std::size_t m_nFrameSize = 0;            // its full size once known
    long m_nFrameStart = 0;                  // bytesIn count at its first byte
    int m_nLastReadBlock = kNoBlock;         // block of the read answer awaiting the host's 0x06
    int m_nTurnaroundMs = 0;                 // of the answer being given
    OnlineTuningRecord m_online;             // the online write being received
    std::vector<OnlineTuningRecord> m_vecOnlineWrites;
    std::function<void(const OnlineTuningRecord&)> m_onlineHook;
};

}  // namespace mr::sim
