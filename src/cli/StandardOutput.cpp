#include "cli/StandardOutput.h"
#include "frontend/MessageText.h"
#include "frontend/Translations.h"
#include "model/SystemReason.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace mr::cli {

namespace {

bool g_bPipeClosed = false;

// Whether standard output is a pipe nobody reads any more: its write end reports an error.
bool ReaderGone()
{
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    return ::poll(&out, 1, 0) == 1 && (out.revents & POLLERR) != 0;
}

}  // namespace

bool OutputPipeClosed()
{
    return g_bPipeClosed;
}

bool FinishOutput()
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int err = errno;
    if (flushed && !std::ferror(stdout))
        return true;
    // SIGPIPE is ignored (a vanished serial device must not kill a write), so a closed pipe
    // shows here as EPIPE: the reader has what it wanted.
    // (A write that failed earlier, inside a long fputs, leaves only the error flag.)
    if (err == EPIPE || g_bPipeClosed || ReaderGone()) {
        g_bPipeClosed = true;
        return false;
    }
    std::fprintf(stderr, "mr415dk-cli: %s\n",
                 Filled(TrUtf8("Cli", "cannot write the output: %1"),
                        err != 0 ? TrMessage(SystemReason(err)) : TrUtf8("Cli", "write error").c_str())
                     .c_str());
    return false;
}

}  // namespace mr::cli
