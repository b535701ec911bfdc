// RadioPort: names through the opener, time-outs passed on, one close per open, traces.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "PtyPair.h"
#include "link/RadioPort.h"

namespace mr::test {
namespace {

// A line that counts its closes into a counter that outlives it.
class CountingLine : public SerialLine {
public:
    // The counter is held by reference so a test can still read it after the port has destroyed
    // the line; every line starts open.
    explicit CountingLine(int& closes) : m_closes(closes) {}
    bool IsOpen() const override { return m_bOpen; }
    void Clear() override {}
    void Purge() override {}
    // Writes succeed and reads return zero bytes only while the line is open; once closed, Write
    // fails and Read returns -1, so a port that kept using a closed line would notice.
    bool Write(std::span<const std::uint8_t>) override { return m_bOpen; }
    int Read(std::span<std::uint8_t>) override { return m_bOpen ? 0 : -1; }
    // Every call counts, not only the first, so a count above one shows the same line was closed
    // twice.
    void Close() override
    {
        ++m_closes;
        m_bOpen = false;
    }

private:
    int& m_closes;
    bool m_bOpen = true;
};

// Hands out counting lines for "COM1" and refuses every other name.
struct FakeOpener {
    std::vector<std::string> names;
    std::vector<LineTimeouts> timeouts;
    // Eight counters, one per opener call; the references handed to the lines stay valid because
    // the vector is never resized.
    std::vector<int> closes = std::vector<int>(8, 0);

