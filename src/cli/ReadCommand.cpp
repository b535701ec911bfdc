
#include <cstdio>
#include <filesystem>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/RadioSession.h"
#include "model/SinFile.h"

namespace mr::cli {

int RunReadCommand(const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {"--port", "--command-word", "-o"}, {"--yes", "--trace"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (!parsed.positional.empty())
        return UsageError("read takes no file argument (use -o FILE.sin)");
    if (!parsed.values.count("--port"))
        return UsageError("read needs --port");
    if (!parsed.values.count("-o") || parsed.values.at("-o").empty())
        return UsageError("read needs -o FILE.sin");
    std::string commandWord;
    if (parsed.values.count("--command-word")) {
        commandWord = parsed.values.at("--command-word");
        if (commandWord.size() > 6 || commandWord.find_first_not_of("0123456789") != std::string::npos)
            return UsageError("--command-word takes up to 6 digits");
    }
    const std::filesystem::path output = parsed.values.at("-o");

    // Find out before talking to the radio whether the result can be kept at all.
    std::string error;
    if (!CheckSinFileWritable(output, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kExitFailed;
    }

    RadioImage image = NewDocumentImage();
    const int status = RunRadioSession(SessionFromArgs(parsed), TransferDirection::kRead, image, commandWord);
    if (status != kExitOk)
        return status;
    if (!SaveSinFile(output, image, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kExitFailed;
    }
    std::fprintf(stderr, "saved %s\n", output.c_str());
    return kExitOk;
}

}  // namespace mr::cli
