#include <cstdio>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/RadioSession.h"
#include "model/SinFile.h"

namespace mr::cli {

int RunWriteCommand(const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {"--port"}, {"--yes", "--trace", "--no-verify"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (!parsed.values.count("--port"))
        return UsageError("write needs --port");
    if (parsed.positional.size() != 1)
        return UsageError("write needs exactly one FILE.sin");

    RadioImage image = NewDocumentImage();
    std::string error;
    if (!LoadSinFile(parsed.positional[0], image, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kExitFailed;
    }
    return RunRadioSession(SessionFromArgs(parsed), TransferDirection::kWrite, image, {});
}

}  // namespace mr::cli
