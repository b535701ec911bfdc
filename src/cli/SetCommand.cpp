#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "model/SettingKeys.h"
#include "model/SinFile.h"

namespace mr::cli {

int RunSetCommand(const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {"-o"}, {});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (parsed.positional.size() < 2)
        return UsageError("set needs FILE.sin and at least one KEY=VALUE");
    const std::filesystem::path input = parsed.positional.front();
    std::vector<SettingAssignment> assignments;
    for (auto it = parsed.positional.begin() + 1; it != parsed.positional.end(); ++it) {
        const auto eq = it->find('=');
        if (eq == std::string::npos || eq == 0)
            return UsageError("\"" + *it + "\" is not KEY=VALUE");
        assignments.push_back({it->substr(0, eq), it->substr(eq + 1)});
    }
    std::filesystem::path output = input;
    if (parsed.values.count("-o")) {
        if (parsed.values.at("-o").empty())
            return UsageError("-o needs a file name");
        output = parsed.values.at("-o");
    }

    RadioImage image{};
    std::string error;
    if (!LoadSinFile(input, image, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kExitFailed;
    }
    if (!ApplySettings(image, assignments, error))
        return UsageError(error);
    if (!SaveSinFile(output, image, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace mr::cli
