// The software radio's state machine, driven byte by byte as the host drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "link/Protocol.h"
#include "model/RadioImage.h"
#include "sim/SimRadio.h"

namespace mr::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Seven bytes long, as the counters confirm: each request adds 7 to bytesIn in the handshake test.
const Bytes kRequest(kProgramModeRequest.begin(), kProgramModeRequest.end());
// The radio answers this two-byte frame with the 8 ident bytes of its options, then waits for one
// ack before it is ready.
const Bytes kIdentRequest = {'M', 0x02};
const Bytes kAckByte = {0x06};

// A read header is 'R', the address high byte, the address low byte and the length 8; for 0x3D0 it
// is 'R', 0x03, 0xD0, 0x08. A good read is answered with 12 bytes: this header echoed, then 8 data
// bytes.
Bytes ReadRequest(int address)
{
    return {'R', static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF), 0x08};
}

Bytes WriteFrame(int address, const Bytes& data)
{
    // The length byte is taken from data.size(), so the bad-frame cases can build headers of
    // length 7, 9 or 0 whose data agree with them.
    Bytes frame = {'W', static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF),
                   static_cast<std::uint8_t>(data.size())};
    frame.insert(frame.end(), data.begin(), data.end());
    return frame;
}

Bytes Slice(const RadioImage& image, int address, int count = 8)
{
    // There is no bounds check: callers keep address + count within the 1024-byte image.
    return Bytes(image.begin() + address, image.begin() + address + count);
}

// Every byte different from its neighbours and from the new-document values.
RadioImage PatternImage(std::uint8_t seed)
{
    RadioImage image{};
    for (std::size_t i = 0; i < image.size(); ++i) {
        // Byte i is (i * 7 + seed) mod 256. Neighbours always differ by 7, so a shifted or
        // misplaced block shows up. With seed 3 the image starts 3, 10, 17, and byte 37 wraps to
        // 6.
        image[i] = static_cast<std::uint8_t>(i * 7 + seed);
    }
    return image;
}

// The host's side of the handshake; every intermediate byte must go unanswered.
void Handshake(SimRadio& radio)
{
    // All bytes but the last are fed one at a time, so an answer given before the request is
    // complete is caught.
    for (std::size_t i = 0; i + 1 < kRequest.size(); ++i) {
        ASSERT_TRUE(radio.Feed(kRequest[i]).empty()) << "answered before the request was complete";
    }
    // With answer 0x06, the host repeats the whole request and the radio then answers 0x06 again.
    // Each ASSERT failure returns only from this helper, so callers go on and report their own
    // failures too.
    const Bytes answer = radio.Feed(kRequest.back());
    ASSERT_EQ(answer, Bytes{radio.Options().answer});
    if (radio.Options().answer == 0x06) {
        // The host asks its user about the version, then sends the request again.
        ASSERT_EQ(radio.Feed(kRequest), Bytes{0x06});
    }
    // The ident request is split so that the lone 'M' is shown to get no answer.
    ASSERT_TRUE(radio.Feed(std::uint8_t{'M'}).empty());
    const auto& ident = radio.Options().ident;
    ASSERT_EQ(radio.Feed(std::uint8_t{0x02}), Bytes(ident.begin(), ident.end()));
    ASSERT_EQ(radio.Feed(kAckByte), Bytes{0x06});
    ASSERT_TRUE(radio.Ready());
}

// Only faults differs from a default SimOptions, so answer and ident keep their defaults.
SimOptions WithFaults(const SimFaults& faults)
{
    SimOptions options;
    options.faults = faults;
    return options;
}

class HandshakeByAnswer : public ::testing::TestWithParam<std::uint8_t> {};

