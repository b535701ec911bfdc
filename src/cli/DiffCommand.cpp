/*
 * Compares two radio image files and prints their differences, one translated line each or, with
 * --json, one typed JSON document. The exit status carries the answer: kExitOk when the images
 * match, kExitFailed when they differ, and kExitUsage when a file cannot be loaded or the output
 * fails.
 */
#include <cstdio>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "frontend/MessageText.h"
#include "frontend/Translations.h"
#include "model/ImageDiff.h"
#include "model/ImageJson.h"
#include "config/ConfigFile.h"
#include "model/SinFile.h"

namespace mr::cli {

int RunDiffCommand(const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {}, {"--json"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (parsed.positional.size() != 2)
        return UsageError(TrUtf8("Cli", "diff needs two files: A.sin B.sin"));
    // Both images are loaded before any comparing; the first file that fails to load ends the
    // command.
    RadioImage images[2] = {};
    for (int i = 0; i < 2; ++i) {
        Message error;
        if (!LoadImageFile(parsed.positional[static_cast<std::size_t>(i)], images[i], error)) {
            return Fail(error, kExitUsage);  // trouble, not a difference
        }
    }
    const std::vector<ImageDifference> differences = CompareImages(images[0], images[1]);
    std::string out;
    if (parsed.flags.count("--json")) {
        out = DifferencesTypedJson(images[0], images[1], differences) + "\n";
    } else {
        for (const ImageDifference& d : differences)
            out += TrMessage(DifferenceLine(d)) + "\n";
    }
    std::fputs(out.c_str(), stdout);
    // A failed write of stdout is trouble, not a difference, so it gives kExitUsage.
    if (!FinishOutput())
        return kExitUsage;
    // Scripts can test equality by the status alone: an empty difference list is kExitOk, any
    // difference is kExitFailed.
    return differences.empty() ? kExitOk : kExitFailed;
}

}  // namespace mr::cli
