/*
 * Exports one .sin image as a CHIRP-style CSV by default, or with --yaml as a whole configuration
 * document. The text goes to stdout unless -o names a file. Channels the CSV cannot carry are
 * reported on stderr before the text is written. A file output that names the input image is
 * refused, and the "saved" note goes to stderr so that stdout holds only the data.
 */
#include <cstdio>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "config/ConfigFile.h"
#include "config/ConfigYaml.h"
#include "frontend/DisplayWord.h"
#include "frontend/MessageText.h"
#include "frontend/Translations.h"
#include "model/ChirpCsv.h"
#include "model/SinFile.h"

namespace mr::cli {

int RunExportCommand(const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {"-o"}, {"--yaml"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (parsed.positional.size() != 1)
        return UsageError(TrUtf8("Cli", "export needs exactly one FILE.sin"));
    // An -o given with an empty value is refused here, before any loading, rather than left to the
    // save to fail on.
    if (parsed.values.count("-o") && parsed.values.at("-o").empty())
        return UsageError(TrUtf8("Cli", "-o needs a file name"));

    RadioImage image{};
    Message error;
    if (!LoadImageFile(parsed.positional[0], image, error)) {
        return Fail(error);
    }
    if (parsed.flags.count("--yaml")) {
        // The whole configuration, its comments in the reader's language.
        const std::string text = ConfigYamlText(image, DisplayWords());
        if (!parsed.values.count("-o")) {
            std::fwrite(text.data(), 1, text.size(), stdout);
            return FinishOutput() ? kExitOk : kExitFailed;
        }
        const std::string output = parsed.values.at("-o");
        // The output is checked against the input before the save, since writing over the image
        // would destroy what is being exported.
        if (!CheckOutputIsNoInput(output, {parsed.positional[0]}, error) || !SaveFileSafely(output, text, error))
            return Fail(error);
        std::fprintf(stderr, "%s\n", Filled(TrUtf8("Cli", "saved %1"), output).c_str());
        return kExitOk;
    }
    const ChirpExport exported = ExportChirpCsv(image);
    // The left-out notes go to stderr even when the CSV goes to stdout, so they never mix with the
    // data.
    for (const ChirpLeftOut& leftOut : exported.leftOut)
        std::fprintf(stderr, "%s\n", TrMessage(LeftOutMessage(leftOut)).c_str());

    if (!parsed.values.count("-o")) {
        std::fwrite(exported.text.data(), 1, exported.text.size(), stdout);
        return FinishOutput() ? kExitOk : kExitFailed;
    }
    const std::string output = parsed.values.at("-o");
    if (!CheckOutputIsNoInput(output, {parsed.positional[0]}, error) || !SaveFileSafely(output, exported.text, error)) {
        return Fail(error);
    }
    std::fprintf(stderr, "%s\n", Filled(TrUtf8("Cli", "saved %1"), output).c_str());
    return kExitOk;
}

}  // namespace mr::cli
