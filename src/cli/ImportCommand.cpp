#include <cstdio>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "model/ChirpCsv.h"
#include "model/SinFile.h"

namespace mr::cli {

int RunImportCommand(const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {"-o"}, {"--replace", "--skip-bad"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (parsed.positional.size() != 2)
        return UsageError("import needs IN.csv and FILE.sin");
    if (parsed.values.count("-o") && parsed.values.at("-o").empty())
        return UsageError("-o needs a file name");
    const std::string& input = parsed.positional[0];
    const std::string& imageFile = parsed.positional[1];
    const std::string output = parsed.values.count("-o") ? parsed.values.at("-o") : imageFile;

    RadioImage image{};
    std::string error;
    std::string text;
    if (!LoadSinFile(imageFile, image, error) || !LoadChirpCsvFile(input, text, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kExitFailed;
    }
    const ChirpImport imported =
        ImportChirpCsv(text, ChannelTableOf(image), HeaderFromImage(image).bandIndex, parsed.flags.count("--replace"));
    if (!imported.fileError.empty()) {
        std::fprintf(stderr, "%s: %s\n", input.c_str(), imported.fileError.c_str());
        return kExitFailed;
    }
    for (const ChirpProblem& problem : imported.problems)
        std::fprintf(stderr, "%s: %s\n", input.c_str(), ProblemText(problem).c_str());
    if (!imported.problems.empty() && !parsed.flags.count("--skip-bad")) {
        std::fprintf(stderr, "nothing written: %zu row(s) cannot be taken (--skip-bad leaves them out)\n",
                     imported.problems.size());
        return kExitFailed;
    }

    // Only the rows the import wrote are stored: every other channel keeps its bytes.
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const std::size_t slot = static_cast<std::size_t>(channel - 1);
        if (imported.changed[slot])
            StoreChannelRow(image, channel, imported.table[slot]);
    }
    if (!SaveSinFile(output, image, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kExitFailed;
    }
    std::fprintf(stderr, "imported %d channel(s); saved %s\n", imported.taken, output.c_str());
    return kExitOk;
}

}  // namespace mr::cli