TEST_P(HandshakeByAnswer, ReachesReadyAndCountsEveryStep)
{
    SimOptions options;
    options.answer = GetParam();
    options.ident = {1, 2, 3, 4, 5, 6, 7, 8};
    SimRadio radio(options);
    EXPECT_FALSE(radio.Ready());
    Handshake(radio);

    // Answer 0x06 makes the host send the request twice; 0x16 makes it send it once.
    const int requests = GetParam() == 0x06 ? 2 : 1;
    const SimCounters& c = radio.Counters();
    EXPECT_EQ(c.programModeRequests, requests);
    EXPECT_EQ(c.idents, 1);
    EXPECT_EQ(c.acksReceived, 1);
    // The request is 7 bytes and 'M', 0x02 and the ack add 3. That gives 10 bytes for 0x16 and 17
    // for 0x06.
    EXPECT_EQ(c.bytesIn, 7 * requests + 3);
    // One answer byte per request, 8 ident bytes and 1 ack: 10 for 0x16, 11 for 0x06.
    EXPECT_EQ(c.bytesOut, requests + 8 + 1);
    EXPECT_EQ(c.framesRejected, 0);

    std::vector<FrameKind> kinds;
    for (const Frame& frame : radio.Frames()) {
        kinds.push_back(frame.kind);
    }
    // The frame log holds one entry per recognised frame, in order, each with its raw bytes.
    std::vector<FrameKind> expected(requests, FrameKind::ProgramModeRequest);
    expected.push_back(FrameKind::IdentRequest);
    expected.push_back(FrameKind::Ack);
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(radio.Frames().front().bytes, kRequest);
    EXPECT_EQ(radio.Frames()[requests].bytes, kIdentRequest);
}

INSTANTIATE_TEST_SUITE_P(AnswerByte, HandshakeByAnswer, ::testing::Values(std::uint8_t{0x16}, std::uint8_t{0x06}));

TEST(SimRadio, MemoryStartsAsNewDocument)
{
    SimRadio radio;
    EXPECT_EQ(radio.Memory(), NewDocumentImage());
}

TEST(SimRadio, FullReadReturnsTheWholeMemory)
{
    SimRadio radio;
    // Memory() returns a writable reference, so the image can be replaced before any session.
    radio.Memory() = PatternImage(3);
    Handshake(radio);
    RadioImage received{};
    // The buffer is filled with 0xFF first, so a block that is never copied in makes the final
    // comparison fail.
    received.fill(0xFF);
    // 128 blocks of 8 bytes cover all 1024 bytes, addresses 0x000 to 0x3F8.
    for (int k = 0; k < 128; ++k) {
        const int address = 8 * k;
        const Bytes answer = radio.Feed(ReadRequest(address));
        ASSERT_EQ(answer.size(), 12u) << "block " << k;
        // The header echoes the request.
        EXPECT_EQ(Bytes(answer.begin(), answer.begin() + 4), ReadRequest(address)) << "block " << k;
        std::copy(answer.begin() + 4, answer.end(), received.begin() + address);
        ASSERT_EQ(radio.Feed(kAckByte), Bytes{0x06}) << "block " << k;
    }
    EXPECT_EQ(received, radio.Memory());
    EXPECT_EQ(radio.Memory(), PatternImage(3)) << "reading changed the memory";
    EXPECT_EQ(radio.Counters().readBlocks, 128);
    // One ack from the handshake plus one after each of the 128 blocks.
    EXPECT_EQ(radio.Counters().acksReceived, 129);
    // 1 answer + 8 ident + 1 ack, then 12 answer bytes and 1 ack byte per block: 10 + 1664 = 1674.
    EXPECT_EQ(radio.Counters().bytesOut, 1 + 8 + 1 + 128 * 13);
    const auto reads = std::count_if(radio.Frames().begin(), radio.Frames().end(),
                                     [](const Frame& f) { return f.kind == FrameKind::ReadBlock; });
    EXPECT_EQ(reads, 128);
    EXPECT_EQ(radio.Frames().back().kind, FrameKind::Ack);
}

