// Line timing of the software radio's front end, and its command line.
#include <gtest/gtest.h>

#include "sim/LinePacer.h"
#include "sim/SimCommandLine.h"

namespace mr::sim {
namespace {

constexpr std::int64_t kB = kByteTimeNs;

TEST(LinePacer, ByteTimeIsTenBitsAt9600Baud)
{
    EXPECT_GE(kB * 9600, 10 * kNsPerSecond);
    EXPECT_LT((kB - 1) * 9600, 10 * kNsPerSecond);
}

TEST(LinePacer, PacedBytesQueueBehindEachOtherPerDirection)
{
    LinePacer pacer(true);
    const std::int64_t t = 5 * kNsPerSecond;
    // Four bytes written at once arrive one byte time apart, the first after its own line time.
    EXPECT_EQ(pacer.Arrive(t), t + kB);
    EXPECT_EQ(pacer.Arrive(t), t + 2 * kB);
    EXPECT_EQ(pacer.Arrive(t + kB / 2), t + 3 * kB);
    // A byte written after the line went idle starts fresh.
    EXPECT_EQ(pacer.Arrive(t + 100 * kB), t + 101 * kB);
    // Answers have their own direction: the first answer byte reaches the host a byte time
    // after it was ready, not after the host's bytes.
    EXPECT_EQ(pacer.Depart(t + 3 * kB), t + 4 * kB);
    EXPECT_EQ(pacer.Depart(t + 3 * kB), t + 5 * kB);
    EXPECT_EQ(pacer.Depart(t + 50 * kB), t + 51 * kB);
}

TEST(LinePacer, UnpacedBytesAreThereAtOnce)
{
    LinePacer pacer(false);
    EXPECT_EQ(pacer.Arrive(1000), 1000);
    EXPECT_EQ(pacer.Arrive(1000), 1000);
    EXPECT_EQ(pacer.Depart(2000), 2000);
    EXPECT_EQ(pacer.Depart(2000), 2000);
}

TEST(SimCommandLine, AcceptsEveryOption)
{
    SimCommandLine line;
    std::string error;
    ASSERT_TRUE(ParseSimCommandLine({"--load", "a.sin", "--save", "--link", "/tmp/x", "--answer", "06", "--pace",
                                     "--trace", "--stats", "--fault", "short:7", "--fault", "slow:20"},
                                    line, error))
        << error;
    EXPECT_EQ(line.loadPath, "a.sin");
    EXPECT_EQ(line.linkPath, "/tmp/x");
    EXPECT_TRUE(line.save && line.pace && line.trace && line.stats);
    EXPECT_EQ(line.options.answer, 0x06);
    EXPECT_EQ(line.options.faults.shortAtBlock, 7);
    EXPECT_EQ(line.options.faults.slowMs, 20);
}

// --help lists every fault --fault takes.
TEST(SimCommandLine, UsageNamesEveryFault)
{
    const char* const faults[] = {"silent",        "garbage",       "short:3",      "wrong-ack:3",   "hangup:3",
                                  "slow:20",       "wrong-byte:17", "short-value",  "live-write:L1", "live-write:L2",
                                  "live-write:L3", "no-close-ack",  "online-mute:2"};
    const std::string usage = kSimUsage;
    for (const std::string fault : faults) {
        SimFaults parsed;
        EXPECT_TRUE(ParseFault(fault, parsed)) << fault;
        // "short:K" shows as "short:", each live-write kind by itself.
        const std::size_t colon = fault.find(':');
        const std::string shown =
            colon == std::string::npos || fault.starts_with("live-write") ? fault : fault.substr(0, colon + 1);
        EXPECT_NE(usage.find("  " + shown), std::string::npos) << fault;
    }
}

TEST(SimCommandLine, RejectsBadUsage)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--answer", "15"}, {"--answer"}, {"--fault", "loud"}, {"--load"}, {"--save"}, {"--bogus"}, {"a.sin"},
    };
    for (const auto& args : cases) {
        SimCommandLine line;
        std::string error;
        EXPECT_FALSE(ParseSimCommandLine(args, line, error)) << args.front();
        EXPECT_FALSE(error.empty()) << args.front();
    }
}

}  // namespace
}  // namespace mr::sim
