// The handshake and the block transfer against the software radio in memory, on a virtual
// clock: every exchange, fault and answer of the user, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptedHost.h"
#include "SimMemoryLine.h"
#include "link/BlockTransfer.h"
#include "link/Handshake.h"
#include "link/LinkTexts.h"
#include "link/Transfer.h"
#include "model/ImageLayout.h"

namespace mr::test {
namespace {

using sim::FrameKind;

// Distinct, recognisable contents: byte i of the radio holds (i * 7 + 3), of the program i ^ 0x5A.
RadioImage RadioContents()
{
    // Value-initialised and then overwritten byte by byte; the cast keeps the low eight bits of i
    // * 7 + 3.
    RadioImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    // Command word "1234" followed by two empty positions.
    const std::uint8_t word[6] = {'1', '2', '3', '4', 0xFF, 0xFF};
    // The command word sits in the first six bytes of the image, in the same layout
    // CommandWordComparison uses.
    std::copy(std::begin(word), std::end(word), image.begin());
    return image;
}

RadioImage ProgramContents()
{
    RadioImage image{};
    // A pattern different from the radio's, so any byte copied from the radio shows up.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i ^ 0x5A);
    return image;
}

// Counts the frames of one kind that the radio received.
int CountFrames(const sim::SimRadio& radio, FrameKind kind)
{
    return static_cast<int>(std::count_if(radio.Frames().begin(), radio.Frames().end(),
                                          [kind](const sim::Frame& f) { return f.kind == kind; }));
}

// The pointers point into radio.Frames() and are valid only while that list is not changed.
std::vector<const sim::Frame*> FramesOf(const sim::SimRadio& radio, FrameKind kind)
{
    std::vector<const sim::Frame*> frames;
    for (const sim::Frame& f : radio.Frames())
        if (f.kind == kind)
            frames.push_back(&f);
    return frames;
}

// Members are built in declaration order, so clock and radio must be declared before line and
// host, whose constructors take them.
struct Bench {
    explicit Bench(sim::SimOptions options = {}) : radio(options), line(radio, clock), host(clock)
    {
        // Replaced after construction, so reads return known contents.
        radio.Memory() = RadioContents();
    }
    LinkOutcome Read(RadioImage& image, const std::string& word = "1234")
    {
        // The default word "1234" matches the one in RadioContents.
        return RunTransfer(line, host, TransferDirection::kRead, image, FixedCommandWord(word)).outcome;
    }
    // The blocks alone: the check after writing has its own tests.
    LinkOutcome Write(RadioImage& image)
    {
        // An empty CommandWordSource is passed: a write makes no comparison that needs it.
        return RunTransfer(line, host, TransferDirection::kWrite, image, CommandWordSource(),
                           TransferOptions{.verify = false})
            .outcome;
    }