TEST(SimRadio, FullWriteChangesExactlyTheWrittenRange)
{
    SimRadio radio;
    const RadioImage before = radio.Memory();
    const RadioImage source = PatternImage(11);
    Handshake(radio);
    // 123 blocks cover 0x000 to 0x3D7; the last one starts at 0x3D0.
    for (int k = 0; k < 123; ++k) {
        ASSERT_EQ(radio.Feed(WriteFrame(8 * k, Slice(source, 8 * k))), Bytes{0x06}) << "block " << k;
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Offsets from 0x3D8 on were never written and must still hold their new-document values.
        EXPECT_EQ(radio.Memory()[i], i < 0x3D8 ? source[i] : before[i]) << "offset " << i;
    }
    EXPECT_EQ(radio.Counters().writeBlocks, 123);
    EXPECT_EQ(radio.Counters().framesRejected, 0);
    const Frame& last = radio.Frames().back();
    EXPECT_EQ(last.kind, FrameKind::WriteBlock);
    EXPECT_EQ(last.bytes, WriteFrame(0x3D0, Slice(source, 0x3D0)));
}

TEST(SimRadio, WriteThenReadBackAcrossSessions)
{
    SimRadio radio;
    Handshake(radio);
    const Bytes data = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80};
    ASSERT_EQ(radio.Feed(WriteFrame(0x100, data)), Bytes{0x06});
    // No LineQuiet comes between the sessions: a fresh request alone starts the second one, and
    // the memory outlives the first.
    Handshake(radio);  // a new session on the same radio
    Bytes expected = ReadRequest(0x100);
    expected.insert(expected.end(), data.begin(), data.end());
    EXPECT_EQ(radio.Feed(ReadRequest(0x100)), expected);
    EXPECT_EQ(radio.Counters().programModeRequests, 2);
}

TEST(SimRadio, BlockCommandsNeedTheHandshake)
{
    SimRadio radio;
    const RadioImage before = radio.Memory();
    EXPECT_TRUE(radio.Feed(ReadRequest(0)).empty());
    // Before any request, both block frames are swallowed without an answer.
    EXPECT_TRUE(radio.Feed(WriteFrame(0, Bytes(8, 0x00))).empty());
    // Request answered, but no ident and ready yet.
    EXPECT_EQ(radio.Feed(kRequest), Bytes{0x16});
    EXPECT_TRUE(radio.Feed(ReadRequest(0)).empty());
    // An ack without the ident request neither makes the radio ready nor gets an answer.
    EXPECT_TRUE(radio.Feed(kAckByte).empty());
    EXPECT_EQ(radio.Memory(), before);
    EXPECT_EQ(radio.Counters().readBlocks + radio.Counters().writeBlocks, 0);
}

// The name is printed by PrintTo and also becomes the test name's suffix in the instantiation.
struct BadFrameCase {
    const char* name;
    Bytes frame;
};

void PrintTo(const BadFrameCase& c, std::ostream* os)
{
    *os << c.name;
}

class BadBlockFrame : public ::testing::TestWithParam<BadFrameCase> {};

TEST_P(BadBlockFrame, IsRejectedWithoutAnswerAndTheNextFrameStillWorks)
{
    SimRadio radio;
    Handshake(radio);
    const RadioImage before = radio.Memory();
    // A bad frame is not answered and leaves the memory alone, but it is logged as Rejected with
    // exactly the bytes fed.
    EXPECT_TRUE(radio.Feed(GetParam().frame).empty());
    EXPECT_EQ(radio.Memory(), before);
    EXPECT_EQ(radio.Counters().framesRejected, 1);
    EXPECT_EQ(radio.Frames().back().kind, FrameKind::Rejected);
    EXPECT_EQ(radio.Frames().back().bytes, GetParam().frame);
    // Framing is intact: a good frame right after is understood.
    EXPECT_EQ(radio.Feed(WriteFrame(0x008, Bytes(8, 0x42))), Bytes{0x06});
    EXPECT_EQ(radio.Memory()[0x008], 0x42);
}

