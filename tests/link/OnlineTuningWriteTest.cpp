// The online tuning write against the software radio in memory, on a virtual clock: the
// bytes on the line, each way an attempt fails, Retry and Cancel, and who closes the port.
#include <gtest/gtest.h>

#include "ScriptedHost.h"
#include "SimMemoryLine.h"
#include "link/OnlineTuningItems.h"
#include "link/OnlineTuningWrite.h"
#include "link/Protocol.h"
#include "link/TuningTexts.h"

namespace mr::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using sim::FrameKind;

// A radio that answers the program-mode request with 0x06: the only answer the tuning takes.
sim::SimOptions Answering06()
{
    sim::SimOptions options;
    options.answer = kAck;
    return options;
}

// The radio, the user and a port opened with the online time-outs.
struct OnlineBench {
    explicit OnlineBench(sim::SimOptions options = Answering06())
        : radio(options), host(clock), port([this](const std::string&, const LineTimeouts& timeouts) {
              auto memoryLine = std::make_unique<SimMemoryLine>(radio, clock, timeouts);
              line = memoryLine.get();
              OpenedLine opened;
              opened.line = std::move(memoryLine);
              opened.device = "memory";
              return opened;
          })
    {
        port.Open("COM1", kOnlineTuningTimeouts);
    }
    LinkOutcome Write(const OnlineTuningRequest& request) { return RunOnlineTuningWrite(port, host, request); }
    int Frames(FrameKind kind) const
    {
        return static_cast<int>(std::count_if(radio.Frames().begin(), radio.Frames().end(),
                                              [kind](const sim::Frame& f) { return f.kind == kind; }));
    }

    VirtualClock clock;
    sim::SimRadio radio;
    ScriptedHost host;
    SimMemoryLine* line = nullptr;
    RadioPort port;
};

// High point, both lists at "OFF", TX Power at its default 47.
OnlineTuningRequest TxPowerAtHighPoint()
{
    OnlineTuningRequest request;
    request.itemCode = ItemInfo(TuningItem::kTxPower).code;
    request.frequencies = FrequencyFrame("470.00000", "470.00000");
    request.settings = SettingsFrame("OFF", "OFF", ItemInfo(TuningItem::kTxPower).defaultValue);
    return request;
}

TEST(OnlineTuningWrite, SendsHandshakeHeaderAndBothFramesByteForByte)
{
    OnlineBench b;
    bool closedBeforeMessage = false;
    b.host.onMessage = [&b, &closedBeforeMessage](const std::string&) { closedBeforeMessage = !b.port.IsOpen(); };
    EXPECT_EQ(b.Write(TxPowerAtHighPoint()), LinkOutcome::kCompleted);

    std::vector<Bytes> expected;
    for (const std::uint8_t byte : kProgramModeRequest)
        expected.push_back({byte});
    expected.push_back({'M'});
    expected.push_back({0x02});
    expected.push_back({0x06});
    expected.push_back({'x'});
    expected.push_back({'t'});
    expected.push_back({'t', 0x08});
    expected.push_back({0x00, 0x00, 0x00, 0x47, 0x00, 0x00, 0x00, 0x47});
    expected.push_back({0x00, 0x00, 0x00, 0x00, 0xFB, 0x01, 0x01, 0x2F});
    EXPECT_EQ(b.line->Writes(), expected);

    EXPECT_EQ(b.host.messages, std::vector<std::string>{kTextOnlineFinished});
    EXPECT_TRUE(closedBeforeMessage);
    EXPECT_EQ(b.line->CloseCount(), 1);
    EXPECT_TRUE(b.host.retryBoxes.empty());
    EXPECT_EQ(b.host.versionQuestions, 0);  // 0x06 asks nothing here
    ASSERT_EQ(b.radio.OnlineWrites().size(), 1u);
    EXPECT_EQ(sim::DescribeOnlineTuning(b.radio.OnlineWrites().front()),
              "online tuning: item 't', rx 470.00000 MHz OFF, tx 470.00000 MHz OFF, value 47");
    // The first attempt waits 700 ms before it sends anything.
    EXPECT_GE(b.host.sleptMs, kOnlineAttemptPauseMs);
}

TEST(OnlineTuningWrite, SilentRadioGivesTheErrorBoxAfterAboutAnAttempt)
{
    sim::SimOptions options = Answering06();
    options.faults.silent = true;
    OnlineBench b(options);
    b.host.retryAnswers = {true, false};  // Retry once, then Cancel
    EXPECT_EQ(b.Write(TxPowerAtHighPoint()), LinkOutcome::kFailed);

    ASSERT_EQ(b.host.retryBoxes, (std::vector<std::string>{kTextTuneTryAgain, kTextTuneTryAgain}));
    // 700 ms pause, the request, two one-byte reads of 100 ms each.
    EXPECT_GE(b.host.retryBoxAtMs[0], 900);
    EXPECT_LE(b.host.retryBoxAtMs[0], 950);
    // Retry sends the whole request again, on the port that stayed open.
    EXPECT_EQ(b.radio.Counters().programModeRequests, 2);
    EXPECT_EQ(b.line->Writes().size(), 2 * kProgramModeRequest.size());
    EXPECT_EQ(b.line->CloseCount(), 1);  // Cancel closes it
    EXPECT_TRUE(b.host.messages.empty());
}

