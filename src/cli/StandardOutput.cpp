#include "cli/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace mr::cli {

bool FinishOutput()
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int err = errno;
    if (flushed && !std::ferror(stdout))
        return true;
    std::fprintf(stderr, "mr415dk-cli: cannot write the output: %s\n", err != 0 ? std::strerror(err) : "write error");
    return false;
}

}  // namespace mr::cli
