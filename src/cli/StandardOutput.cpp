#include "cli/StandardOutput.h"
#include "frontend/MessageText.h"
#include "frontend/Translations.h"
#include "model/SystemReason.h"

#include <cerrno>
#include <cstdio>

namespace mr::cli {

bool FinishOutput()
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int err = errno;
    if (flushed && !std::ferror(stdout))
        return true;
    std::fprintf(stderr, "mr415dk-cli: %s\n",
                 Filled(TrUtf8("Cli", "cannot write the output: %1"),
                        err != 0 ? TrMessage(SystemReason(err)) : TrUtf8("Cli", "write error").c_str())
                     .c_str());
    return false;
}

}  // namespace mr::cli
