/*
 * Wraps the in-memory line in a TracingSerialLine, runs one handshake against the software radio
 * through it, and checks the trace that comes out. Each byte written and each read produces one
 * trace line. Every trace line carries a millisecond timestamp, the direction and the bytes in
 * hex. Received bytes are also shown as the count that came in against the count asked for.
 */
#include <gtest/gtest.h>

#include <regex>

#include "ScriptedHost.h"
#include "SimMemoryLine.h"
#include "link/Handshake.h"
#include "link/TracingSerialLine.h"

namespace mr::test {
namespace {

TEST(TracingSerialLine, ReportsEveryByteBothWaysWithTimestamps)
{
    VirtualClock clock;
    sim::SimRadio radio;
    SimMemoryLine memory(radio, clock);
    std::vector<std::string> trace;
    TracingSerialLine line(memory, [&trace](const std::string& text) { trace.push_back(text); });
    ScriptedHost host(clock);
    ASSERT_EQ(RunHandshake(line, host), LinkOutcome::kCompleted);

    // 7 request bytes, the answer, 'M', 0x02, the ident, the acknowledgement and the ready answer.
    ASSERT_EQ(trace.size(), 13u);
    // Right-aligned milliseconds with three decimals, then TX or RX, then the bytes, each part
    // separated by two spaces.
    const std::regex stamp(R"(^ *\d+\.\d{3} ms  (TX|RX)  .*)");
    for (const std::string& t : trace)
        EXPECT_TRUE(std::regex_match(t, stamp)) << t;
    EXPECT_NE(trace[0].find("TX  02"), std::string::npos);
    EXPECT_NE(trace[1].find("TX  4B"), std::string::npos);
    // Read entries show how many bytes came in against how many were asked for.
    EXPECT_NE(trace[7].find("RX  16 (1 of 1)"), std::string::npos) << trace[7];
    EXPECT_NE(trace[10].find("RX  4D 52 2D 34 31 35 44 4B (8 of 8)"), std::string::npos) << trace[10];
    EXPECT_NE(trace[12].find("RX  06 (1 of 1)"), std::string::npos) << trace[12];
}

}  // namespace
}  // namespace mr::test
