// Power tuning against the software radio in memory, on a virtual clock: the command's
// opening exchange, live writes with every failure kind, the bounded closing exchange, and
// the dialog's session around them.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptedHost.h"
#include "SimMemoryLine.h"
#include "link/Handshake.h"
#include "link/PowerTuning.h"
#include "link/PowerTuningSession.h"
#include "link/TuningProtocol.h"
#include "model/ImageLayout.h"

namespace mr::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Bench {
    explicit Bench(sim::SimOptions options = {}) : radio(options), line(radio, clock), host(clock)
    {
        radio.Memory()[kHighPowerTune] = 125;
        radio.Memory()[kLowPowerTune] = 90;
    }
    // Writes from the n-th write call on, each call's bytes joined.
    Bytes WrittenFrom(std::size_t first) const
    {
        Bytes all;
        for (std::size_t i = first; i < line.Writes().size(); ++i)
            all.insert(all.end(), line.Writes()[i].begin(), line.Writes()[i].end());
        return all;
    }
    int Count(sim::FrameKind kind) const
    {
        return static_cast<int>(std::count_if(radio.Frames().begin(), radio.Frames().end(),
                                              [kind](const sim::Frame& f) { return f.kind == kind; }));
    }

    VirtualClock clock;
    sim::SimRadio radio;
    SimMemoryLine line;
    ScriptedHost host;
};

