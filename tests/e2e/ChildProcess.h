#pragma once
// Child processes for the end-to-end tests: the software radio (kept running, its first
// stdout line read back) and the command-line tool (run to the end, output captured).
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace mr::test {

struct RunResult {
    int exitCode = -1;  // -1: killed by a signal or timed out
    bool timedOut = false;
    std::string out;
    std::string err;
};

// The programs speak English to the tests (MR415DK_LANG=en) unless env names this variable.
inline constexpr const char* kLanguageVariable = "MR415DK_LANG";

// Runs argv with stdin from /dev/null (no terminal) and extra environment variables; kills
// it after timeoutMs.
RunResult RunProgram(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {},
                     int timeoutMs = 60000);

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts argv with stdout on a pipe and stderr into a file; stdin from /dev/null.
    bool Start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {});
    // The same with stdin on a pseudo-terminal of its own: a terminal to ask on, typed into
    // with Type.
    bool StartOnTerminal(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {});
    void Type(const std::string& keys);
    // Waits until stderr shows text; false when it has not after timeoutMs.
    bool WaitForStderr(const std::string& text, int timeoutMs) const;
    // The next stdout line (without its end), waiting at most timeoutMs; empty on time-out.
    std::string ReadLine(int timeoutMs);
    void Signal(int signal);
    // Waits for the end; returns the exit code, or -1 (killed after timeoutMs, or by a signal).
    int Wait(int timeoutMs);
    // Everything on stdout after the lines already read, once the child has ended.
    std::string RestOfStdout();
    std::string Stderr() const;
    pid_t Pid() const { return m_nPid; }

private:
    pid_t m_nPid = -1;
    int m_nOut = -1;
    int m_nTerminal = -1;
    std::string m_strBuffered;
    std::string m_strErrFile;
    int m_nExit = -1;
    bool m_bReaped = false;
};

// Waits for pid with a time-out; returns the exit code, -1 on signal, -2 on time-out.
int WaitWithTimeout(pid_t pid, int timeoutMs);

}  // namespace mr::test