    VirtualClock clock;
    sim::SimRadio radio;
    SimMemoryLine line;
    ScriptedHost host;
};

// --- handshake ---

TEST(Handshake, AcceptAnswerGoesStraightToIdentWithoutQuestion)
{
    Bench b;
    // The handshake alone, without any block transfer.
    EXPECT_EQ(RunHandshake(b.line, b.host), LinkOutcome::kCompleted);
    EXPECT_EQ(b.host.versionQuestions, 0);
    EXPECT_TRUE(b.radio.Ready());
    EXPECT_EQ(b.radio.Counters().programModeRequests, 1);
    EXPECT_EQ(b.radio.Counters().idents, 1);
    ASSERT_GE(b.host.statuses.size(), 2u);
    EXPECT_EQ(b.host.statuses[0], kTextCheckingPort);
    EXPECT_EQ(b.host.statuses[1], kTextWaitingRadio);

    // The request goes out byte by byte, then 'M' and 0x02 separately, then the acknowledgement.
    std::vector<std::vector<std::uint8_t>> expected;
    for (const std::uint8_t byte : kProgramModeRequest)
        expected.push_back({byte});
    expected.push_back({'M'});
    expected.push_back({0x02});
    expected.push_back({0x06});
    // Writes() keeps one entry per Write call, so this checks where the calls split, not just the
    // bytes.
    EXPECT_EQ(b.line.Writes(), expected);
}

TEST(Handshake, AcknowledgeAnswerAsksTheVersionQuestion)
{
    sim::SimOptions options;
    // The radio acknowledges the request instead of accepting it, which brings up the version
    // question.
    options.answer = 0x06;
    {
        Bench b(options);
        // Answering no ends the read as kRefused, with no box, no ident and the image untouched.
        b.host.versionAnswers = {false};
        RadioImage image = ProgramContents();
        EXPECT_EQ(b.Read(image), LinkOutcome::kRefused);
        EXPECT_EQ(b.host.versionQuestions, 1);
        EXPECT_TRUE(b.host.messages.empty());
        EXPECT_TRUE(b.host.retryBoxes.empty());
        EXPECT_EQ(b.radio.Counters().idents, 0);
        EXPECT_EQ(image, ProgramContents());
        EXPECT_EQ(b.line.CloseCount(), 0);  // closing is the port holder's
    }
    {
        Bench b(options);
        b.host.versionAnswers = {true};
        RadioImage image = ProgramContents();
        EXPECT_EQ(b.Read(image), LinkOutcome::kCompleted);
        EXPECT_EQ(b.host.versionQuestions, 1);
        EXPECT_EQ(b.radio.Counters().programModeRequests, 2);  // sent again after "继续"
        EXPECT_NE(std::find(b.host.statuses.begin(), b.host.statuses.end(), kTextWaitingRadioAgain),
                  b.host.statuses.end());
        // The image now holds the radio's memory.
        EXPECT_EQ(image, b.radio.Memory());
    }
}

TEST(Handshake, StrayByteThenAcceptIsOneAttempt)
{
    // The stray byte before the accept answer is passed over within the same attempt.
    Bench b(WithFaults([](sim::SimFaults& f) { f.garbage = true; }));
    EXPECT_EQ(RunHandshake(b.line, b.host), LinkOutcome::kCompleted);
    EXPECT_EQ(b.radio.Counters().programModeRequests, 1);
    EXPECT_TRUE(b.host.retryBoxes.empty());
}

TEST(Handshake, SilentRadioGivesFifteenAttemptsPerSeries)
{
    Bench b(WithFaults([](sim::SimFaults& f) { f.silent = true; }));
    b.host.retryAnswers = {true, false};  // Retry once, then Cancel
    RadioImage image = ProgramContents();
    EXPECT_EQ(b.Read(image), LinkOutcome::kFailed);
    // Fifteen requests in each of the two series, and one error box per series.
    EXPECT_EQ(b.radio.Counters().programModeRequests, 30);
    ASSERT_EQ(b.host.retryBoxes.size(), 2u);
    EXPECT_EQ(b.host.retryBoxes[0], kTextCommError);
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(image, ProgramContents());
    EXPECT_EQ(b.line.CloseCount(), 0);
    // Each attempt waits two one-byte reads of 590 ms plus its pauses: about 18 s per series.
    EXPECT_GE(b.clock.NowMs(), 2 * 15 * 1180);
    // So 35 400 to 37 500 ms of virtual time in all.
    EXPECT_LE(b.clock.NowMs(), 2 * 15 * 1250);
}

TEST(Handshake, CancelWhileAttemptsRunEndsWithoutMessage)
{
    Bench b(WithFaults([](sim::SimFaults& f) { f.silent = true; }));
    // Cancel is polled: once the third request has gone out, the next poll cancels, so there is no
    // fourth request and no box.
    b.host.cancelWhen = [&b] { return b.radio.Counters().programModeRequests >= 3; };
    RadioImage image = ProgramContents();
    EXPECT_EQ(b.Read(image), LinkOutcome::kCancelled);
    EXPECT_EQ(b.radio.Counters().programModeRequests, 3);
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_TRUE(b.host.retryBoxes.empty());
    EXPECT_EQ(b.line.CloseCount(), 0);
    EXPECT_EQ(image, ProgramContents());
}

TEST(Handshake, AcknowledgementThatCannotBeWrittenIsTriedThreeTimes)
{
    Bench b;
    // Every one-byte write of the acknowledgement fails; each of the three tries shows
    // kTextSendFailed, then the series ends in one error box, answered Cancel.
    b.line.FailWritesOfByte(kAck);
    b.host.retryAnswers = {false};
    EXPECT_EQ(RunHandshake(b.line, b.host), LinkOutcome::kFailed);
    EXPECT_EQ(b.host.messages, std::vector<std::string>(3, kTextSendFailed));
    EXPECT_EQ(b.host.retryBoxes, std::vector<std::string>{kTextCommError});
}

// Passes everything to the radio, but the n-th read call (counting from 1) hears nothing.
class DeafReadLine : public SerialLine {
public:
    // deafRead counts read calls from 1.
    DeafReadLine(SerialLine& inner, int deafRead) : m_inner(inner), m_nDeafRead(deafRead) {}
    bool IsOpen() const override { return m_inner.IsOpen(); }
    void Clear() override { m_inner.Clear(); }
    void Purge() override { m_inner.Purge(); }
    bool Write(std::span<const std::uint8_t> bytes) override { return m_inner.Write(bytes); }
    int Read(std::span<std::uint8_t> buffer) override
    {
        const int n = m_inner.Read(buffer);
        // The inner read still happens, so the bytes are used up and the clock moves on; only the
        // result is thrown away.
        return ++m_nReads == m_nDeafRead ? 0 : n;
    }
    void Close() override { m_inner.Close(); }

private:
    SerialLine& m_inner;
    int m_nDeafRead;
    int m_nReads = 0;
};

TEST(Handshake, MissingIdentAnswerDoesNotStopIt)
{
    Bench b;
    DeafReadLine line(b.line, 2);  // read 1: the answer; read 2: the ident
    EXPECT_EQ(RunHandshake(line, b.host), LinkOutcome::kCompleted);
    EXPECT_TRUE(b.host.retryBoxes.empty());
}

TEST(Handshake, MissingReadyAnswerWaitsThenShowsTheErrorBox)
{
    Bench b;
    DeafReadLine line(b.line, 3);  // read 3: the ready answer
    b.host.retryAnswers = {true};  // Retry: the next series succeeds
    EXPECT_EQ(RunHandshake(line, b.host), LinkOutcome::kCompleted);
    EXPECT_EQ(b.host.retryBoxes, std::vector<std::string>{kTextCommError});
    // The total pins down that the failed series waited exactly kReadyWaitPumpSteps steps for the
    // ready answer, between two series of seven steps each.
    EXPECT_EQ(b.host.pumpSteps, 7 + kReadyWaitPumpSteps + 7);
    // One program-mode request per series.
    EXPECT_EQ(b.radio.Counters().programModeRequests, 2);
}

// --- block transfer ---

TEST(BlockTransfer, WriteSends123FramesAndNeverTheTail)
{
    Bench b;
    const RadioImage before = b.radio.Memory();
    RadioImage image = ProgramContents();
    EXPECT_EQ(b.Write(image), LinkOutcome::kCompleted);
    EXPECT_EQ(image, ProgramContents());

    const auto frames = FramesOf(b.radio, FrameKind::WriteBlock);
    // Each frame is 12 bytes: 'W', the address high and low byte, 0x08, then eight data bytes;
    // block k starts at 8k, so block 122 is at 976, sent as 0x03 0xD0.
    ASSERT_EQ(frames.size(), 123u);
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const std::vector<std::uint8_t>& f = frames[k]->bytes;
        ASSERT_EQ(f.size(), 12u);
        const std::size_t a = 8 * k;
        EXPECT_EQ(f[0], 'W');
        EXPECT_EQ(f[1], a >> 8) << "block " << k;
        EXPECT_EQ(f[2], a & 0xFF) << "block " << k;
        EXPECT_EQ(f[3], 0x08);
        EXPECT_TRUE(std::equal(f.begin() + 4, f.end(), image.begin() + static_cast<long>(a))) << "block " << k;
    }
    // 123 blocks of 8 bytes end at 984, which is 0x3D8; the radio's bytes from there on must be
    // what they were before.
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 0x3D8, b.radio.Memory().begin()));
    EXPECT_TRUE(std::equal(before.begin() + 0x3D8, before.end(), b.radio.Memory().begin() + 0x3D8));

    // Progress counts 1, 2, ... and stops at 122.
    ASSERT_EQ(b.host.progress.size(), 122u);
    for (std::size_t i = 0; i < b.host.progress.size(); ++i)
        EXPECT_EQ(b.host.progress[i], static_cast<int>(i) + 1);
    // The last status shows the last progress number.
    EXPECT_EQ(b.host.statuses.back(), "122");
    EXPECT_EQ(b.line.CloseCount(), 0);
}

