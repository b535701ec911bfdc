// A write read back and compared, against the software radio in memory.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptedHost.h"
#include "SimMemoryLine.h"
#include "link/LinkTexts.h"
#include "link/Transfer.h"
#include "model/FormTexts.h"

namespace mr::test {
namespace {

using sim::FrameKind;

// Returns a new document whose channel 2 has both frequency texts set, so a write has real content
// to send and read back. The wrong-byte tests aim inside this channel's receive frequency.
RadioImage WithChannelTwo()
{
    RadioImage image = NewDocumentImage();
    ChannelRow row = ChannelRowTexts(image, 2);
    row[kColRxFreq] = "146.52000";
    row[kColTxFreq] = "146.52000";
    StoreChannelRow(image, 2, row);
    return image;
}

// Connects a simulated radio, a memory line onto it and a scripted host, all sharing one virtual
// clock.
struct VerifyBench {
    explicit VerifyBench(sim::SimOptions options = {}) : radio(options), line(radio, clock), host(clock) {}

    // Runs a full write through RunTransfer; the read-back check is on unless verify is passed as
    // false.
    TransferReport Write(RadioImage& image, bool verify = true)
    {
        return RunTransfer(line, host, TransferDirection::kWrite, image, CommandWordSource(),
                           TransferOptions{.verify = verify});
    }
    // Collects the address of every read-block frame the radio received, taking bytes 1 and 2 as a
    // big-endian 16-bit value: 0x01, 0x20 gives 288.
    std::vector<int> ReadAddresses() const
    {
        std::vector<int> addresses;
        for (const sim::Frame& f : radio.Frames())
            if (f.kind == FrameKind::ReadBlock)
                addresses.push_back((f.bytes[1] << 8) | f.bytes[2]);
        return addresses;
    }

