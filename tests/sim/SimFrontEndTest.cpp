// The real mr415dk-sim binary on a pseudo-terminal, driven by hand as a host would.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "link/Protocol.h"
#include "model/SinFile.h"
#include "sim/LinePacer.h"

namespace mr::sim {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr int kGenerousMs = 10000;  // long enough for a loaded machine, never reached when all is well

// Monotonic nanoseconds, in the same unit as kByteTimeNs, so an elapsed time compares directly
// with byte times and is not moved by changes to the wall clock.
std::int64_t NowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * kNsPerSecond + ts.tv_nsec;
}

// A scratch folder removed at the end of the test.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "mr415dk-sim-test-XXXXXX").string();
        // mkdtemp fills in the XXXXXX of the buffer in place, so on success pattern already names
        // the created folder; on failure the path stays empty.
        m_path = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~TempDir()
    {
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// mr415dk-sim as a child process; stdout comes back through a pipe, stderr goes to a file.
class SimProcess {
public:
    // If pipe fails, the object keeps pid -1 and no descriptor, so the destructor does nothing and
    // reads find no output.
    SimProcess(const std::vector<std::string>& args, const fs::path& stderrFile)
    {
        int out[2];
        if (pipe(out) != 0) {
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            // The child's stdout becomes the pipe's write end; the two original pipe descriptors
            // are closed below, leaving only this copy.
            dup2(out[1], STDOUT_FILENO);
            const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err >= 0) {
                dup2(err, STDERR_FILENO);
            }
            close(out[0]);
            close(out[1]);
            std::vector<char*> argv;
            std::string program = MR415DK_SIM_PATH;
            argv.push_back(program.data());
            // execv needs non-const char pointers, so the arguments are copied into strings this
            // process owns and their buffers are passed.
            std::vector<std::string> copies = args;
            for (std::string& arg : copies) {
                argv.push_back(arg.data());
            }
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            // Reached only if execv fails; status 127 tells that apart from the simulator's own
            // exit codes 0, 1 and 2.
            _exit(127);
        }
        // The parent must drop its write end, or reads on the pipe would never see end of file
        // after the child exits.
        close(out[1]);
        m_nOutFd = out[0];
    }

    ~SimProcess()
    {
        // A process already reaped by WaitExit is not signalled again, since its pid may belong to
        // another process by then.
        if (m_pid > 0 && !m_bReaped) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_nOutFd >= 0) {
            close(m_nOutFd);
        }
    }

    // The first line of stdout: the slave device path.
    std::string DevicePath()
    {
        // Reads one byte at a time so nothing past the first line is taken; the rest, such as the
        // statistics, stays in the pipe for RemainingOutput. Returns empty on timeout or end of
        // file.
        std::string line;
        while (line.empty() || line.back() != '\n') {
            pollfd pfd{m_nOutFd, POLLIN, 0};
            if (poll(&pfd, 1, kGenerousMs) <= 0) {
                return {};
            }
            char c = 0;
            if (read(m_nOutFd, &c, 1) != 1) {
                return {};
            }
            line += c;
        }
        line.pop_back();
        return line;
    }

    // Waits up to timeoutMs for the process to end by itself; its exit status or -1.
    int WaitExit(int timeoutMs)
    {
        // Polls with WNOHANG every 10 ms until the deadline; death by a signal also gives -1, the
        // same as a timeout.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_bReaped = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            usleep(10000);
        }
        return -1;
    }

    int Terminate()
    {
        // Tests expect 0 here, so the simulator must finish cleanly on SIGTERM, including its save
        // and statistics.
        kill(m_pid, SIGTERM);
        return WaitExit(kGenerousMs);
    }

    // The rest of stdout, after the process has ended.
    std::string RemainingOutput()
    {
        std::string text;
        char buffer[512];
        ssize_t n = 0;
        // The read blocks until end of file, which comes only once the child has exited and every
        // write end is closed, so call this after WaitExit or Terminate.
        while ((n = read(m_nOutFd, buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }

private:
    pid_t m_pid = -1;
    int m_nOutFd = -1;
    bool m_bReaped = false;
};

int OpenRaw(const std::string& path)
{
    // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal; raw mode
    // stops echo, line buffering and byte translation so protocol bytes pass unchanged.
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY);
    if (fd >= 0) {
        termios tio{};
        tcgetattr(fd, &tio);
        cfmakeraw(&tio);
        tcsetattr(fd, TCSANOW, &tio);
    }
    return fd;
}

void Send(int fd, const Bytes& bytes)
{
    // A short write records a fatal failure, which returns from this helper only; the calling test
    // goes on.
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

// Reads exactly n bytes, or fewer if the line stays quiet for timeoutMs or fails.
Bytes Receive(int fd, std::size_t n, int timeoutMs = kGenerousMs)
{
    Bytes bytes;
    while (bytes.size() < n) {
        pollfd pfd{fd, POLLIN, 0};
        // Each chunk gets the full timeout, and a hang-up without data also ends the loop.
        if (poll(&pfd, 1, timeoutMs) <= 0 || (pfd.revents & POLLIN) == 0) {
            break;
        }
        std::uint8_t buffer[64];
        // Never reads more than is still wanted, so bytes of a following answer stay on the line.
        const ssize_t got = read(fd, buffer, std::min(sizeof buffer, n - bytes.size()));
        if (got <= 0) {
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

void Handshake(int fd)
{
    // The request goes out one byte at a time, as a host sending byte by byte would.
    for (std::uint8_t byte : kProgramModeRequest) {
        Send(fd, {byte});
    }
    // Expected exchange: 0x16 back, then 'M' and 0x02 out, 8 bytes back, then 0x06 out and 0x06
    // back.
    ASSERT_EQ(Receive(fd, 1), Bytes{0x16});
    Send(fd, {'M'});
    Send(fd, {0x02});
    ASSERT_EQ(Receive(fd, 8).size(), 8u);
    Send(fd, {0x06});
    ASSERT_EQ(Receive(fd, 1), Bytes{0x06});
}

Bytes ReadBlock(int fd, int address)
{
    // Address split high byte first: 0x3C0 gives 'R', 0x03, 0xC0, 0x08.
    const Bytes request = {'R', static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address), 0x08};
    Send(fd, request);
    // The answer repeats the 4-byte request, then carries the 8 data bytes.
    const Bytes answer = Receive(fd, 12);
    // Compares only the header bytes that arrived, so a short answer is reported without reading
    // past its end.
    EXPECT_EQ(Bytes(answer.begin(), answer.begin() + std::min<std::size_t>(4, answer.size())), request);
    return answer.size() == 12 ? Bytes(answer.begin() + 4, answer.end()) : Bytes{};
}

std::string FileText(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

RadioImage PatternImage()
{
    RadioImage image{};
    for (std::size_t i = 0; i < image.size(); ++i) {
        // 13 is odd, so any 256 consecutive bytes are all different; a block read from a wrong
        // address, unless off by a multiple of 256, shows different bytes.
        image[i] = static_cast<std::uint8_t>(i * 13 + 1);
    }
    return image;
}

TEST(SimFrontEnd, SessionsAcrossReopenThenSaveAndStatsOnSigterm)
{
    TempDir dir;
    const fs::path sin = dir.Path() / "radio.sin";
    const RadioImage original = PatternImage();
    Message error;
    ASSERT_TRUE(SaveSinFile(sin, original, error)) << error;

    SimProcess sim({"--load", sin.string(), "--save", "--stats"}, dir.Path() / "stderr.txt");
    const std::string device = sim.DevicePath();
    ASSERT_FALSE(device.empty());

    int fd = OpenRaw(device);
    ASSERT_GE(fd, 0) << device;
    Handshake(fd);
    EXPECT_EQ(ReadBlock(fd, 0x3C0), Bytes(original.begin() + 0x3C0, original.begin() + 0x3C8));
    // The host acknowledges the read answer with 0x06, and the simulator answers with 0x06.
    Send(fd, {0x06});
    EXPECT_EQ(Receive(fd, 1), Bytes{0x06});
    const Bytes data = {'1', '2', '3', '4', 0xFF, 0xFF, 0x00, 0x5A};
    // A write sends its 4-byte header and then the 8 data bytes, and gets one 0x06 back.
    Send(fd, {'W', 0x00, 0x00, 0x08});
    Send(fd, data);
    EXPECT_EQ(Receive(fd, 1), Bytes{0x06});
    close(fd);

    // The host closes and reopens the port between sessions: the radio is still there.
    fd = OpenRaw(device);
    ASSERT_GE(fd, 0);
    Handshake(fd);
    EXPECT_EQ(ReadBlock(fd, 0x000), data);
    close(fd);

    EXPECT_EQ(sim.Terminate(), 0);
    const std::string stats = sim.RemainingOutput();
    // Two handshakes give 2 requests; reads at 0x3C0 and 0x000 give 2; acks: one per handshake
    // plus the one after the first read, 3.
    EXPECT_NE(stats.find("programModeRequests=2\n"), std::string::npos) << stats;
    EXPECT_NE(stats.find("readBlocks=2\n"), std::string::npos) << stats;
    EXPECT_NE(stats.find("writeBlocks=1\n"), std::string::npos) << stats;
    EXPECT_NE(stats.find("acksReceived=3\n"), std::string::npos) << stats;

    RadioImage saved{};
    ASSERT_TRUE(LoadSinFile(sin, saved, error)) << error;
    RadioImage expected = original;
    // Only the first 8 bytes change, since the single write was to address 0 with length 8.
    std::copy(data.begin(), data.end(), expected.begin());
    EXPECT_EQ(saved, expected);
}

TEST(SimFrontEnd, HangUpKillsTheLineRemovesTheLinkAndExits)
{
    TempDir dir;
    const fs::path link = dir.Path() / "radio-port";
    SimProcess sim({"--link", link.string(), "--fault", "hangup:1"}, dir.Path() / "stderr.txt");
    const std::string device = sim.DevicePath();
    ASSERT_FALSE(device.empty());
    // The link given by --link points at the slave device printed on stdout.
    ASSERT_EQ(fs::read_symlink(link).string(), device);

    const int fd = OpenRaw(link.string());
    ASSERT_GE(fd, 0);
    Handshake(fd);
    EXPECT_EQ(ReadBlock(fd, 0x000).size(), 8u);
    Send(fd, {0x06});
    EXPECT_EQ(Receive(fd, 1), Bytes{0x06});
    // With hangup:1 the first block read was answered; this second request, at 0x008, gets no
    // answer.
    Send(fd, {'R', 0x00, 0x08, 0x08});

    // The line dies: poll reports a hang-up and reads fail, with no answer before that.
    pollfd pfd{fd, POLLIN, 0};
    ASSERT_EQ(poll(&pfd, 1, kGenerousMs), 1);
    EXPECT_NE(pfd.revents & (POLLHUP | POLLERR), 0);
    std::uint8_t byte = 0;
    EXPECT_LE(read(fd, &byte, 1), 0);
    EXPECT_EQ(sim.WaitExit(kGenerousMs), 0);
    // symlink_status looks at the link itself, so a link left dangling would still count as
    // existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    close(fd);
}

TEST(SimFrontEnd, PacedAnswersNeverBeatTheLineAndTraceShowsEveryByte)
{
    TempDir dir;
    const fs::path trace = dir.Path() / "trace.txt";
    // The trace file is passed as the stderr file, so the trace goes to stderr.
    SimProcess sim({"--pace", "--trace"}, trace);
    const std::string device = sim.DevicePath();
    ASSERT_FALSE(device.empty());
    const int fd = OpenRaw(device);
    ASSERT_GE(fd, 0);
    Handshake(fd);

    // 4 request bytes out and 12 answer bytes back cross a 9600 baud line one after another.
    const std::int64_t startNs = NowNs();
    // Paced, the 4 request bytes and 12 answer bytes each take at least one byte time: 16 ×
    // kByteTimeNs in all.
    const Bytes data = ReadBlock(fd, 0x3C0);
    const std::int64_t elapsedNs = NowNs() - startNs;
    EXPECT_EQ(data.size(), 8u);
    EXPECT_GE(elapsedNs, 16 * kByteTimeNs);
    close(fd);
    EXPECT_EQ(sim.Terminate(), 0);

    const std::string text = FileText(trace);
    std::istringstream lines(text);
    std::string line;
    int in = 0;
    int out = 0;
    while (std::getline(lines, line)) {
        in += line.find(" in  ") != std::string::npos;
        out += line.find(" out ") != std::string::npos;
    }
    // One trace line per byte: in 7 request bytes, 'M' and 0x02, one ack, a 4-byte read header;
    // out 0x16, 8 bytes, one ack, 12-byte answer.
    EXPECT_EQ(in, 7 + 2 + 1 + 4);
    EXPECT_EQ(out, 1 + 8 + 1 + 12);
    // Bytes show in hex: 52 is the 'R' sent, 16 the first handshake answer.
    EXPECT_NE(text.find(" in  52\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" out 16\n"), std::string::npos) << text;
}

// A UART sends an answer without gaps: however late the radio's loop runs, the host finds
// each answer whole once any of it is there, never a first byte with the rest to follow.
TEST(SimFrontEnd, PacedAnswersArriveWhole)
{
    TempDir dir;
    SimProcess sim({"--pace"}, dir.Path() / "stderr.txt");
    const std::string device = sim.DevicePath();
    ASSERT_FALSE(device.empty());
    const int fd = OpenRaw(device);
    ASSERT_GE(fd, 0);
    Handshake(fd);
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        // Addresses 0, 8, …, 120, all within the low address byte.
        Send(fd, {'R', 0x00, static_cast<std::uint8_t>(8 * k), 0x08});
        pollfd pfd{fd, POLLIN, 0};
        ASSERT_EQ(poll(&pfd, 1, kGenerousMs), 1);
        int waiting = 0;
        // poll returns at the first byte; FIONREAD showing all 12 at that moment proves the answer
        // was released whole.
        ASSERT_EQ(ioctl(fd, FIONREAD, &waiting), 0);
        EXPECT_EQ(waiting, 12);
        EXPECT_EQ(Receive(fd, 12).size(), 12u);
        Send(fd, {0x06});
        EXPECT_EQ(Receive(fd, 1), Bytes{0x06});
    }
    close(fd);
    EXPECT_EQ(sim.Terminate(), 0);
}

TEST(SimFrontEnd, BadUsageExitsTwoAndAMissingFileOne)
{
    TempDir dir;
    SimProcess bad({"--fault", "sometimes"}, dir.Path() / "stderr1.txt");
    EXPECT_EQ(bad.WaitExit(kGenerousMs), 2);
    SimProcess missing({"--load", (dir.Path() / "none.sin").string()}, dir.Path() / "stderr2.txt");
    EXPECT_EQ(missing.WaitExit(kGenerousMs), 1);
    // The simulator exits 1 before printing a device path, so stdout is empty at end of file.
    EXPECT_TRUE(missing.RemainingOutput().empty()) << "printed a device path without a radio";
}

}  // namespace
}  // namespace mr::sim
