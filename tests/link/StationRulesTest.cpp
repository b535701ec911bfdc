// The station's decisions and several radios on a board, against software radios in memory.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <map>
#include <memory>

#include "SimMemoryLine.h"
#include "link/LinkTexts.h"
#include "link/StationRules.h"

namespace mr::test {
namespace {

TEST(AniPool, NumbersOfFailedWritesAreGivenOutAgainFirst)
{
    AniSequence sequence;
    Message error;
    // Four digits in, so the numbers keep four digits and go up by one.
    ASSERT_TRUE(AniSequence::Make("0098", 1, sequence, error));
    AniPool pool(sequence);
    EXPECT_EQ(pool.Take(), "0098");
    EXPECT_EQ(pool.Take(), "0099");
    EXPECT_EQ(pool.Take(), "0100");
    // Given-back numbers are handed out before new ones, lowest first: 0099 came back before 0098,
    // yet 0098 is taken first.
    pool.GiveBack("0099");
    pool.GiveBack("0098");
    // From 0098 to 99999999 there are 99999999 - 98 + 1 numbers; of the three taken, two came
    // back, so one (0100) is still out.
    EXPECT_EQ(pool.Remaining(), 99999999u - 98u + 1u - 1u);
    EXPECT_EQ(pool.Take(), "0098");
    EXPECT_EQ(pool.Take(), "0099");
    EXPECT_EQ(pool.Take(), "0101");
    pool.GiveBack("0500");  // never given out: not taken back
    // An empty number is ignored as well.
    pool.GiveBack("");
    EXPECT_EQ(pool.Take(), "0102");

    // At the top of the range the pool runs dry and Take gives nullopt, but a number given back
    // can still be taken again.
    ASSERT_TRUE(AniSequence::Make("99999998", 1, sequence, error));
    AniPool last(sequence);
    EXPECT_EQ(last.Take(), "99999998");
    EXPECT_EQ(last.Take(), "99999999");
    EXPECT_EQ(last.Remaining(), 0u);
    EXPECT_EQ(last.Take(), std::nullopt);
    last.GiveBack("99999999");
    EXPECT_EQ(last.Take(), "99999999");

    // Unlike an exhausted pool, a pool with no sequence never returns nullopt.
    AniPool none;
    EXPECT_EQ(none.Take(), "");  // the master's own ANI, for as many radios as come
    EXPECT_EQ(none.Remaining(), 0u);
}

TEST(AutoStep, StartsOnAPortThatAppearsAndResetsWhenAFinishedOnesGoes)
{
    // was and now say whether the port was seen on the previous and the current scan; state is the
    // slot's state; action is what AutoStep must decide.
    struct Case {
        bool was, now;
        RadioState state;
        AutoAction action;
    };
    for (const Case& c : {Case{false, true, RadioState::kIdle, AutoAction::kStart},
                          Case{true, true, RadioState::kIdle, AutoAction::kNone},  // present all along
                          Case{false, true, RadioState::kDone, AutoAction::kNone},
                          Case{true, false, RadioState::kDone, AutoAction::kReset},
                          Case{true, false, RadioState::kFailed, AutoAction::kReset},
                          Case{true, false, RadioState::kWriting, AutoAction::kNone},  // the job finds out itself
                          Case{false, false, RadioState::kIdle, AutoAction::kNone}}) {
        // The streamed fields name the failing case.
        EXPECT_EQ(AutoStep(c.was, c.now, c.state), c.action) << c.was << c.now << static_cast<int>(c.state);
    }
}

TEST(StationPorts, UsbAdaptersAndComOverridesOnceEachBuiltInPortsOnlyWhenAsked)
{
    ::setenv("MR415DK_COM2", "/tmp/cable-2", 1);
    ::setenv("MR415DK_COM3", "/dev/ttyUSB1", 1);
    ::unsetenv("MR415DK_COM1");
    ::unsetenv("MR415DK_COM4");
    // /dev/ttyUSB1 is also COM3's override target, so it must appear only once, under COM3.
    const std::vector<SerialDeviceInfo> devices = {{"/dev/ttyUSB0", "CH340"}, {"/dev/ttyUSB1", ""}, {"/dev/ttyS0", ""}};
    auto names = [](const std::vector<StationPort>& ports) {
        std::vector<std::string> out;
        for (const StationPort& p : ports)
            out.push_back(p.name + "=" + p.path);
        return out;
    };
    // Without built-in ports: the overrides COM2 and COM3, then the one adapter no override took;
    // /dev/ttyS0 is left out until the second argument is true.
    EXPECT_EQ(names(StationPorts(devices, false)),
              (std::vector<std::string>{"COM2=/tmp/cable-2", "COM3=/dev/ttyUSB1", "/dev/ttyUSB0=/dev/ttyUSB0"}));
    EXPECT_EQ(names(StationPorts(devices, true)).back(), "/dev/ttyS0=/dev/ttyS0");
    ::unsetenv("MR415DK_COM2");
    ::unsetenv("MR415DK_COM3");
}

// A board whose ports are software radios in memory, one per port name.
struct BoardBench {
    // Each port has its own radio and its own virtual clock, so no two slots share virtual time.
    sim::SimRadio& AddRadio(const std::string& port, sim::SimOptions options = {})
    {
        radios[port] = std::make_unique<sim::SimRadio>(options);
        clocks[port] = std::make_unique<VirtualClock>();
        return *radios[port];
    }
    // verify is off, so a job writes the blocks only.
    JobOptions Options(const std::string& port)
    {
        JobOptions o;
        o.port = port;
        o.verify = false;
        // The opener finds the radio by port name with at(), which throws for a name never added;
        // the device it reports is "/dev/" plus the name.
        o.opener = [this](const std::string& name, const LineTimeouts& timeouts) {
            OpenedLine opened;
            opened.device = "/dev/" + name;
            opened.line = std::make_unique<SimMemoryLine>(*radios.at(name), *clocks.at(name), timeouts);
            return opened;
        };
        return o;
    }
    std::map<std::string, std::unique_ptr<sim::SimRadio>> radios;
    std::map<std::string, std::unique_ptr<VirtualClock>> clocks;
};

TEST(RadioBoard, RadiosRunSideBySideAndEachEndsOnItsOwn)
{
    BoardBench bench;
    bench.AddRadio("A");
    // B refuses block 30, before the block that holds the ANI.
    bench.AddRadio("B", WithFaults([](sim::SimFaults& f) { f.wrongAckAtBlock = 30; }));
    bench.AddRadio("C", WithFaults([](sim::SimFaults& f) { f.silent = true; }));
    // D refuses a block after the one that holds the ANI: it may hold its number.
    bench.AddRadio("D", WithFaults([](sim::SimFaults& f) { f.wrongAckAtBlock = 120; }));
    RadioBoard board;
    for (const char* port : {"A", "B", "C", "D"})
        board.Add(port);
    std::vector<std::size_t> finished;
    std::mutex finishedMutex;
    // The mutex guards the vector because the finished callback may run from more than one job at
    // once.
    board.OnFinished([&](std::size_t index) {
        std::lock_guard<std::mutex> lock(finishedMutex);
        finished.push_back(index);
    });
    const RadioImage image = NewDocumentImage();
    for (std::size_t i = 0; i < 4; ++i) {
        JobOptions options = bench.Options(board.Slot(i).port);
        // Slot i writes ANI i + 1, so "1" to "4".
        options.ani = std::to_string(i + 1);
        ASSERT_TRUE(board.Start(i, options, image, true));
        EXPECT_FALSE(board.Start(i, options, image, true));  // a running slot is not started twice
    }
    EXPECT_TRUE(board.AnyRunning());
    // C (silent) would try for a long time: cancelled the way its tile's button does it.
    board.Cancel(2);
    // JoinAll returns only when all four jobs have ended.
    board.JoinAll();
    EXPECT_FALSE(board.AnyRunning());
    const std::vector<RadioSlot> slots = board.Snapshot();
    EXPECT_EQ(slots[0].state, RadioState::kDone);
    EXPECT_EQ(slots[0].progress, kProgressRange);
    EXPECT_EQ(slots[0].ani, "1");
    EXPECT_EQ(slots[0].device, "/dev/A");
    EXPECT_EQ(bench.radios["A"]->Memory()[kAniCode], '1');
    EXPECT_EQ(slots[1].state, RadioState::kFailed);
    EXPECT_EQ(CanonicalText(slots[1].message), kTextWriteBlockErrorIncomplete);
    EXPECT_EQ(slots[2].state, RadioState::kFailed);
    ASSERT_TRUE(slots[2].result.has_value());
    EXPECT_EQ(slots[2].result->outcome, JobOutcome::kCancelled);
    // The silent radio never got past waking up, so no block was written to it.
    EXPECT_EQ(bench.radios["C"]->Counters().writeBlocks, 0);
    EXPECT_EQ(slots[3].state, RadioState::kFailed);
    // D's memory holds '4' at kAniCode: the block with the ANI went in before the refusal at block
    // 120.
    EXPECT_EQ(bench.radios["D"]->Memory()[kAniCode], '4');
    // The number a radio may hold is named, and spent; the one that never went in is not.
    EXPECT_EQ(HeldAni(slots[0]), "1");
    // B stopped before the ANI block, so no number is held.
    EXPECT_EQ(HeldAni(slots[1]), "");
    EXPECT_EQ(HeldAni(slots[3]), "4");
    EXPECT_EQ(finished.size(), 4u);
    StationCounts counts;
    for (const RadioSlot& slot : slots)
        counts.Count(slot.result->outcome);
    EXPECT_EQ(counts.written, 1);
    EXPECT_EQ(counts.failed, 3);

    // Reset puts a finished slot back to idle and clears its message.
    board.Reset(1);
    EXPECT_EQ(board.Slot(1).state, RadioState::kIdle);
    EXPECT_TRUE(board.Slot(1).message.empty());
}

TEST(RadioBoard, AVersionQuestionNotAnsweredInAdvanceEndsThatRadioOnly)
{
    BoardBench bench;
    sim::SimOptions asks;
    // An acknowledgement in answer to the program-mode request makes the link ask the version
    // question.
    asks.answer = 0x06;
    bench.AddRadio("A", asks);
    RadioBoard board;
    board.Add("A");
    // false here means the version question is not answered in advance, so the job cannot go on
    // past it.
    ASSERT_TRUE(board.Start(0, bench.Options("A"), NewDocumentImage(), false));
    board.JoinAll();
    const RadioSlot slot = board.Slot(0);
    EXPECT_EQ(slot.state, RadioState::kFailed);
    // Where the write stopped and the answer it got, not the question as if it were an instruction.
    EXPECT_EQ(CanonicalText(slot.message), "在版本确认处选择了取消");
}

}  // namespace
}  // namespace mr::test
