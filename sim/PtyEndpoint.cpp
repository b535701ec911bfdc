/*
 * Opens a pseudo-terminal pair for the simulated radio. The master is made non-blocking and
 * carries the radio's side, while a slave descriptor is kept open here and given raw 9600 8N1
 * settings. Open runs its steps in order, and on any failure it closes whatever it had opened, so
 * the object is either fully open or holds no descriptors.
 */
#include "sim/PtyEndpoint.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace mr::sim {

namespace {

std::string SystemError(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

PtyEndpoint::~PtyEndpoint()
{
    Close();
}

bool PtyEndpoint::Open(std::string& error)
{
    // Calling Open again first closes any earlier pair, so its descriptors are not leaked.
    Close();
    m_nMasterFd = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_nMasterFd < 0) {
        error = SystemError("posix_openpt");
        return false;
    }
    if (grantpt(m_nMasterFd) != 0 || unlockpt(m_nMasterFd) != 0) {
        error = SystemError("grantpt/unlockpt");
        Close();
        return false;
    }
    char name[128] = {};
    if (ptsname_r(m_nMasterFd, name, sizeof name) != 0) {
        error = SystemError("ptsname");
        Close();
        return false;
    }
    m_strSlavePath = name;
    m_nSlaveFd = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_nSlaveFd < 0) {
        error = SystemError(name);
        Close();
        return false;
    }
    termios tio{};
    if (tcgetattr(m_nSlaveFd, &tio) != 0) {
        error = SystemError("tcgetattr");
        Close();
        return false;
    }
    cfmakeraw(&tio);
    // Clears two stop bits, parity and hardware flow control, then sets eight data bits and
    // ignores the modem lines, which gives 8N1.
    tio.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CRTSCTS);
    tio.c_cflag |= CLOCAL | CREAD | CS8;
    // A read on the slave blocks until at least one byte is there, with no timer.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    if (tcsetattr(m_nSlaveFd, TCSANOW, &tio) != 0) {
        error = SystemError("tcsetattr");
        Close();
        return false;
    }
    const int flags = fcntl(m_nMasterFd, F_GETFL);
    if (flags < 0 || fcntl(m_nMasterFd, F_SETFL, flags | O_NONBLOCK) != 0) {
        error = SystemError("fcntl");
        Close();
        return false;
    }
    return true;
}

void PtyEndpoint::ReleaseExclusiveUse() const
{
    if (m_nSlaveFd >= 0) {
        ioctl(m_nSlaveFd, TIOCNXCL);
    }
}

void PtyEndpoint::Close()
{
    if (m_nMasterFd >= 0) {
        close(m_nMasterFd);
        m_nMasterFd = -1;
    }
    if (m_nSlaveFd >= 0) {
        close(m_nSlaveFd);
        m_nSlaveFd = -1;
    }
}

}  // namespace mr::sim