// Only length 8 is accepted. Address 0x3FC plus 8 runs past 1024, and 0x400 and 0xFFF8 lie outside
// memory.
INSTANTIATE_TEST_SUITE_P(Cases, BadBlockFrame,
                         ::testing::Values(BadFrameCase{"ReadLength7", {'R', 0x00, 0x00, 0x07}},
                                           BadFrameCase{"ReadLength16", {'R', 0x00, 0x00, 0x10}},
                                           BadFrameCase{"ReadPastEnd", {'R', 0x03, 0xFC, 0x08}},
                                           BadFrameCase{"ReadAt0x400", {'R', 0x04, 0x00, 0x08}},
                                           BadFrameCase{"ReadAt0xFFF8", {'R', 0xFF, 0xF8, 0x08}},
                                           BadFrameCase{"WriteLength7", WriteFrame(0x000, Bytes(7, 0x55))},
                                           BadFrameCase{"WriteLength9", WriteFrame(0x000, Bytes(9, 0x55))},
                                           BadFrameCase{"WriteLength0", WriteFrame(0x000, {})},
                                           BadFrameCase{"WritePastEnd", WriteFrame(0x3FC, Bytes(8, 0x55))},
                                           BadFrameCase{"WriteAt0x400", WriteFrame(0x400, Bytes(8, 0x55))}),
                         [](const ::testing::TestParamInfo<BadFrameCase>& info) { return info.param.name; });

TEST(SimRadio, UnknownMCommandIsRejected)
{
    SimRadio radio;
    EXPECT_EQ(radio.Feed(kRequest), Bytes{0x16});
    // After the request, 'M' followed by anything other than 0x02 is rejected and is not counted
    // as an ident.
    EXPECT_TRUE(radio.Feed(Bytes{'M', 'Z'}).empty());
    EXPECT_EQ(radio.Counters().framesRejected, 1);
    EXPECT_EQ(radio.Counters().idents, 0);
}

TEST(SimRadio, StrayBytesAreIgnoredAndA02Resynchronises)
{
    SimRadio radio;
    // Noise, a request cut short and restarted by a fresh 0x02: one answer, at the very end.
    Bytes noise = {0x00, 0xFF, 'K', 'O', 0x06, 0x16, 'R', 0x00, 0x00, 0x08, 0x02, 'K', 'O', 'R'};
    EXPECT_TRUE(radio.Feed(noise).empty());
    EXPECT_EQ(radio.Feed(kRequest), Bytes{0x16});
    EXPECT_EQ(radio.Counters().programModeRequests, 1);
    EXPECT_EQ(radio.Counters().framesRejected, 0);
    // A request broken by one wrong letter is not taken.
    SimRadio other;
    // One wrong byte after a valid start spoils the match, so no request is counted.
    EXPECT_TRUE(other.Feed(Bytes{0x02, 'K', 'O', 'R', 'X', 'A', 'N'}).empty());
    EXPECT_EQ(other.Counters().programModeRequests, 0);
}

TEST(SimRadio, NewRequestRestartsTheSessionFromAnyState)
{
    SimRadio radio;
    radio.Memory() = PatternImage(5);
    Handshake(radio);
    // The 12-byte answer is left unacked; the request that follows must still restart the session.
    ASSERT_EQ(radio.Feed(ReadRequest(0x010)).size(), 12u);
    // Instead of the ack the host starts over; the 'R' inside the request opens no frame.
    EXPECT_EQ(radio.Feed(kRequest), Bytes{0x16});
    EXPECT_FALSE(radio.Ready());
    EXPECT_EQ(radio.Counters().framesRejected, 0);
    // After the restart the radio is back before the handshake, so a block command is swallowed
    // again.
    EXPECT_TRUE(radio.Feed(ReadRequest(0)).empty()) << "block command accepted before the handshake";
    EXPECT_EQ(radio.Feed(kIdentRequest).size(), 8u);
    EXPECT_EQ(radio.Feed(kAckByte), Bytes{0x06});
    EXPECT_EQ(radio.Feed(ReadRequest(0)).size(), 12u);
}

TEST(SimRadio, RequestBytesInsideWriteDataAreData)
{
    SimRadio radio;
    Handshake(radio);
    // The data is the 7 request bytes plus 0x99, making exactly 8 bytes. Inside a write frame they
    // count as data, and no new session starts.
    Bytes data(kRequest);
    data.push_back(0x99);
    EXPECT_EQ(radio.Feed(WriteFrame(0x200, data)), Bytes{0x06});
    EXPECT_EQ(Slice(radio.Memory(), 0x200), data);
    EXPECT_EQ(radio.Counters().programModeRequests, 1);
    EXPECT_TRUE(radio.Ready());
}

