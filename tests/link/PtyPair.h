#pragma once
// A pseudo-terminal pair for tests: the master end plays the radio, the slave path is what
// the line under test opens.
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <string>

namespace mr::test {

class PtyPair {
public:
    PtyPair()
    {
        m_nMaster = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_nMaster >= 0 && ::grantpt(m_nMaster) == 0 && ::unlockpt(m_nMaster) == 0) {
            char name[128];
            if (::ptsname_r(m_nMaster, name, sizeof name) == 0)
                m_strSlave = name;
            termios tio{};
            ::tcgetattr(m_nMaster, &tio);
            ::cfmakeraw(&tio);
            ::tcsetattr(m_nMaster, TCSANOW, &tio);
        }
    }
    ~PtyPair() { CloseMaster(); }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool Ok() const { return m_nMaster >= 0 && !m_strSlave.empty(); }
    int Master() const { return m_nMaster; }
    const std::string& SlavePath() const { return m_strSlave; }
    void CloseMaster()
    {
        if (m_nMaster >= 0)
            ::close(m_nMaster);
        m_nMaster = -1;
    }

private:
    int m_nMaster = -1;
    std::string m_strSlave;
};

}  // namespace mr::test