TEST(BlockTransfer, ReadSends128RequestsAndReplacesAllBytes)
{
    Bench b;
    RadioImage image = ProgramContents();
    EXPECT_EQ(b.Read(image), LinkOutcome::kCompleted);
    EXPECT_EQ(image, b.radio.Memory());
    const auto requests = FramesOf(b.radio, FrameKind::ReadBlock);
    // 128 requests of 8 bytes cover 1024 bytes; the last one asks for address 0x3F8.
    ASSERT_EQ(requests.size(), 128u);
    for (std::size_t k = 0; k < requests.size(); ++k) {
        const std::size_t a = 8 * k;
        EXPECT_EQ(requests[k]->bytes, (std::vector<std::uint8_t>{'R', static_cast<std::uint8_t>(a >> 8),
                                                                 static_cast<std::uint8_t>(a & 0xFF), 0x08}));
    }
    EXPECT_EQ(b.host.progress.size(), 123u);
    EXPECT_EQ(b.host.progress.back(), 123);
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(b.line.CloseCount(), 0);
}

TEST(BlockTransfer, CommandWordComparison)
{
    RadioImage radio{};
    radio.fill(0xFF);
    // A field of 0xFF matches an empty word or spaces only.
    EXPECT_TRUE(CommandWordMatches(radio, ""));
    EXPECT_TRUE(CommandWordMatches(radio, "  "));
    EXPECT_FALSE(CommandWordMatches(radio, "0"));
    const std::uint8_t word[6] = {'1', '2', '3', '4', 0xFF, 0xFF};
    std::copy(std::begin(word), std::end(word), radio.begin());
    EXPECT_TRUE(CommandWordMatches(radio, "1234"));
    // A trailing space is ignored, a leading one is not, and a shorter word does not match.
    EXPECT_TRUE(CommandWordMatches(radio, "1234 "));
    EXPECT_FALSE(CommandWordMatches(radio, " 1234"));
    EXPECT_FALSE(CommandWordMatches(radio, "123"));
    radio[4] = '5';  // digits after a gap still count, in order
    // With 0x20 at position 2, the digits left are 1, 2, 4 and 5, which give "1245".
    radio[2] = 0x20;
    EXPECT_TRUE(CommandWordMatches(radio, "1245"));
}