TEST(OnlineTuningWrite, AcceptAnswerDoesNotCount)
{
    OnlineBench b(sim::SimOptions{});  // the radio answers 0x16
    EXPECT_EQ(b.Write(TxPowerAtHighPoint()), LinkOutcome::kFailed);
    EXPECT_EQ(b.host.retryBoxes.size(), 1u);
    EXPECT_EQ(b.radio.Counters().idents, 0);
    EXPECT_EQ(b.line->CloseCount(), 1);
}

// A radio that answers the program-mode request with anything but 0x06 has the error box
// say what came, in the front end's words; a silent radio has the box alone.
TEST(OnlineTuningWrite, TheBoxNamesTheAnswerThatCameInsteadOf06)
{
    struct Case {
        const char* name;
        bool silent;
        bool garbage;
        const char* told;  // the added words; none when empty
    };
    const Case cases[] = {
        {"accepts with 0x16", false, false, "came 0x16"},
        {"a stray byte, then 0x16", false, true, "came 0xA5 0x16"},
        {"silent", true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimOptions options;  // the radio answers 0x16
        options.faults.silent = c.silent;
        options.faults.garbage = c.garbage;
        OnlineBench b(options);
        b.host.retryAnswers = {true, false};  // the second attempt is told the same
        const auto explain = [](const std::vector<std::uint8_t>& answer) { return "came " + AnswerBytesText(answer); };
        EXPECT_EQ(RunOnlineTuningWrite(b.port, b.host, TxPowerAtHighPoint(), explain), LinkOutcome::kFailed);
        const std::string box = *c.told ? std::string(kTextTuneTryAgain) + "\n\n" + c.told : kTextTuneTryAgain;
        EXPECT_EQ(b.host.retryBoxes, (std::vector<std::string>{box, box}));
        EXPECT_EQ(b.radio.Counters().idents, 0);
    }
}

TEST(OnlineTuningWrite, StrayByteBeforeTheAnswerIsOneAttempt)
{
    sim::SimOptions options = Answering06();
    options.faults.garbage = true;
    OnlineBench b(options);
    EXPECT_EQ(b.Write(TxPowerAtHighPoint()), LinkOutcome::kCompleted);
    EXPECT_EQ(b.radio.Counters().programModeRequests, 1);
    EXPECT_EQ(b.radio.Counters().onlineWrites, 1);
}

// The radio ignores part k of the write: the attempt ends there and nothing later is sent.
TEST(OnlineTuningWrite, EachMissingAnswerEndsTheAttempt)
{
    const FrameKind parts[] = {FrameKind::OnlineHeader, FrameKind::OnlineFrequencies, FrameKind::OnlineSettings};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        sim::SimOptions options = Answering06();
        options.faults.onlineMuteAt = k;
        OnlineBench b(options);
        b.host.retryAnswers = {true, false};
        EXPECT_EQ(b.Write(TxPowerAtHighPoint()), LinkOutcome::kFailed);
        EXPECT_EQ(b.host.retryBoxes.size(), 2u);
        EXPECT_EQ(b.radio.Counters().programModeRequests, 2);
        for (int part = 0; part < 3; ++part)
            EXPECT_EQ(b.Frames(parts[part]), part < k ? 2 : 0) << "part " << part + 1;
        EXPECT_EQ(b.radio.Counters().onlineWrites, 0);
        EXPECT_EQ(b.line->CloseCount(), 1);
    }
}

// Retry after a failed attempt: the radio, switched on meanwhile, takes the new attempt.
TEST(OnlineTuningWrite, RetryAfterAFailureCanSucceed)
{
    sim::SimOptions silent = Answering06();
    silent.faults.silent = true;
    OnlineBench b(silent);
    struct SwitchOnHost : ScriptedHost {
        using ScriptedHost::ScriptedHost;
        sim::SimRadio* radio = nullptr;
        bool AskRetry(const Message& text) override
        {
            ScriptedHost::AskRetry(text);
            *radio = sim::SimRadio(Answering06());
            return true;
        }
    } host(b.clock);
    host.radio = &b.radio;
    EXPECT_EQ(RunOnlineTuningWrite(b.port, host, TxPowerAtHighPoint()), LinkOutcome::kCompleted);
    EXPECT_EQ(host.retryBoxes.size(), 1u);
    EXPECT_EQ(host.messages, std::vector<std::string>{kTextOnlineFinished});
    EXPECT_EQ(b.radio.Counters().onlineWrites, 1);
    EXPECT_EQ(b.line->CloseCount(), 1);
}

TEST(OnlineTuningWrite, DeadLineFailsTheAttempt)
{
    OnlineBench b;
    b.line->Close();  // the cable is pulled before the write
    EXPECT_EQ(b.Write(TxPowerAtHighPoint()), LinkOutcome::kFailed);
    EXPECT_EQ(b.host.retryBoxes.size(), 1u);
    EXPECT_EQ(b.radio.Counters().programModeRequests, 0);
}

}  // namespace
}  // namespace mr::test