TEST(SimRadio, LineQuietDropsAHalfFrame)
{
    SimRadio radio;
    Handshake(radio);
    const RadioImage before = radio.Memory();
    // The host died after the header and three data bytes, then a new host starts a session.
    EXPECT_TRUE(radio.Feed(Bytes{'W', 0x00, 0x00, 0x08, 1, 2, 3}).empty());
    // Dropping the half frame counts as a rejection, and the frame is logged as Incomplete.
    radio.LineQuiet();
    EXPECT_EQ(radio.Feed(kRequest), Bytes{0x16});
    EXPECT_EQ(radio.Memory(), before);
    EXPECT_EQ(radio.Counters().framesRejected, 1);
    // The dropped frame sits second from the end, because the request after it was logged last.
    const Frame& dropped = radio.Frames()[radio.Frames().size() - 2];
    EXPECT_EQ(dropped.kind, FrameKind::Incomplete);
    EXPECT_EQ(dropped.bytes, (Bytes{'W', 0x00, 0x00, 0x08, 1, 2, 3}));
    // Quiet with nothing half received changes nothing.
    radio.LineQuiet();
    EXPECT_EQ(radio.Counters().framesRejected, 1);
}

TEST(SimRadio, MissingAckAfterReadDoesNotBlockTheNextRequest)
{
    SimRadio radio;
    Handshake(radio);
    ASSERT_EQ(radio.Feed(ReadRequest(0x000)).size(), 12u);
    // The second read is answered even though the first was never acked.
    EXPECT_EQ(radio.Feed(ReadRequest(0x008)).size(), 12u);
    EXPECT_EQ(radio.Feed(kAckByte), Bytes{0x06});
    // A second ack has nothing to acknowledge.
    EXPECT_TRUE(radio.Feed(kAckByte).empty());
    // The surplus ack is neither answered nor counted. The two counted are the handshake's and the
    // first one after the reads.
    EXPECT_EQ(radio.Counters().acksReceived, 2);
}

// ---- faults ----

// The online tuning write: header, frequency frame and settings frame, each answered 'H' a
// moment later, and recorded once whole.
TEST(SimRadio, OnlineWriteIsAnsweredPartByPartAndRecorded)
{
    // The two middle codes match; the frames that follow are 8 bytes each, as the length byte
    // says.
    const Bytes header = {'x', 's', 's', 0x08};
    const Bytes frequencies = {0x00, 0x05, 0x00, 0x46, 0x00, 0x00, 0x00, 0x45};
    const Bytes settings = {0x70, 0x06, 0x23, 0x80, 0xFB, 0x01, 0x01, 0xA0};
    SimRadio radio;
    EXPECT_TRUE(radio.Feed(header).empty()) << "taken before the handshake";
    Handshake(radio);
    const RadioImage before = radio.Memory();
    // A header whose two codes differ is no header.
    EXPECT_TRUE(radio.Feed(Bytes{'x', 's', 't', 0x08}).empty());
    EXPECT_EQ(radio.Feed(header), Bytes{'H'});
    // The 'H' answer carries at least the radio's turnaround as its delay, even without a slow
    // fault.
    EXPECT_GE(radio.AnswerDelayMs(), kTurnaroundMs);
    // Frame bytes are data, whatever they look like ('x', 'M', 0x06).
    EXPECT_TRUE(radio.Feed(Bytes{'x', 'M', 0x06}).empty());
    radio.LineQuiet();  // ... and a host that stops midway loses the frame
    // After the quiet drop, the radio still waits for the frequency frame, so this whole frame is
    // taken and answered.
    EXPECT_EQ(radio.Feed(frequencies), Bytes{'H'});
    // Nothing is recorded until the settings frame completes the exchange.
    EXPECT_TRUE(radio.OnlineWrites().empty());
    EXPECT_EQ(radio.Feed(settings), Bytes{'H'});

    ASSERT_EQ(radio.OnlineWrites().size(), 1u);
    EXPECT_EQ(DescribeOnlineTuning(radio.OnlineWrites().front()),
              "online tuning: item 's', rx 460.00500 MHz 67.0, tx 450.00000 MHz D023N, value 160");
    EXPECT_EQ(radio.Counters().onlineWrites, 1);
    EXPECT_EQ(radio.Memory(), before);  // the memory is not the place of these values
    EXPECT_TRUE(radio.Ready());
    // The online write leaves the session ready, so block reads still work afterwards.
    EXPECT_EQ(radio.Feed(ReadRequest(0)).size(), 12u);
}