    // The lambda captures this, so the FakeOpener must outlive every port built with it; it
    // records the name and time-outs of every call, refused ones included.
    LineOpener Opener()
    {
        return [this](const std::string& name, const LineTimeouts& given) {
            names.push_back(name);
            timeouts.push_back(given);
            OpenedLine opened;
            // Any other name gets only an error text: no line and an empty device.
            if (name != "COM1") {
                opened.error = name + ": no such port";
                return opened;
            }
            opened.device = "fake";
            // names.size() - 1 is the index of this call, so the first open counts into closes[0]
            // and the second into closes[1]; a ninth call would throw from at().
            opened.line = std::make_unique<CountingLine>(closes.at(names.size() - 1));
            return opened;
        };
    }
};

TEST(RadioPort, OpensThroughTheOpenerWithTheGivenTimeoutsAndClosesOnce)
{
    FakeOpener fake;
    {
        RadioPort port(fake.Opener());
        LineTimeouts quick;
        quick.readIntervalMs = 10;
        quick.readTotalPerByteMs = 50;
        // The time-outs given to Open must reach the opener field for field.
        ASSERT_TRUE(port.Open("COM1", quick));
        EXPECT_EQ(fake.timeouts.at(0).readIntervalMs, 10);
        EXPECT_EQ(fake.timeouts.at(0).readTotalPerByteMs, 50);
        EXPECT_EQ(port.Device(), "fake");
        EXPECT_TRUE(port.IsOpen());
        // WriteByte goes through the held line, whose Write returns true only while it is open.
        EXPECT_TRUE(port.Line().WriteByte(0x06));

        port.Close();
        EXPECT_FALSE(port.IsOpen());
        // A second Close on an already closed port must not reach the line again.
        port.Close();
        EXPECT_EQ(fake.closes[0], 1);
    }
    EXPECT_EQ(fake.closes[0], 1);  // the destructor does not close it again
}

TEST(RadioPort, DestructorAndReopenCloseTheHeldLine)
{
    FakeOpener fake;
    {
        RadioPort port(fake.Opener());
        ASSERT_TRUE(port.Open("COM1"));
        // The standard time-outs when none are given.
        EXPECT_EQ(fake.timeouts.at(0).readTotalPerByteMs, kReadTotalPerByteMs);
        // Opening again while open closes the first line before the second is handed out; the
        // destructor then closes only the second.
        ASSERT_TRUE(port.Open("COM1"));
        EXPECT_EQ(fake.closes[0], 1);
        EXPECT_EQ(fake.closes[1], 0);
    }
    EXPECT_EQ(fake.closes[1], 1);
}

TEST(RadioPort, FailedOpenKeepsTheReasonAndHoldsNoLine)
{
    FakeOpener fake;
    RadioPort port(fake.Opener());
    ASSERT_TRUE(port.Open("COM1"));
    // A failed open still closes the line held before and keeps the new name and the opener's
    // error text.
    EXPECT_FALSE(port.Open("COM2"));
    EXPECT_EQ(fake.closes[0], 1);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.PortName(), "COM2");
    EXPECT_EQ(port.Error(), "COM2: no such port");
    // With no line held, Close touches nothing, so the earlier line stays at one close.
    port.Close();
    EXPECT_EQ(fake.closes[0], 1);
}

TEST(RadioPort, SystemOpenerExplainsANameThatStandsForNoDevice)
{
    // A default-built port uses the system opener.
    RadioPort port;
    EXPECT_FALSE(port.Open("COM9"));
    EXPECT_FALSE(port.Error().empty());
    EXPECT_TRUE(port.Device().empty());
    EXPECT_FALSE(port.Open("/nonexistent/ttyUSB0"));
    // The error is turned into text with CanonicalText before searching; the raw path must appear
    // in it.
    EXPECT_NE(CanonicalText(port.Error()).find("/nonexistent/ttyUSB0"), std::string::npos);
}

// The system opener tells a path that is no port from a port another program holds: a file,
// a pipe or /dev/null is no serial device (and a pipe is not waited on), a held
// pseudo-terminal is busy.
TEST(RadioPort, SystemOpenerTellsNoSerialDeviceFromABusyOne)
{
    // mkdtemp replaces the XXXXXX in place, so tmpl then holds the new directory's path.
    char tmpl[] = "/tmp/mr415dk-port-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::filesystem::path dir = tmpl;
    std::ofstream(dir / "file") << "x";
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    RadioPort port;
    // A plain file, a FIFO and /dev/null must each fail as kNotSerial with exactly this message;
    // the FIFO open must not block.
    for (const std::string& path : {(dir / "file").string(), (dir / "pipe").string(), std::string("/dev/null")}) {
        EXPECT_FALSE(port.Open(path)) << path;
        EXPECT_EQ(port.Failure(), PortFailure::kNotSerial) << path;
        EXPECT_EQ(port.Error(), path + ": not a serial device");
    }
    // A path that does not exist is a different failure, kOther.
    EXPECT_FALSE(port.Open((dir / "missing").string()));
    EXPECT_EQ(port.Failure(), PortFailure::kOther);
    std::filesystem::remove_all(dir);

    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort holder;
    // The holder keeps the pseudo-terminal's slave open, so a second port opening it must get
    // kBusy; after the holder closes, the same port opens it and Failure is back to kNone.
    ASSERT_TRUE(holder.Open(pty.SlavePath())) << CanonicalText(holder.Error());
    EXPECT_EQ(holder.Failure(), PortFailure::kNone);
    EXPECT_FALSE(port.Open(pty.SlavePath()));
    EXPECT_EQ(port.Failure(), PortFailure::kBusy) << CanonicalText(port.Error());
    holder.Close();
    EXPECT_TRUE(port.Open(pty.SlavePath())) << CanonicalText(port.Error());
    EXPECT_EQ(port.Failure(), PortFailure::kNone);
}

TEST(RadioPort, TraceSeesTheBytesAndTheLineStillClosesOnce)
{
    FakeOpener fake;
    std::vector<std::string> trace;
    RadioPort port(fake.Opener());
    // The trace callback gets one string per traced event.
    port.TraceTo([&trace](const std::string& line) { trace.push_back(line); });
    ASSERT_TRUE(port.Open("COM1"));
    port.Line().WriteByte(0x4D);
    port.Close();
    // One written byte gives exactly one trace line; closing adds none.
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_NE(trace.front().find("TX  4D"), std::string::npos);
    EXPECT_EQ(fake.closes[0], 1);
}

}  // namespace
}  // namespace mr::test
