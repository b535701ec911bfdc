// The real serial line on a pseudo-terminal: time-out rules, clearing, exclusivity and a
// peer that vanishes. Bounds are generous so that a loaded machine cannot break them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "PtyPair.h"
#include "link/PortOpenFailure.h"
#include "link/PosixSerialLine.h"

namespace mr::test {
namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock so that wall-clock changes during a test cannot shorten or stretch the
// measured time.
long long MsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A short write fails the test, but because the assertion sits inside a helper it returns only
// from the helper.
void MasterWrite(const PtyPair& pty, std::initializer_list<std::uint8_t> bytes)
{
    const std::vector<std::uint8_t> data(bytes);
    ASSERT_EQ(::write(pty.Master(), data.data(), data.size()), static_cast<ssize_t>(data.size()));
}

// Drains the master side. It waits up to waitMs for the first bytes, then only 50 ms between
// chunks, so it returns soon after the last byte. It stops on silence, on an error or at end of
// file.
std::vector<std::uint8_t> MasterReadAvailable(const PtyPair& pty, int waitMs)
{
    std::vector<std::uint8_t> got;
    pollfd p{pty.Master(), POLLIN, 0};
    while (::poll(&p, 1, waitMs) > 0 && (p.revents & POLLIN)) {
        std::uint8_t buffer[256];
        const ssize_t n = ::read(pty.Master(), buffer, sizeof buffer);
        if (n <= 0)
            break;
        got.insert(got.end(), buffer, buffer + n);
        waitMs = 50;
    }
    return got;
}

class SerialLineOnPty : public ::testing::Test {
protected:
    // Each test needs the pseudo-terminal and the opened slave. If either fails, the test stops
    // here with the reason.
    void SetUp() override
    {
        ASSERT_TRUE(pty.Ok());
        Message reason;
        ASSERT_TRUE(line.Open(pty.SlavePath(), reason)) << CanonicalText(reason);
    }
    PtyPair pty;
    PosixSerialLine line;
};

TEST_F(SerialLineOnPty, ReadReturnsTheMomentTheBytesAreIn)
{
    MasterWrite(pty, {1, 2, 3});
    std::array<std::uint8_t, 3> buffer{};
    const auto start = Clock::now();
    EXPECT_EQ(line.Read(buffer), 3);
    // The deadlines quoted in these tests fit 500 ms per byte plus 90 ms. One byte gives 590,
    // three give 1590, five give 2590 and twelve give 6090.
    EXPECT_LT(MsSince(start), 1000);  // the deadline would be 1590 ms
    EXPECT_EQ(buffer, (std::array<std::uint8_t, 3>{1, 2, 3}));
}

TEST_F(SerialLineOnPty, SilenceIsATimeoutAtTheTotalDeadlineNotAnError)
{
    std::array<std::uint8_t, 1> buffer{};
    const auto start = Clock::now();
    // Zero means the deadline passed with nothing received. It is kept apart from the -1 of a dead
    // line.
    EXPECT_EQ(line.Read(buffer), 0);
    const long long elapsed = MsSince(start);
    EXPECT_GE(elapsed, 590);
    EXPECT_LT(elapsed, 3000);
}

TEST_F(SerialLineOnPty, QuietIntervalAfterTheFirstByteEndsTheRead)
{
    MasterWrite(pty, {7, 8});
    std::array<std::uint8_t, 5> buffer{};
    const auto start = Clock::now();
    // Two bytes arrive and then nothing more, so the quiet interval ends the read with 2 of 5
    // bytes.
    EXPECT_EQ(line.Read(buffer), 2);
    EXPECT_LT(MsSince(start), 1500);  // far before the 2590 ms deadline
}

TEST_F(SerialLineOnPty, BytesFlowingWithinTheIntervalAreNotCutOff)
{
    LineTimeouts t;
    // The writer sends a byte every 40 ms, well inside the 400 ms interval, so all six bytes land
    // in one Read.
    t.readIntervalMs = 400;  // wide, so a loaded machine still delivers within it
    line.SetTimeouts(t);
    std::thread radio([this] {
        for (std::uint8_t i = 0; i < 6; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            ::write(pty.Master(), &i, 1);
        }
    });
    std::array<std::uint8_t, 6> buffer{};
    EXPECT_EQ(line.Read(buffer), 6);
    radio.join();
    EXPECT_EQ(buffer, (std::array<std::uint8_t, 6>{0, 1, 2, 3, 4, 5}));
}

TEST_F(SerialLineOnPty, TotalDeadlineHoldsWhileBytesKeepComing)
{
    LineTimeouts t;
    t.readIntervalMs = 1000;
    t.readTotalPerByteMs = 1;
    // The deadline is 1 ms × 100 bytes + 300 ms = 400 ms. A byte every 20 ms keeps the interval
    // from ever expiring, so only the total deadline can end the read, with about twenty bytes.
    t.readTotalConstantMs = 300;  // 100 bytes: 400 ms in all
    line.SetTimeouts(t);
    // The flag is atomic because the writer thread reads it while the test thread sets it.
    std::atomic<bool> stop{false};
    std::thread radio([this, &stop] {
        std::uint8_t b = 0x55;
        while (!stop) {
            ::write(pty.Master(), &b, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::array<std::uint8_t, 100> buffer{};
    const auto start = Clock::now();
    const int n = line.Read(buffer);
    const long long elapsed = MsSince(start);
    stop = true;
    radio.join();
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 100);
    EXPECT_GE(elapsed, 400);
    EXPECT_LT(elapsed, 2500);
}

TEST_F(SerialLineOnPty, ClearDropsWhatWasReceivedButNeverWhatWeWrote)
{
    MasterWrite(pty, {0xAA, 0xBB});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::array<std::uint8_t, 3> request = {'R', 0x00, 0x08};
    ASSERT_TRUE(line.Write(request));
    // Clear and Purge drop the 0xAA 0xBB received before. The request already written must still
    // reach the master.
    line.Clear();
    line.Purge();
    EXPECT_EQ(MasterReadAvailable(pty, 1000), std::vector<std::uint8_t>(request.begin(), request.end()));
    std::array<std::uint8_t, 1> buffer{};
    // Nothing stale is left to read, so the read ends at its deadline with 0.
    EXPECT_EQ(line.Read(buffer), 0);
}

TEST_F(SerialLineOnPty, VanishedPeerFailsReadsAndWritesAtOnce)
{
    MasterWrite(pty, {0x06});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // After the hang-up, the 0x06 queued beforehand is not delivered: reads give -1 and writes
    // fail.
    pty.CloseMaster();
    std::array<std::uint8_t, 12> buffer{};
    const auto start = Clock::now();
    EXPECT_EQ(line.Read(buffer), -1);
    EXPECT_FALSE(line.WriteByte(0x06));
    EXPECT_EQ(line.Read(buffer), -1);
    // Without hang-up detection, a 12-byte read alone would wait about 6 s.
    EXPECT_LT(MsSince(start), 3000);  // a 12-byte read would otherwise wait 6 s
}

TEST_F(SerialLineOnPty, PortIsExclusiveUntilClosed)
{
    PosixSerialLine second;
    Message reason;
    // A second open of the same device fails with the busy wording while the first line holds it.
    EXPECT_FALSE(second.Open(pty.SlavePath(), reason));
    EXPECT_EQ(CanonicalText(reason), pty.SlavePath() + ": in use by another program");
    line.Close();
    // After Close, the same path opens again.
    EXPECT_TRUE(second.Open(pty.SlavePath(), reason)) << CanonicalText(reason);
}

// Another program that holds the port in exclusive mode, without any lock of ours: root
// would get past the mode itself, so the open has to ask for it.
TEST_F(SerialLineOnPty, ExclusiveModeOfAnotherProgramHoldsAgainstRootToo)
{
    line.Close();
    // This open goes straight to the system, outside PosixSerialLine, so only the TIOCEXCL mode
    // set next blocks the second open.
    const int other = ::open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::ioctl(other, TIOCEXCL), 0);
    PosixSerialLine second;
    Message reason;
    EXPECT_FALSE(second.Open(pty.SlavePath(), reason));
    EXPECT_EQ(CanonicalText(reason), pty.SlavePath() + ": in use by another program");
    ::ioctl(other, TIOCNXCL);
    // Clearing exclusive mode with TIOCNXCL lets the second open succeed.
    EXPECT_TRUE(second.Open(pty.SlavePath(), reason)) << CanonicalText(reason);
    ::close(other);
}

TEST(SerialLineOpen, MissingDeviceFailsWithTheSystemsReason)
{
    PosixSerialLine line;
    Message reason;
    // The reason is the path followed by the system's text. The line stays closed, and Read gives
    // -1 and WriteByte false at once instead of waiting.
    EXPECT_FALSE(line.Open("/dev/mr415dk-no-such-device", reason));
    EXPECT_EQ(CanonicalText(reason), "/dev/mr415dk-no-such-device: No such file or directory");
    EXPECT_FALSE(line.IsOpen());
    std::array<std::uint8_t, 1> buffer{};
    EXPECT_EQ(line.Read(buffer), -1);
    EXPECT_FALSE(line.WriteByte(1));
}

// The reasons keep the system's wording in the program's own text (logs and records keep
// it); the usual ones are words of ours so the interface can translate them, any other keeps
// the system's text as a value. Only a device with a group to join gets the command.
TEST(SerialLineOpen, ReasonsSayWhatTheSystemSays)
{
    // A group adds the usermod advice only for EACCES and EPERM. EBUSY and EWOULDBLOCK both read
    // as in use, and an errno outside the known set keeps the system's text as a value.
    const struct {
        int err;
        const char* group;
        const char* text;
        bool translatable;
    } cases[] = {
        {ENOENT, "", "/dev/ttyUSB0: No such file or directory", true},
        {EACCES, "dialout",
         "/dev/ttyUSB0: Permission denied; join the group \"dialout\" that owns the device "
         "(sudo usermod -aG dialout $USER) and log in again",
         true},
        {EACCES, "", "/dev/ttyUSB0: Permission denied", true},
        {EPERM, "uucp",
         "/dev/ttyUSB0: Operation not permitted; join the group \"uucp\" that owns the device "
         "(sudo usermod -aG uucp $USER) and log in again",
         true},
        {EBUSY, "dialout", "/dev/ttyUSB0: in use by another program", true},
        {EWOULDBLOCK, "", "/dev/ttyUSB0: in use by another program", true},
        {ENOTTY, "", "/dev/ttyUSB0: not a serial device", true},
        {ENXIO, "", "/dev/ttyUSB0: No such device or address", true},
        {ENODEV, "", "/dev/ttyUSB0: No such device", true},
        {EIO, "dialout", "/dev/ttyUSB0: Input/output error", true},
        {ELOOP, "", "/dev/ttyUSB0: Too many levels of symbolic links", true},
        {EMFILE, "", "/dev/ttyUSB0: Too many open files", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Message reason = PortOpenFailure("/dev/ttyUSB0", c.err, c.group);
        EXPECT_EQ(CanonicalText(reason), c.text);
        // The device is a value, never part of a word to translate.
        const Message shouty = PortOpenFailure("%1", c.err, c.group);
        EXPECT_TRUE(CanonicalText(shouty).starts_with("%1: ")) << CanonicalText(shouty);
        // An untranslatable reason carries the strerror text as its second argument, with no
        // context; every translatable reason must fail this check.
        const bool strerrorValue = reason.args.size() == 2 && reason.args[1].context == nullptr &&
                                   reason.args[1].pattern == std::strerror(c.err);
        EXPECT_EQ(strerrorValue, !c.translatable);
    }
}

}  // namespace
}  // namespace mr::test