Bytes Joined(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Bytes kModeRequest(kTuningModeRequest.begin(), kTuningModeRequest.end());

// --- opening ---

TEST(PowerTuningOpen, AsksTheRadioForItsValueAfterTheProgramModeRequest)
{
    struct Case {
        PowerLevel level;
        std::uint8_t query;
        int value;
    };
    for (const Case c : {Case{PowerLevel::kHigh, 'S', 125}, Case{PowerLevel::kLow, 'R', 90}}) {
        Bench b;
        const std::optional<std::uint8_t> value = OpenPowerTuning(b.line, b.host, c.level);
        ASSERT_TRUE(value);
        EXPECT_EQ(*value, c.value);
        // The request byte by byte, the query byte by byte, then the acknowledgement: no
        // version question, no ident.
        std::vector<Bytes> expected;
        for (const std::uint8_t byte : kProgramModeRequest)
            expected.push_back({byte});
        expected.insert(expected.end(), {{'M'}, {c.query}, {0x06}});
        EXPECT_EQ(b.line.Writes(), expected);
        EXPECT_EQ(b.host.versionQuestions, 0);
        EXPECT_EQ(b.radio.Counters().valueQueries, 1);
        EXPECT_EQ(b.line.CloseCount(), 0);
    }
}

TEST(PowerTuningOpen, SilentRadioGetsSixAttemptsPerSeriesThenTheErrorBox)
{
    Bench b(WithFaults([](sim::SimFaults& f) { f.silent = true; }));
    b.host.retryAnswers = {true, false};
    EXPECT_FALSE(OpenPowerTuning(b.line, b.host, PowerLevel::kHigh));
    EXPECT_EQ(b.radio.Counters().programModeRequests, 12);
    EXPECT_EQ(b.host.retryBoxes, (std::vector<std::string>(2, kTextTuneCommError)));
    EXPECT_EQ(b.radio.Counters().valueQueries, 0);
}

// The radio took the request and the query before its answer fell short: it is sent the
// closing exchange before the box, so it is not left in tuning mode.
TEST(PowerTuningOpen, ShortValueAnswerLeavesTuningModeThenShowsItsBox)
{
    Bench b(WithFaults([](sim::SimFaults& f) { f.shortValue = true; }));
    b.host.onMessage = [&b](const std::string&) { EXPECT_EQ(b.Count(sim::FrameKind::TuningLeave), 1); };
    EXPECT_FALSE(OpenPowerTuning(b.line, b.host, PowerLevel::kLow));
    EXPECT_EQ(b.host.messages, std::vector<std::string>{kTextTuneShortAnswer});
    EXPECT_TRUE(b.host.retryBoxes.empty());
    EXPECT_EQ(b.radio.Counters().tuningCloses, 1);
}

// --- live write ---

TEST(PowerTuningLiveWrite, SendsTheFrameToTheValuesOwnAddress)
{
    struct Case {
        PowerLevel level;
        std::uint8_t addressLow;
        std::size_t offset;
    };
    for (const Case c : {Case{PowerLevel::kHigh, 0xF9, kHighPowerTune}, Case{PowerLevel::kLow, 0xF8, kLowPowerTune}}) {
        Bench b;
        ASSERT_TRUE(OpenPowerTuning(b.line, b.host, c.level));
        const std::size_t before = b.line.Writes().size();
        EXPECT_EQ(WritePowerValue(b.line, b.host, c.level, 126), LinkOutcome::kCompleted);
        EXPECT_EQ(b.WrittenFrom(before), Joined({kModeRequest, {'M', 'c'}, {'W', 0x03, c.addressLow, 0x01, 0x7E}}));
        // Every byte has its own write call, the value included.
        EXPECT_EQ(b.line.Writes().size() - before, kModeRequest.size() + 2 + 5);
        EXPECT_EQ(b.radio.Memory()[c.offset], 126);
        EXPECT_EQ(b.radio.Counters().liveWrites, 1);
    }
}

TEST(PowerTuningLiveWrite, EachFailureKindGivesItsBoxAfterSixAttemptsAndRetryAddsOne)
{
    struct Case {
        const char* fault;
        const char* box;
        int modeRequestsSeen;  // a radio that hung up sees only the first
    };
    for (const Case c : {Case{"live-write:L1", kTextLiveWriteL1, 1}, Case{"live-write:L2", kTextLiveWriteL2, 7},
                         Case{"live-write:L3", kTextLiveWriteL3, 7}}) {
        SCOPED_TRACE(c.fault);
        sim::SimOptions options;
        ASSERT_TRUE(sim::ParseFault(c.fault, options.faults));
        Bench b(options);
        ASSERT_TRUE(OpenPowerTuning(b.line, b.host, PowerLevel::kHigh));
        b.host.retryAnswers = {true, false};
        EXPECT_EQ(WritePowerValue(b.line, b.host, PowerLevel::kHigh, 130), LinkOutcome::kFailed);
        // Six failures, the box; Retry: one more attempt and the box again at once.
        EXPECT_EQ(b.host.retryBoxes, (std::vector<std::string>(2, c.box)));
        EXPECT_EQ(b.radio.Counters().tuningModeRequests, c.modeRequestsSeen);
        EXPECT_EQ(b.radio.Counters().liveWrites, 0);
        EXPECT_EQ(b.radio.Memory()[kHighPowerTune], 125);
    }
}

// --- closing ---

TEST(PowerTuningClose, ConfirmedCloseThenLeavesWithMU)
{
    Bench b;
    ASSERT_TRUE(OpenPowerTuning(b.line, b.host, PowerLevel::kHigh));
    const std::size_t before = b.line.Writes().size();
    EXPECT_EQ(ClosePowerTuning(b.line, b.host, PowerLevel::kHigh), LinkOutcome::kCompleted);
    // The whole request in one write call, then 'M' and 'U' one by one.
    const std::vector<Bytes> expected = {Bytes(kTuningCloseRequest.begin(), kTuningCloseRequest.end()), {'M'}, {'U'}};
    EXPECT_EQ(std::vector<Bytes>(b.line.Writes().begin() + static_cast<long>(before), b.line.Writes().end()), expected);
    EXPECT_EQ(b.Count(sim::FrameKind::TuningLeave), 1);
}

TEST(PowerTuningClose, UnconfirmedCloseStopsAfterFiveTriesSevenHundredMsApart)
{
    Bench b(WithFaults([](sim::SimFaults& f) { f.neverConfirmClose = true; }));
    ASSERT_TRUE(OpenPowerTuning(b.line, b.host, PowerLevel::kLow));
    const long long start = b.clock.NowMs();
    EXPECT_EQ(ClosePowerTuning(b.line, b.host, PowerLevel::kLow), LinkOutcome::kFailed);
    EXPECT_EQ(b.radio.Counters().tuningCloses, kClosingTries);
    EXPECT_GE(b.clock.NowMs() - start, kClosingTries * kClosingPauseMs);
    EXPECT_EQ(b.Count(sim::FrameKind::TuningLeave), 1);
}

// --- the dialog's session ---

struct SessionBench : Bench {
    explicit SessionBench(sim::SimOptions options = {}) : Bench(options), port(Opener()) { port.Open("COM1"); }
    LineOpener Opener()
    {
        return [this](const std::string&, const LineTimeouts&) {
            OpenedLine opened;
            opened.line = std::make_unique<SimMemoryLine>(radio, clock);
            sessionLine = static_cast<SimMemoryLine*>(opened.line.get());
            return opened;
        };
    }
    SimMemoryLine* sessionLine = nullptr;
    RadioPort port;
};

TEST(PowerTuningSession, ASliderReleasedDuringAWriteIsWrittenAfterItOnce)
{
    SessionBench b;
    ASSERT_TRUE(OpenPowerTuning(b.port.Line(), b.host, PowerLevel::kHigh));
    PowerTuningSession session(b.port, b.host, PowerLevel::kHigh);
    std::vector<int> releases = {140, 141};  // let go twice while the first write runs
    b.host.cancelWhen = [&] {
        if (session.IsWriting() && !releases.empty()) {
            session.RequestWrite(releases.front());
            releases.erase(releases.begin());
        }
        return false;
    };
    session.RequestWrite(130);
    EXPECT_FALSE(session.IsWriting());
    // The first write, then only the last position asked for during it.
    EXPECT_EQ(b.radio.Counters().liveWrites, 2);
    EXPECT_EQ(b.radio.Memory()[kHighPowerTune], 141);
    EXPECT_EQ(session.LastWritten(), 141);

    // Let go again at the value just written while a write runs: nothing more is written.
    releases = {150};
    b.host.cancelWhen = [&] {
        if (session.IsWriting() && !releases.empty()) {
            session.RequestWrite(150);
            releases.clear();
        }
        return false;
    };
    session.RequestWrite(150);
    EXPECT_EQ(b.radio.Counters().liveWrites, 3);
    EXPECT_EQ(session.Close(), PowerTuningSession::CloseResult::kConfirmed);
    EXPECT_FALSE(b.port.IsOpen());
    EXPECT_EQ(b.sessionLine->CloseCount(), 1);
}

// Cancel in a live write's error box: the radio accepted tuning mode when the command opened
// it, so it is sent the closing exchange before the port closes, whatever the write's failure.
// The dialog stays; a further release finds no port, and closing the dialog sends nothing.
TEST(PowerTuningSession, CancelInTheErrorBoxLeavesTuningModeThenClosesThePort)
{
    struct Case {
        const char* fault;
        std::vector<std::string> messages;  // after the error box
    };
    const Case cases[] = {
        {"live-write:L3", {}},                         // the value frame rejected
        {"live-write:L2", {}},                         // the tuning-mode request rejected
        {"live-write:L1", {kTextClosingUnconfirmed}},  // the line went dead: tried, and said
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        sim::SimOptions options;
        ASSERT_TRUE(sim::ParseFault(c.fault, options.faults));
        SessionBench b(options);
        ASSERT_TRUE(OpenPowerTuning(b.port.Line(), b.host, PowerLevel::kLow));
        PowerTuningSession session(b.port, b.host, PowerLevel::kLow);
        EXPECT_EQ(session.RequestWrite(100), PowerTuningSession::WriteResult::kNotWritten);
        EXPECT_EQ(b.host.retryBoxes.size(), 1u);
        EXPECT_EQ(b.host.messages, c.messages);
        EXPECT_FALSE(session.IsPortOpen());
        EXPECT_EQ(b.sessionLine->CloseCount(), 1);
        if (c.messages.empty()) {
            EXPECT_EQ(b.radio.Counters().tuningCloses, 1);
            EXPECT_EQ(b.Count(sim::FrameKind::TuningLeave), 1);
        }

        const std::size_t writes = b.sessionLine->Writes().size();
        b.host.messages.clear();
        EXPECT_EQ(session.RequestWrite(101), PowerTuningSession::WriteResult::kNotWritten);
        EXPECT_EQ(session.Close(), PowerTuningSession::CloseResult::kNoPort);
        EXPECT_EQ(b.host.messages, (std::vector<std::string>{kTextLiveWriteNoPort, kTextClosingNoPort}));
        EXPECT_EQ(b.sessionLine->Writes().size(), writes);
    }
}

// A write still in its pause is dropped when closing begins (the dialog's Cancel) or the host
// asks to cancel (Ctrl+C): not a byte of it goes out, and the closing exchange follows. Once
// closing has begun, a release writes nothing.
TEST(PowerTuningSession, ClosingOrCancelDuringThePauseDropsTheWrite)
{
    for (const bool interrupt : {false, true}) {
        SCOPED_TRACE(interrupt ? "cancel" : "closing");
        SessionBench b;
        ASSERT_TRUE(OpenPowerTuning(b.port.Line(), b.host, PowerLevel::kHigh));
        PowerTuningSession session(b.port, b.host, PowerLevel::kHigh);
        const long long start = b.clock.NowMs();
        bool cancelled = false;
        b.host.cancelWhen = [&] {
            if (b.clock.NowMs() - start >= kLiveWritePauseMs / 2) {
                if (!interrupt)
                    session.BeginClosing();
                cancelled = interrupt;
            }
            return cancelled;
        };
        const std::size_t writes = b.sessionLine->Writes().size();
        EXPECT_EQ(session.RequestWrite(140), PowerTuningSession::WriteResult::kNotWritten);
        EXPECT_LT(b.clock.NowMs() - start, kLiveWritePauseMs);
        EXPECT_EQ(b.sessionLine->Writes().size(), writes);
        EXPECT_EQ(session.RequestWrite(141), PowerTuningSession::WriteResult::kNotWritten);
        EXPECT_EQ(b.sessionLine->Writes().size(), writes);

        EXPECT_EQ(session.Close(), PowerTuningSession::CloseResult::kConfirmed);
        EXPECT_EQ(b.radio.Counters().tuningModeRequests, 0);
        EXPECT_EQ(b.radio.Counters().liveWrites, 0);
        EXPECT_EQ(b.radio.Counters().tuningCloses, 1);
        EXPECT_TRUE(b.host.retryBoxes.empty());
        EXPECT_TRUE(b.host.messages.empty());
    }
}

// Ctrl+C while the write's attempts fail: no further attempt, no question, and the radio is
// sent the closing exchange.
TEST(PowerTuningSession, CancelDuringFailingAttemptsStopsThemAndLeavesTuningMode)
{
    SessionBench b(WithFaults([](sim::SimFaults& f) { f.liveWriteFailure = 3; }));
    ASSERT_TRUE(OpenPowerTuning(b.port.Line(), b.host, PowerLevel::kHigh));
    PowerTuningSession session(b.port, b.host, PowerLevel::kHigh);
    b.host.cancelWhen = [&b] { return b.radio.Counters().tuningModeRequests >= 1; };
    EXPECT_EQ(session.RequestWrite(140), PowerTuningSession::WriteResult::kNotWritten);
    EXPECT_EQ(b.radio.Counters().tuningModeRequests, 1);
    EXPECT_TRUE(b.host.retryBoxes.empty());
    EXPECT_EQ(b.radio.Counters().tuningCloses, 1);
    EXPECT_EQ(b.Count(sim::FrameKind::TuningLeave), 1);
    EXPECT_FALSE(session.IsPortOpen());
}

TEST(PowerTuningSession, UnconfirmedCloseTellsTheUserAndClosesThePort)
{
    SessionBench b(WithFaults([](sim::SimFaults& f) { f.neverConfirmClose = true; }));
    ASSERT_TRUE(OpenPowerTuning(b.port.Line(), b.host, PowerLevel::kHigh));
    PowerTuningSession session(b.port, b.host, PowerLevel::kHigh);
    EXPECT_EQ(session.Close(), PowerTuningSession::CloseResult::kUnconfirmed);
    EXPECT_EQ(b.host.messages, std::vector<std::string>{kTextClosingUnconfirmed});
    EXPECT_FALSE(b.port.IsOpen());
}

TEST(PowerTuning, SliderValuesStayInTheirKindsRange)
{
    EXPECT_EQ(ClampPowerValue(PowerLevel::kHigh, 0), 1);
    EXPECT_EQ(ClampPowerValue(PowerLevel::kHigh, 251), 250);
    EXPECT_EQ(ClampPowerValue(PowerLevel::kLow, 250), 200);
    EXPECT_EQ(ClampPowerValue(PowerLevel::kLow, 137), 137);
}

TEST(PowerTuning, ScrollCodesMoveTheValueAsTheSliderShouldMove)
{
    struct Case {
        PowerLevel level;
        ScrollCode code;
        int value;
        int thumb;
        int expected;
    };
    const Case cases[] = {
        {PowerLevel::kHigh, ScrollCode::kLineRight, 125, 0, 126},
        {PowerLevel::kHigh, ScrollCode::kLineLeft, 125, 0, 124},
        {PowerLevel::kHigh, ScrollCode::kLineRight, 0, 0, 1},  // a 0 from the radio: the first step gives 1
        {PowerLevel::kHigh, ScrollCode::kLineLeft, 1, 0, 1},
        {PowerLevel::kHigh, ScrollCode::kLineRight, 250, 0, 250},
        {PowerLevel::kLow, ScrollCode::kLineRight, 200, 0, 200},
        {PowerLevel::kLow, ScrollCode::kThumbTrack, 50, 180, 180},
        {PowerLevel::kHigh, ScrollCode::kPageRight, 125, 200, 125},  // the trough changes nothing
        {PowerLevel::kHigh, ScrollCode::kPageLeft, 125, 200, 125},
        {PowerLevel::kHigh, ScrollCode::kThumbPosition, 125, 200, 125},
        {PowerLevel::kHigh, ScrollCode::kLeftEnd, 125, 1, 125},
        {PowerLevel::kHigh, ScrollCode::kRightEnd, 125, 250, 125},
        {PowerLevel::kHigh, ScrollCode::kEndScroll, 125, 3, 125},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrolledPowerValue(c.level, c.code, c.value, c.thumb), c.expected)
            << static_cast<int>(c.code) << " from " << c.value;
}

}  // namespace
}  // namespace mr::test