// The typed command word is taken when the comparison is made, after the first two blocks:
// the field may still change while the radio is being woken up.
TEST(BlockTransfer, CommandWordIsAskedForAfterBlockOne)
{
    Bench b;
    std::vector<int> askedAtBlocks;
    RadioImage image = NewDocumentImage();
    // The source is called when the comparison is made, not when the transfer starts.
    const LinkOutcome outcome = RunTransfer(b.line, b.host, TransferDirection::kRead, image, CommandWordSource([&] {
                                                askedAtBlocks.push_back(b.radio.Counters().readBlocks);
                                                return std::string("1234");
                                            }))
                                    .outcome;
    EXPECT_EQ(outcome, LinkOutcome::kCompleted);
    EXPECT_EQ(askedAtBlocks, std::vector<int>{2});
}

struct FailureCase {
    const char* name;
    bool write;
    void (*faults)(sim::SimFaults&);
    const char* commandWord;
    // The message is compared only when it is not null.
    const char* message;              // nullptr: ends without a message
    int framesSeen;                   // read or write frames the radio received
    bool lineGoneBeforeData = false;  // a write whose data bytes found the line already dead
};

// Makes gtest print the case name instead of the raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class TransferFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(TransferFailure, StopsWithItsMessageAndLeavesTheImage)
{
    const FailureCase& c = GetParam();
    sim::SimOptions options;
    if (c.faults)
        c.faults(options.faults);
    Bench b(options);
    RadioImage image = ProgramContents();
    // Only reads use the command word.
    const LinkOutcome outcome = c.write ? b.Write(image) : b.Read(image, c.commandWord);
    EXPECT_EQ(outcome, LinkOutcome::kFailed);
    if (c.message) {
        EXPECT_EQ(b.host.messages, std::vector<std::string>{c.message});
    }
    EXPECT_EQ(image, ProgramContents());
    EXPECT_EQ(b.line.CloseCount(), 0);
    EXPECT_EQ(CountFrames(b.radio, c.write ? FrameKind::WriteBlock : FrameKind::ReadBlock), c.framesSeen);
    // Nothing is sent after the error: the last bytes on the line belong to the failing block.
    ASSERT_FALSE(b.line.Writes().empty());
    // The address of the last frame the radio saw; with framesSeen 8 it is the eighth block's
    // address.
    const std::size_t address = kBlockSize * static_cast<std::size_t>(c.framesSeen - 1);
    std::vector<std::uint8_t> last;
    // A write that found the line dead ended on its 4-byte header; any other failing write ended
    // on its data bytes; a read with a wrong acknowledgement ended on the ack; any other read
    // ended on its request.
    if (c.lineGoneBeforeData)
        last = {kWriteCommand, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF),
                kBlockLength};
    else if (c.write)
        last.assign(image.begin() + static_cast<std::ptrdiff_t>(address),
                    image.begin() + static_cast<std::ptrdiff_t>(address + kBlockSize));
    else if (c.message == std::string(kTextReadAckError))
        last = {kAck};
    else
        last = {kReadCommand, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF),
                kBlockLength};
    EXPECT_EQ(b.line.Writes().back(), last);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransferFailure,
    ::testing::Values(
        FailureCase{"ShortAnswer", false, [](sim::SimFaults& f) { f.shortAtBlock = 7; }, "1234", kTextShortAnswer, 8},
        FailureCase{"PasswordMismatch", false, nullptr, "4321", kTextPasswordIncorrect, 2},
        FailureCase{"PasswordWhenFieldEmpty", false, nullptr, "", kTextPasswordIncorrect, 2},
        FailureCase{"ReadWrongAck", false, [](sim::SimFaults& f) { f.wrongAckAtBlock = 40; }, "1234", kTextReadAckError,
                    41},
        FailureCase{"ReadHangUp", false, [](sim::SimFaults& f) { f.hangUpAtBlock = 60; }, "1234", kTextShortAnswer, 61},
        FailureCase{"WriteWrongAck", true, [](sim::SimFaults& f) { f.wrongAckAtBlock = 9; }, "",
                    kTextWriteBlockErrorIncomplete, 10},
        FailureCase{"WriteHangUp", true, [](sim::SimFaults& f) { f.hangUpAtBlock = 100; }, "",
                    kTextWriteBlockErrorIncomplete, 101, true}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(BlockTransfer, CancelAfterBlock50KeepsTheImage)
{
    Bench b;
    // Cancel is seen after the 51st request: 51 frames, no message, and the image kept.
    b.host.cancelWhen = [&b] { return b.radio.Counters().readBlocks == 51; };
    RadioImage image = ProgramContents();
    EXPECT_EQ(b.Read(image), LinkOutcome::kCancelled);
    EXPECT_EQ(CountFrames(b.radio, FrameKind::ReadBlock), 51);
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(image, ProgramContents());
    EXPECT_EQ(b.line.CloseCount(), 0);
}

// A write cancelled between blocks leaves the radio half new, half old: the user is told to
// write again. A cancel after the last block comes too late to cut anything short.
TEST(BlockTransfer, CancelDuringWriteStopsBetweenBlocksAndWarns)
{
    Bench b;
    // A cancel between blocks leaves 20 frames sent and brings up the kTextWriteIncomplete
    // warning.
    b.host.cancelWhen = [&b] { return b.radio.Counters().writeBlocks == 20; };
    RadioImage image = ProgramContents();
    EXPECT_EQ(b.Write(image), LinkOutcome::kCancelled);
    EXPECT_EQ(CountFrames(b.radio, FrameKind::WriteBlock), 20);
    EXPECT_EQ(b.host.messages, std::vector<std::string>{kTextWriteIncomplete});
}

TEST(BlockTransfer, CancelAfterTheLastWriteBlockCompletes)
{
    Bench b;
    b.host.cancelWhen = [&b] { return b.radio.Counters().writeBlocks == kWriteBlocks; };
    RadioImage image = ProgramContents();
    EXPECT_EQ(b.Write(image), LinkOutcome::kCompleted);
    EXPECT_EQ(CountFrames(b.radio, FrameKind::WriteBlock), kWriteBlocks);
    EXPECT_TRUE(b.host.messages.empty());
    // Everything up to kWriteEnd must have reached the radio.
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + kWriteEnd, b.radio.Memory().begin()));
}

TEST(BlockTransfer, SlowRadioWithinTheTimeoutsStillCompletes)
{
    // Answers come 400 ms late; SimMemoryLine queues them for later times, still within the read
    // deadlines.
    Bench b(WithFaults([](sim::SimFaults& f) { f.slowMs = 400; }));
    RadioImage image = ProgramContents();
    EXPECT_EQ(b.Read(image), LinkOutcome::kCompleted);
    EXPECT_EQ(image, b.radio.Memory());
}

}  // namespace
}  // namespace mr::test
