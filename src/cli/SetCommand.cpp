#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/SettingWords.h"
#include "config/ConfigFile.h"
#include "frontend/DisplayWord.h"
#include "frontend/Translations.h"
#include "model/SettingKeys.h"
#include "model/SinFile.h"

namespace mr::cli {

namespace {

// key=value as the core takes it: an item named in either language becomes "#N". False with
// problem when the key names no setting or the value nothing the setting holds.
bool CoreAssignment(const std::string& key, const std::string& value, SettingAssignment& assignment,
                    std::string& problem)
{
    if (!IsSettingKey(key)) {
        problem = Filled(TrUtf8("Cli", "unknown setting \"%1\" ('settings' lists them)"), key);
        return false;
    }
    assignment = {key, value};
    const ItemList* items = SettingItems(key);
    if (!items) {
        // A check box: on or off, also as the words of an on/off list in either language.
        static const ItemList kOnOff = {kItemOn, kItemOff};
        const int position = FindSettingItem(kOnOff, value);
        if (position != kNoSelection) {
            assignment.value = position == 0 ? kOn : kOff;
            return true;
        }
        problem = Filled(TrUtf8("Cli", "setting \"%1\" is on or off, not \"%2\""), key, value);
        return false;
    }
    const int position = FindSettingItem(*items, value);
    if (position == kNoSelection) {
        problem = Filled(TrUtf8("Cli", "setting \"%1\" has no item \"%2\"; it takes %3 or #0 ... #%4"), key, value,
                         ItemsSummary(*items, ShownSettingText), items->size() - 1);
        return false;
    }
    assignment.value = "#" + std::to_string(position);
    return true;
}

}  // namespace

int RunSetCommand(const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {"-o"}, {});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (parsed.positional.size() < 2)
        return UsageError(TrUtf8("Cli", "set needs FILE.sin and at least one KEY=VALUE"));
    const std::filesystem::path input = parsed.positional.front();
    std::vector<SettingAssignment> assignments;
    std::set<std::string> given;
    for (auto it = parsed.positional.begin() + 1; it != parsed.positional.end(); ++it) {
        const auto eq = it->find('=');
        if (eq == std::string::npos || eq == 0)
            return UsageError(Filled(TrUtf8("Cli", "\"%1\" is not KEY=VALUE"), *it));
        const std::string key = it->substr(0, eq);
        if (!given.insert(key).second)
            return UsageError(Filled(TrUtf8("Cli", "setting \"%1\" is given twice"), key));
        SettingAssignment assignment;
        std::string problem;
        if (!CoreAssignment(key, it->substr(eq + 1), assignment, problem))
            return UsageError(problem);
        assignments.push_back(assignment);
    }
    std::filesystem::path output = input;
    if (parsed.values.count("-o")) {
        if (parsed.values.at("-o").empty())
            return UsageError(TrUtf8("Cli", "-o needs a file name"));
        output = parsed.values.at("-o");
    }

    RadioImage image{};
    Message error;
    // Only a whole image is taken: a longer file would be saved back without its tail.
    if (!LoadExactImageFile(input, image, error)) {
        return Fail(error);
    }
    std::string usage;
    if (!ApplySettings(image, assignments, usage))
        return UsageError(usage);
    if (!SaveImageFile(output, image, error, DisplayWords())) {
        return Fail(error);
    }
    return kExitOk;
}

}  // namespace mr::cli
