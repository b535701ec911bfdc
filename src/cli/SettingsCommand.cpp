#include <cstdio>
#include <string>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/SettingWords.h"
#include "cli/StandardOutput.h"
#include "frontend/Translations.h"
#include "model/ImageJson.h"
#include "model/SettingKeys.h"
#include "config/ConfigFile.h"
#include "model/SinFile.h"

namespace mr::cli {

int RunSettingsCommand(const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {}, {"--json"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (parsed.positional.size() != 1)
        return UsageError(TrUtf8("Cli", "settings needs exactly one FILE.sin"));
    RadioImage image{};
    Message error;
    if (!LoadImageFile(parsed.positional[0], image, error)) {
        return Fail(error);
    }
    std::string out;
    if (parsed.flags.count("--json")) {
        out = SettingsJson(image) + "\n";
    } else {
        for (const auto& [key, text] : SettingTexts(image))
            out += key + '\t' + ShownSettingText(text) + '\n';
    }
    std::fputs(out.c_str(), stdout);
    return FinishOutput() ? kExitOk : kExitFailed;
}

}  // namespace mr::cli
