/*
 * Runs test programs as child processes with posix_spawn. RunProgram runs one to completion,
 * capturing stdout and stderr in temporary files. ChildProcess keeps a live child: its stdout is a
 * pipe read line by line, its stderr goes to a temporary file read on demand, and its stdin may be
 * a pseudo-terminal the test types into. Start or StartOnTerminal comes first. Wait reaps the
 * child; the destructor kills and reaps one not yet reaped and removes the stderr file.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace mr::test {

namespace {

// Copies the parent's environment minus each name that extra sets, then appends extra's entries,
// so each name appears once; with PATH in both, only extra's PATH is passed. The language variable
// is added as en only when extra leaves it out.
std::vector<std::string> Environment(const std::map<std::string, std::string>& extra)
{
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (!extra.count(name))
            env.push_back(entry);
    }
    for (const auto& [name, value] : extra)
        env.push_back(name + "=" + value);
    // The tests read the programs' English; a test of another language names it.
    if (!extra.count(kLanguageVariable))
        env.push_back(std::string(kLanguageVariable) + "=en");
    return env;
}

// The pointers point into the strings' own buffers, so strings must outlive the result and stay
// unresized. The trailing null ends the list as posix_spawn expects.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> p;
    for (std::string& s : strings)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// mkstemp creates the file under a unique name in place of the six X's; the descriptor is closed
// and only the path is kept.
std::string TempFile(const char* tag)
{
    std::string pattern = "/tmp/mr415dk-" + std::string(tag) + "-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd >= 0)
        ::close(fd);
    return pattern;
}

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Standard input is inFile, either the null device or a terminal's path. Output goes to outFd when
// it is non-negative and to outFile otherwise. outFile and errFile must already exist, since
// O_CREAT is not given. Returns -1 when the spawn fails.
pid_t Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env, int outFd,
            const std::string& outFile, const std::string& errFile, const std::string& inFile = "/dev/null")
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inFile.c_str(), O_RDWR | O_NOCTTY, 0);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_TRUNC, 0600);
    // A fresh session: no controlling terminal, so the child's prompts see none.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    std::vector<std::string> args = argv;
    std::vector<std::string> envStrings = Environment(env);
    std::vector<char*> argp = Pointers(args);
    std::vector<char*> envp = Pointers(envStrings);
    pid_t pid = -1;
    // posix_spawn does no PATH search, so argv[0] must be the program's path.
    if (posix_spawn(&pid, argp[0], &actions, &attr, argp.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return pid;
}

}  // namespace

// Polls every 5 ms. Returns the exit status, -1 when the child died by a signal or waitpid failed,
// and -2 when the deadline passes with the child still running.
int WaitWithTimeout(pid_t pid, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (r < 0)
            return -1;
        if (std::chrono::steady_clock::now() >= deadline)
            return -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

RunResult RunProgram(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env, int timeoutMs)
{
    RunResult result;
    const std::string outFile = TempFile("out");
    const std::string errFile = TempFile("err");
    const pid_t pid = Spawn(argv, env, -1, outFile, errFile);
    if (pid > 0) {
        int code = WaitWithTimeout(pid, timeoutMs);
        if (code == -2) {
            result.timedOut = true;
            ::kill(pid, SIGKILL);
            code = WaitWithTimeout(pid, 5000);
            // The killed child counts as -1 whatever the second wait returned; timedOut tells this
            // case apart.
            code = -1;
        }
        result.exitCode = code;
    }
    // Read even when the spawn failed; the files then hold nothing.
    result.out = Slurp(outFile);
    result.err = Slurp(errFile);
    ::unlink(outFile.c_str());
    ::unlink(errFile.c_str());
    return result;
}

ChildProcess::~ChildProcess()
{
    if (m_nTerminal >= 0)
        ::close(m_nTerminal);
    if (m_nPid > 0 && !m_bReaped) {
        ::kill(m_nPid, SIGKILL);
        WaitWithTimeout(m_nPid, 5000);
    }
    if (m_nOut >= 0)
        ::close(m_nOut);
    if (!m_strErrFile.empty())
        ::unlink(m_strErrFile.c_str());
}

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env)
{
    int fds[2];
    // Both pipe ends are close-on-exec; only the dup2 copy on the child's stdout survives the
    // exec. Closing the write end here lets ReadLine and RestOfStdout see end of file once the
    // child closes its stdout.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    m_strErrFile = TempFile("child-err");
    m_nPid = Spawn(argv, env, fds[1], {}, m_strErrFile);
    ::close(fds[1]);
    m_nOut = fds[0];
    return m_nPid > 0;
}

bool ChildProcess::StartOnTerminal(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env)
{
    m_nTerminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_nTerminal < 0 || ::grantpt(m_nTerminal) != 0 || ::unlockpt(m_nTerminal) != 0)
        return false;
    // The child opens this path as its stdin; Type writes to the master side, which the child
    // reads as typed input.
    const std::string terminal = ::ptsname(m_nTerminal);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    m_strErrFile = TempFile("child-err");
    m_nPid = Spawn(argv, env, fds[1], {}, m_strErrFile, terminal);
    ::close(fds[1]);
    m_nOut = fds[0];
    return m_nPid > 0;
}

void ChildProcess::Type(const std::string& keys)
{
    if (m_nTerminal >= 0 && !keys.empty())
        static_cast<void>(::write(m_nTerminal, keys.data(), keys.size()));
}

bool ChildProcess::WaitForStderr(const std::string& text, int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Stderr().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string ChildProcess::ReadLine(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Lines already buffered are returned first, without their newline. An empty result means
        // timeout, end of file or a read error, and cannot be told from an empty line.
        if (const auto nl = m_strBuffered.find('\n'); nl != std::string::npos) {
            std::string line = m_strBuffered.substr(0, nl);
            m_strBuffered.erase(0, nl + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return {};
        pollfd p{m_nOut, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0)
            continue;
        char buffer[512];
        const ssize_t n = ::read(m_nOut, buffer, sizeof buffer);
        if (n <= 0)
            return {};
        m_strBuffered.append(buffer, static_cast<std::size_t>(n));
    }
}

void ChildProcess::Signal(int signal)
{
    if (m_nPid > 0 && !m_bReaped)
        ::kill(m_nPid, signal);
}

int ChildProcess::Wait(int timeoutMs)
{
    // A later call returns the stored result without waiting again; a timeout kills the child and
    // reports -1.
    if (m_bReaped)
        return m_nExit;
    int code = WaitWithTimeout(m_nPid, timeoutMs);
    if (code == -2) {
        ::kill(m_nPid, SIGKILL);
        WaitWithTimeout(m_nPid, 5000);
        code = -1;
    }
    m_bReaped = true;
    m_nExit = code;
    return code;
}

std::string ChildProcess::RestOfStdout()
{
    std::string rest = m_strBuffered;
    m_strBuffered.clear();
    char buffer[512];
    ssize_t n;
    // read blocks until every holder of the pipe's write end has closed it, so this returns only
    // once the child's stdout is closed.
    while ((n = ::read(m_nOut, buffer, sizeof buffer)) > 0)
        rest.append(buffer, static_cast<std::size_t>(n));
    return rest;
}

std::string ChildProcess::Stderr() const
{
    return Slurp(m_strErrFile);
}

}  // namespace mr::test
