// mr415dk-cli tune: live tuning of a connected radio; the word after "tune" names which.
#include "cli/Commands.h"

namespace mr::cli {

int RunTuneCommand(const Args& args)
{
    if (args.empty())
        return UsageError("tune needs what to tune: online");
    const Args rest(args.begin() + 1, args.end());
    if (args.front() == "online")
        return RunTuneOnlineCommand(rest);
    return UsageError("unknown tuning \"" + args.front() + "\"");
}

}  // namespace mr::cli
