#include "link/PosixSerialLine.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "link/PortOpenFailure.h"

namespace mr {

namespace {

using Clock = std::chrono::steady_clock;

int MsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return 0;
    return static_cast<int>((left + 999) / 1000);  // round up: never return before the deadline
}

}  // namespace

PosixSerialLine::PosixSerialLine(LineTimeouts timeouts) : m_timeouts(timeouts) {}

PosixSerialLine::~PosixSerialLine()
{
    Close();
}

bool PosixSerialLine::Open(const std::string& device, Message& reason)
{
    Close();
    m_nOpenError = 0;
    const auto notSerial = [&] {
        m_nOpenError = ENOTTY;
        reason = PortOpenFailure(device, ENOTTY);
        return false;
    };
    // A file, a pipe or a folder is never opened for writing as if it were a port.
    struct stat st {};
    if (::stat(device.c_str(), &st) == 0 && !S_ISCHR(st.st_mode))
        return notSerial();
    // Non-blocking so that neither open (modem lines) nor a write to a stuck device can hang;
    // waits are done with poll under our own deadlines.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_nOpenError = errno;
        reason = PortOpenFailure(device, m_nOpenError, GroupToJoinFor(device));
        return false;
    }
    if (!::isatty(fd)) {
        ::close(fd);
        return notSerial();
    }
    // TIOCEXCL alone does not stop root; the flock does, for every program that asks for it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        m_nOpenError = errno == EWOULDBLOCK ? EBUSY : errno;
        reason = PortOpenFailure(device, m_nOpenError);
        ::close(fd);
        return false;
    }
    // Root gets past another program's exclusive mode; ask the port whether it is in force.
    int heldExclusive = 0;
    if (::ioctl(fd, TIOCGEXCL, &heldExclusive) == 0 && heldExclusive != 0) {
        m_nOpenError = EBUSY;
        reason = PortOpenFailure(device, EBUSY);
        ::close(fd);
        return false;
    }
    m_bExclusive = ::ioctl(fd, TIOCEXCL) == 0;

    termios tio{};
    if (::tcgetattr(fd, &tio) == 0) {
        // Binary 8N1 at 9600 baud, no parity checking; no flow control, since the programming
        // cable has no handshake lines and a stopped output would never drain.
        ::cfmakeraw(&tio);
        tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
        tio.c_cflag |= CS8 | CREAD | CLOCAL;
        tio.c_iflag &= ~static_cast<tcflag_t>(INPCK | IXON | IXOFF | IXANY);
        tio.c_cc[VMIN] = 0;
        tio.c_cc[VTIME] = 0;
        ::cfsetispeed(&tio, B9600);
        ::cfsetospeed(&tio, B9600);
        ::tcsetattr(fd, TCSANOW, &tio);
    }
    m_nFd = fd;
    return true;
}

void PosixSerialLine::Clear()
{
    if (m_nFd >= 0)
        ::tcflush(m_nFd, TCIFLUSH);
}

void PosixSerialLine::Purge()
{
    // Nothing of ours is ever pending on output (Write drains), so this is an input flush too.
    Clear();
}

bool PosixSerialLine::Write(std::span<const std::uint8_t> bytes)
{
    if (m_nFd < 0)
        return false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(m_timeouts.WriteDeadlineMs(bytes.size()));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_nFd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return false;  // EIO: the device is gone
        pollfd p{m_nFd, POLLOUT, 0};
        const int wait = MsUntil(deadline);
        if (wait == 0)
            return false;
        const int r = ::poll(&p, 1, wait);
        if (r < 0 && errno != EINTR)
            return false;
        if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)))
            return false;
    }
    while (::tcdrain(m_nFd) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

int PosixSerialLine::Read(std::span<std::uint8_t> buffer)
{
    if (m_nFd < 0)
        return -1;
    const std::size_t want = buffer.size();
    const auto deadline = Clock::now() + std::chrono::milliseconds(m_timeouts.ReadDeadlineMs(want));
    const auto interval = std::chrono::milliseconds(m_timeouts.readIntervalMs);
    std::size_t got = 0;
    Clock::time_point last{};
    while (got < want) {
        // After the first byte, the read also ends once the line has been quiet for the interval.
        auto until = deadline;
        if (got > 0 && last + interval < until)
            until = last + interval;
        const int wait = MsUntil(until);
        pollfd p{m_nFd, POLLIN, 0};
        const int r = ::poll(&p, 1, wait);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (r == 0) {
            if (Clock::now() >= until)
                break;
            continue;
        }
        if (p.revents & POLLNVAL)
            return -1;
        if (p.revents & POLLIN) {
            const ssize_t n = ::read(m_nFd, buffer.data() + got, want - got);
            if (n > 0) {
                got += static_cast<std::size_t>(n);
                last = Clock::now();
                continue;
            }
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            return -1;  // 0 is end of file on a hung-up line, EIO a vanished device
        }
        if (p.revents & (POLLHUP | POLLERR))
            return -1;
    }
    return static_cast<int>(got);
}

void PosixSerialLine::Close()
{
    if (m_nFd < 0)
        return;
    // The exclusive flag outlives our descriptor when someone else keeps the device open.
    if (m_bExclusive)
        ::ioctl(m_nFd, TIOCNXCL);
    ::flock(m_nFd, LOCK_UN);
    ::close(m_nFd);
    m_nFd = -1;
    m_bExclusive = false;
}

}  // namespace mr
