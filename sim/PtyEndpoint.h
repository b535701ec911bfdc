#pragma once
// The radio's end of a pseudo-terminal. The host opens the slave device like a serial port;
// the radio reads and writes the master. The radio keeps a slave descriptor of its own open
// for its whole life, so a host that closes and reopens the port between sessions never leaves
// the master without a slave (which would make it report hang-up and poll as always ready).
#include <string>

namespace mr::sim {

class PtyEndpoint {
public:
    PtyEndpoint() = default;
    PtyEndpoint(const PtyEndpoint&) = delete;
    PtyEndpoint& operator=(const PtyEndpoint&) = delete;
    ~PtyEndpoint();

    // Creates the pair, puts the slave in raw mode (no echo, no translation, 9600 8N1) and
    // makes the master non-blocking. False with a message on failure.
    bool Open(std::string& error);
    // Closes both ends: the host's reads and writes fail from then on.
    void Close();

    // Lifts an exclusive-use mode a host left on the port. Our own slave descriptor keeps the
    // device open, so the kernel never clears that mode itself, and a host that died without
    // closing would leave the port refusing every later host.
    void ReleaseExclusiveUse() const;

    int MasterFd() const { return m_nMasterFd; }
    const std::string& SlavePath() const { return m_strSlavePath; }

private:
    int m_nMasterFd = -1;
    int m_nSlaveFd = -1;
    std::string m_strSlavePath;
};

}  // namespace mr::sim
