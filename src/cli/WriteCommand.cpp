#include <cstdio>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/RadioBatch.h"
#include "cli/RadioSession.h"
#include "model/SinFile.h"

namespace mr::cli {

int RunWriteCommand(const Args& args)
{
    const ParsedArgs parsed =
        ParseArgs(args, {"--port", "--log", "--command-word"},
                  {"--yes", "--trace", "--no-verify", "--all-ports", "--backup", "--force"}, {"--port"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (!parsed.values.count("--port") && !parsed.flags.count("--all-ports"))
        return UsageError("write needs --port or --all-ports");
    if (parsed.positional.size() != 1)
        return UsageError("write needs exactly one FILE.sin");

    std::string error;
    // The command word the backup's read compares with the radio's.
    const std::string commandWord = CommandWordFromArgs(parsed, error);
    if (!error.empty())
        return UsageError(error);
    RadioImage image = NewDocumentImage();
    if (!LoadImageToSend(parsed.positional[0], parsed.flags.count("--force") != 0, image))
        return kExitFailed;
    if (WantsBatch(parsed)) {
        BatchOptions batch = BatchFromArgs(parsed, error);
        batch.commandWord = commandWord;
        if (!error.empty())
            return UsageError(error);
        // The log is appended to: never to the image it writes.
        if (!batch.logPath.empty() && !CheckOutputIsNoInput(batch.logPath, {parsed.positional[0]}, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return kExitFailed;
        }
        if (batch.ports.empty()) {
            std::fprintf(stderr, "no serial device found\n");
            return kExitFailed;
        }
        return RunRadioBatch(batch, TransferDirection::kWrite, image);
    }
    return RunRadioSession(SessionFromArgs(parsed), TransferDirection::kWrite, image, commandWord);
}

}  // namespace mr::cli