TEST(SimRadioFault, SilentAnswersNothingButStillListens)
{
    SimFaults faults;
    faults.silent = true;
    SimRadio radio(WithFaults(faults));
    // A silent radio still counts each request it recognises: 15 here, with bytesOut staying 0.
    for (int attempt = 0; attempt < 15; ++attempt) {
        EXPECT_TRUE(radio.Feed(kRequest).empty());
    }
    EXPECT_TRUE(radio.Feed(kIdentRequest).empty());
    EXPECT_EQ(radio.Counters().programModeRequests, 15);
    EXPECT_EQ(radio.Counters().bytesOut, 0);
}

TEST(SimRadioFault, GarbageComesBeforeEachProgramModeAnswerOnly)
{
    SimFaults faults;
    faults.garbage = true;
    SimOptions options = WithFaults(faults);
    options.answer = 0x06;
    SimRadio radio(options);
    // The garbage byte comes only before the answer to the request: the ident (8 bytes) and read
    // (12 bytes) answers below carry none.
    EXPECT_EQ(radio.Feed(kRequest), (Bytes{kGarbageByte, 0x06}));
    EXPECT_EQ(radio.Feed(kRequest), (Bytes{kGarbageByte, 0x06}));
    EXPECT_EQ(radio.Feed(kIdentRequest).size(), 8u);
    EXPECT_EQ(radio.Feed(kAckByte), Bytes{0x06});
    EXPECT_EQ(radio.Feed(ReadRequest(0)).size(), 12u);
    // The garbage byte differs from both answer bytes, so a host can tell it apart from a real
    // answer.
    EXPECT_NE(kGarbageByte, 0x06);
    EXPECT_NE(kGarbageByte, 0x16);
}

TEST(SimRadioFault, ShortAnswerLosesTheLastByteOfBlockKOnly)
{
    SimFaults faults;
    // Block 5 is here both the sixth read and address 0x28; that answer is 11 bytes, and every
    // other block is whole.
    faults.shortAtBlock = 5;
    SimRadio radio(WithFaults(faults));
    radio.Memory() = PatternImage(1);
    Handshake(radio);
    for (int k = 0; k < 8; ++k) {
        const Bytes answer = radio.Feed(ReadRequest(8 * k));
        Bytes expected = ReadRequest(8 * k);
        const Bytes data = Slice(radio.Memory(), 8 * k);
        expected.insert(expected.end(), data.begin(), data.end());
        if (k == 5) {
            expected.pop_back();
        }
        EXPECT_EQ(answer, expected) << "block " << k;
        EXPECT_EQ(radio.Feed(kAckByte), Bytes{0x06});
    }
}

TEST(SimRadioFault, WrongAckAfterReadBlockK)
{
    SimFaults faults;
    faults.wrongAckAtBlock = 3;
    SimRadio radio(WithFaults(faults));
    Handshake(radio);
    for (int k = 0; k < 6; ++k) {
        ASSERT_EQ(radio.Feed(ReadRequest(8 * k)).size(), 12u);
        // Only the ack after block 3 gets kWrongAck; the blocks before and after it are acked
        // normally.
        EXPECT_EQ(radio.Feed(kAckByte), Bytes{k == 3 ? kWrongAck : kAck}) << "block " << k;
    }
}

