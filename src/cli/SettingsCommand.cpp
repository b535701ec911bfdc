#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "model/SettingKeys.h"
#include "model/SinFile.h"

namespace mr::cli {

int RunSettingsCommand(const Args& args)
{
    if (args.size() != 1 || (args[0].size() > 1 && args[0][0] == '-'))
        return UsageError("settings needs exactly one FILE.sin");
    RadioImage image{};
    std::string error;
    if (!LoadSinFile(args[0], image, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kExitFailed;
    }
    std::string out;
    for (const auto& [key, text] : SettingTexts(image))
        out += key + '\t' + text + '\n';
    std::fputs(out.c_str(), stdout);
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailed;
}

}  // namespace mr::cli