    // Members are built in declaration order, so the clock must come first: radio, line and host
    // keep references to it from their constructors.
    VirtualClock clock;
    sim::SimRadio radio;
    SimMemoryLine line;
    ScriptedHost host;
};

TEST(Verify, ReadsBackTheWrittenRangeAsItsOwnStage)
{
    VerifyBench b;
    RadioImage image = WithChannelTwo();
    const TransferReport report = b.Write(image);
    EXPECT_EQ(report.outcome, LinkOutcome::kCompleted);
    EXPECT_TRUE(report.differences.empty());
    // Two program-mode requests: one opens the write, the other the separate read-back.
    EXPECT_EQ(b.radio.Counters().programModeRequests, 2);
    const std::vector<int> addresses = b.ReadAddresses();
    ASSERT_EQ(addresses.size(), static_cast<std::size_t>(kWriteBlocks));
    // The read-back asks for exactly the written blocks in order, block k at address 8·k.
    for (int k = 0; k < kWriteBlocks; ++k)
        EXPECT_EQ(addresses[static_cast<std::size_t>(k)], 8 * k);
    // The host hears only kVerify as a stage, and the progress bar ends at its full range with no
    // message shown.
    EXPECT_EQ(b.host.stages, std::vector<TransferStage>{TransferStage::kVerify});
    EXPECT_EQ(b.host.progress.back(), kProgressRange);  // the read-back runs the bar to its end
    EXPECT_TRUE(b.host.messages.empty());
}

TEST(Verify, RadioStoringAWrongByteFailsTheWriteInTheTablesTerms)
{
    sim::SimOptions options;
    // The radio corrupts one byte just inside channel 2's receive frequency record, so the
    // comparison finds exactly one difference.
    options.faults.wrongByteAt = static_cast<int>(ChannelOffset(2) + kRecRxFreq + 1);
    VerifyBench b(options);
    RadioImage image = WithChannelTwo();
    const RadioImage sent = image;
    const TransferReport report = b.Write(image);
    EXPECT_EQ(report.outcome, LinkOutcome::kFailed);
    EXPECT_FALSE(report.unchecked);  // checked, and found wrong
    ASSERT_EQ(report.differences.size(), 1u);
    // A difference reads as channel, column title, sent value and read-back value.
    EXPECT_EQ(CanonicalText(DifferenceLine(report.differences[0])), "2\t接收频率(MHz)\t146.52000\t146.52100");
    EXPECT_EQ(image, sent);                // the check never changes the document
    EXPECT_TRUE(b.host.messages.empty());  // the front end shows the list
}

TEST(Verify, VersionQuestionIsAskedOnceForWriteAndCheck)
{
    sim::SimOptions options;
    // The radio answers with kAck, and the host has a single scripted yes for the version
    // question.
    options.answer = kAck;
    VerifyBench b(options);
    b.host.versionAnswers = {true};
    RadioImage image = WithChannelTwo();
    EXPECT_EQ(b.Write(image).outcome, LinkOutcome::kCompleted);
    // One question covers both the write and its check; the read-back does not ask again.
    EXPECT_EQ(b.host.versionQuestions, 1);
    EXPECT_EQ(b.ReadAddresses().size(), static_cast<std::size_t>(kWriteBlocks));
}

TEST(Verify, FailingReadBackFailsTheWriteWithTheReadsMessage)
{
    sim::SimOptions options;
    // Answers go short from block 5 on, but writes pass, so every block is stored before the check
    // fails.
    options.faults.shortAtBlock = 5;  // read answers only: the write itself goes through
    VerifyBench b(options);
    RadioImage image = WithChannelTwo();
    const TransferReport report = b.Write(image);
    EXPECT_EQ(report.outcome, LinkOutcome::kFailed);
    EXPECT_TRUE(report.differences.empty());
    // The write is reported as failed with the read's message, yet it still counts as written,
    // only unchecked.
    EXPECT_EQ(b.host.messages, std::vector<std::string>{kTextShortAnswer});
    EXPECT_EQ(b.radio.Counters().writeBlocks, kWriteBlocks);
    // Every block went in: a check that broke off is no failed write.
    EXPECT_TRUE(report.written);
    EXPECT_TRUE(report.unchecked);
    EXPECT_EQ(report.blocksSent, kWriteBlocks);
}

TEST(Verify, TheRadioIsLeftToSettleBeforeTheChecksHandshakeAndMayBeCancelledMeanwhile)
{
    // Runs twice: once letting the settle wait pass, once cancelling during it.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled while settling" : "settled");
        VerifyBench b;
        long long lastBlockMs = -1;
        long long checkRequestMs = -1;
        // Polled by the host. It records when the last block went in and when the second
        // program-mode request arrived. When cancel is set, it asks to cancel halfway through the
        // settle wait.
        b.host.cancelWhen = [&] {
            if (lastBlockMs < 0 && b.radio.Counters().writeBlocks == kWriteBlocks)
                lastBlockMs = b.clock.NowMs();
            if (checkRequestMs < 0 && b.radio.Counters().programModeRequests == 2)
                checkRequestMs = b.clock.NowMs();
            return cancel && lastBlockMs >= 0 && b.clock.NowMs() - lastBlockMs >= kVerifySettleMs / 2;
        };
        RadioImage image = WithChannelTwo();
        const TransferReport report = b.Write(image);
        ASSERT_GE(lastBlockMs, 0);
        if (cancel) {
            EXPECT_EQ(report.outcome, LinkOutcome::kCancelled);
            EXPECT_TRUE(report.unchecked);
            // Cancelling while settling stops before the check handshake, so only the write's
            // request was made.
            EXPECT_EQ(b.radio.Counters().programModeRequests, 1);  // no check was started
        } else {
            EXPECT_EQ(report.outcome, LinkOutcome::kCompleted);
            ASSERT_GE(checkRequestMs, 0);
            // Without cancelling, the check's request comes at least kVerifySettleMs after the
            // last written block.
            EXPECT_GE(checkRequestMs - lastBlockMs, kVerifySettleMs);
        }
    }
}

// Whoever writes without saying otherwise gets the check: one entry, checking by default.
TEST(Verify, AWriteIsCheckedUnlessAskedNotTo)
{
    sim::SimOptions options;
    options.faults.wrongByteAt = static_cast<int>(ChannelOffset(2) + kRecRxFreq + 1);
    VerifyBench b(options);
    RadioImage image = WithChannelTwo();
    // No TransferOptions are passed, so verify takes its default. The wrong byte is set up but
    // only whether reading happened is checked.
    const auto result = RunTransfer(b.line, b.host, TransferDirection::kWrite, image, CommandWordSource());
    static_cast<void>(result);
    EXPECT_EQ(b.ReadAddresses().size(), static_cast<std::size_t>(kWriteBlocks));
    EXPECT_EQ(b.host.stages, std::vector<TransferStage>{TransferStage::kVerify});
}

TEST(Verify, SwitchedOffReadsNothingBack)
{
    sim::SimOptions options;
    // A wrong byte would be caught if anything were read. With verify off the write completes,
    // nothing is read and no stage is reported.
    options.faults.wrongByteAt = 0x20;
    VerifyBench b(options);
    RadioImage image = WithChannelTwo();
    EXPECT_EQ(b.Write(image, false).outcome, LinkOutcome::kCompleted);
    EXPECT_TRUE(b.ReadAddresses().empty());
    EXPECT_TRUE(b.host.stages.empty());
}

}  // namespace
}  // namespace mr::test