TEST(SimRadioFault, WrongAckToWriteBlockKKeepsTheOldData)
{
    SimFaults faults;
    faults.wrongAckAtBlock = 2;
    SimRadio radio(WithFaults(faults));
    const RadioImage before = radio.Memory();
    Handshake(radio);
    for (int k = 0; k < 4; ++k) {
        // The write refused with kWrongAck is not stored and not counted, so 0x10 keeps its old
        // bytes and writeBlocks is 3.
        EXPECT_EQ(radio.Feed(WriteFrame(8 * k, Bytes(8, 0x33))), Bytes{k == 2 ? kWrongAck : kAck}) << k;
    }
    EXPECT_EQ(Slice(radio.Memory(), 0x10), Slice(before, 0x10));
    EXPECT_EQ(Slice(radio.Memory(), 0x18), Bytes(8, 0x33));
    EXPECT_EQ(radio.Counters().writeBlocks, 3);
}

// write picks which block command drives the radio to its hang-up block.
struct HangUpCase {
    const char* name;
    bool write;
};

void PrintTo(const HangUpCase& c, std::ostream* os)
{
    *os << c.name;
}

class HangUpAtBlock : public ::testing::TestWithParam<HangUpCase> {};

TEST_P(HangUpAtBlock, StopsDeadAtBlockK)
{
    SimFaults faults;
    // Blocks 0 to 3 work normally; the header of block 4, at address 0x20, is the first thing the
    // radio leaves unanswered.
    faults.hangUpAtBlock = 4;
    SimRadio radio(WithFaults(faults));
    Handshake(radio);
    for (int k = 0; k < 4; ++k) {
        if (GetParam().write) {
            ASSERT_EQ(radio.Feed(WriteFrame(8 * k, Bytes(8, 0x77))), Bytes{0x06});
        } else {
            ASSERT_EQ(radio.Feed(ReadRequest(8 * k)).size(), 12u);
            ASSERT_EQ(radio.Feed(kAckByte), Bytes{0x06});
        }
        ASSERT_FALSE(radio.HungUp());
    }
    // For the write case only the 4-byte header is fed; the hang-up happens before any data
    // arrive.
    const Bytes header = GetParam().write ? Bytes{'W', 0x00, 0x20, 0x08} : ReadRequest(0x20);
    EXPECT_TRUE(radio.Feed(header).empty());
    EXPECT_TRUE(radio.HungUp());
    EXPECT_EQ(radio.Frames().back().bytes, header);
    // Nothing brings it back: not the data, not a new session.
    const RadioImage memory = radio.Memory();
    EXPECT_TRUE(radio.Feed(Bytes(8, 0x77)).empty());
    EXPECT_TRUE(radio.Feed(kRequest).empty());
    EXPECT_EQ(radio.Memory(), memory);
    // Once hung up, the radio does not even count new requests, so the counter keeps the
    // handshake's single request.
    EXPECT_EQ(radio.Counters().programModeRequests, 1);
}

INSTANTIATE_TEST_SUITE_P(Direction, HangUpAtBlock,
                         ::testing::Values(HangUpCase{"Read", false}, HangUpCase{"Write", true}),
                         [](const ::testing::TestParamInfo<HangUpCase>& info) { return info.param.name; });

TEST(SimRadioFault, SlowIsADelayForTheFrontEndOnly)
{
    SimFaults faults;
    faults.slowMs = 250;
    SimRadio radio(WithFaults(faults));
    // The delay is reported from the start, before any handshake, while the protocol itself runs
    // as usual.
    EXPECT_EQ(radio.AnswerDelayMs(), 250);
    Handshake(radio);
    EXPECT_EQ(radio.Feed(ReadRequest(0)).size(), 12u);
    EXPECT_EQ(SimRadio().AnswerDelayMs(), 0);
}

