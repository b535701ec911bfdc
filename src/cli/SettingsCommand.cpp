/*
 * Carries out the settings command. With --values KEY it prints the values that setting takes, one
 * per line. Otherwise it loads one image file and prints each radio-wide setting as its key, a tab
 * and its shown text, or all of them as JSON with --json.
 */
#include <cstdio>
#include <string>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/SettingWords.h"
#include "cli/StandardOutput.h"
#include "config/ConfigFile.h"
#include "frontend/Translations.h"
#include "model/ImageJson.h"
#include "model/SettingKeys.h"
#include "model/SinFile.h"

namespace mr::cli {

int RunSettingsCommand(const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {"--values"}, {"--json"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    // The values set takes for one key, one a line (for completion and for people).
    if (const auto key = parsed.values.find("--values"); key != parsed.values.end()) {
        // --values stands alone: a file argument or --json beside it is a usage error.
        if (!parsed.positional.empty() || parsed.flags.count("--json"))
            return UsageError(TrUtf8("Cli", "settings --values KEY takes nothing else"));
        if (!IsSettingKey(key->second))
            return UsageError(Filled(TrUtf8("Cli", "unknown setting \"%1\" ('settings' lists them)"), key->second));
        std::string out;
        if (const ItemList* items = SettingItems(key->second)) {
            for (const std::string& item : *items)
                out += ShownSettingText(item) + '\n';
        } else {
            // A key with no item list is an on/off setting, so only the on and off words are
            // printed.
            out = std::string(kOn) + '\n' + kOff + '\n';
        }
        std::fputs(out.c_str(), stdout);
        // The whole list is written in one fputs, and FinishOutput decides whether the command
        // succeeded.
        return FinishOutput() ? kExitOk : kExitFailed;
    }
    if (parsed.positional.size() != 1)
        return UsageError(TrUtf8("Cli", "settings needs exactly one FILE.sin"));
    RadioImage image{};
    Message error;
    if (!LoadImageFile(parsed.positional[0], image, error)) {
        return Fail(error);
    }
    std::string out;
    if (parsed.flags.count("--json")) {
        // The JSON form takes values from SettingsJson and does not pass them through
        // ShownSettingText as the text form does.
        out = SettingsJson(image) + "\n";
    } else {
        for (const auto& [key, text] : SettingTexts(image))
            out += key + '\t' + ShownSettingText(text) + '\n';
    }
    std::fputs(out.c_str(), stdout);
    return FinishOutput() ? kExitOk : kExitFailed;
}

}  // namespace mr::cli