TEST(SimRadioFault, ParseFaultNames)
{
    struct Case {
        const char* text;
        bool ok;
        SimFaults expected;
    };
    // Builds a default SimFaults and applies one setter, so each accepted case differs from the
    // default in a single field.
    auto with = [](auto set) {
        SimFaults f;
        set(f);
        return f;
    };
    const Case cases[] = {
        {"silent", true, with([](SimFaults& f) { f.silent = true; })},
        {"garbage", true, with([](SimFaults& f) { f.garbage = true; })},
        {"short:0", true, with([](SimFaults& f) { f.shortAtBlock = 0; })},
        {"short:127", true, with([](SimFaults& f) { f.shortAtBlock = 127; })},
        {"wrong-ack:12", true, with([](SimFaults& f) { f.wrongAckAtBlock = 12; })},
        {"hangup:64", true, with([](SimFaults& f) { f.hangUpAtBlock = 64; })},
        {"slow:1500", true, with([](SimFaults& f) { f.slowMs = 1500; })},
        {"online-mute:3", true, with([](SimFaults& f) { f.onlineMuteAt = 3; })},
        {"online-mute:0", false, {}},
        {"online-mute:4", false, {}},
        {"wrong-byte:0x3C1", true, with([](SimFaults& f) { f.wrongByteAt = 0x3C1; })},
        {"wrong-byte:17", true, with([](SimFaults& f) { f.wrongByteAt = 17; })},
        {"wrong-byte:1024", false, {}},
        {"short-value", true, with([](SimFaults& f) { f.shortValue = true; })},
        {"live-write:L1", true, with([](SimFaults& f) { f.liveWriteFailure = 1; })},
        {"live-write:L3", true, with([](SimFaults& f) { f.liveWriteFailure = 3; })},
        {"live-write:L4", false, {}},
        {"live-write:2", false, {}},
        {"no-close-ack", true, with([](SimFaults& f) { f.neverConfirmClose = true; })},
        {"wrong-byte:0x", false, {}},
        {"short:", false, {}},
        {"short:-1", false, {}},
        {"short:3x", false, {}},
        {"hangup", false, {}},
        {"slow:fast", false, {}},
        {"noisy:3", false, {}},
        {"Silent", false, {}},
        {"", false, {}},
    };
    // Each case starts from a default SimFaults. A rejected text must leave every field at its
    // default; an accepted one must set only its own field.
    for (const Case& c : cases) {
        SimFaults faults;
        EXPECT_EQ(ParseFault(c.text, faults), c.ok) << c.text;
        EXPECT_EQ(faults.silent, c.expected.silent) << c.text;
        EXPECT_EQ(faults.garbage, c.expected.garbage) << c.text;
        EXPECT_EQ(faults.shortAtBlock, c.expected.shortAtBlock) << c.text;
        EXPECT_EQ(faults.wrongAckAtBlock, c.expected.wrongAckAtBlock) << c.text;
        EXPECT_EQ(faults.hangUpAtBlock, c.expected.hangUpAtBlock) << c.text;
        EXPECT_EQ(faults.slowMs, c.expected.slowMs) << c.text;
        EXPECT_EQ(faults.onlineMuteAt, c.expected.onlineMuteAt) << c.text;
        EXPECT_EQ(faults.wrongByteAt, c.expected.wrongByteAt) << c.text;
        EXPECT_EQ(faults.shortValue, c.expected.shortValue) << c.text;
        EXPECT_EQ(faults.liveWriteFailure, c.expected.liveWriteFailure) << c.text;
        EXPECT_EQ(faults.neverConfirmClose, c.expected.neverConfirmClose) << c.text;
    }
}

TEST(SimRadio, CountersTextIsOneNameValueLineEach)
{
    SimCounters counters;
    counters.programModeRequests = 2;
    counters.readBlocks = 128;
    counters.bytesIn = 1234567;
    counters.framesRejected = 3;
    counters.liveWrites = 4;
    // Every counter appears as name=value on its own line, zeros included, in a fixed order of 13
    // lines.
    EXPECT_EQ(CountersText(counters),
              "programModeRequests=2\nidents=0\nacksReceived=0\nreadBlocks=128\nwriteBlocks=0\n"
              "bytesIn=1234567\nbytesOut=0\nframesRejected=3\nvalueQueries=0\ntuningModeRequests=0\n"
              "liveWrites=4\ntuningCloses=0\nonlineWrites=0\n");
}

}  // namespace
}  // namespace mr::sim
