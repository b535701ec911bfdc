/*
 * Reads a command's argument words in one pass from left to right. Each word becomes a value
 * option, a flag, an entry in a repeatable option's list or a positional word. It stops at the
 * first bad word and leaves a translated message in error.
 */
#include "cli/ArgParser.h"
#include "frontend/Translations.h"

#include <charconv>

namespace mr::cli {

ParsedArgs ParseArgs(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                     const std::set<std::string>& flagOptions, const std::set<std::string>& repeatableOptions)
{
    ParsedArgs parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-", any word not starting with '-', an empty word and every word after "--" are
        // positional.
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            parsed.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = arg;
        std::string value;
        bool inlineValue = false;
        // Only long options split at '=': "--port=COM1" gives name "--port" and value "COM1",
        // while "-o=x" keeps its whole text as the name.
        if (const auto eq = arg.find('='); eq != std::string::npos && arg.starts_with("--")) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        if (valueOptions.count(name)) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) {
                    parsed.error = Filled(TrUtf8("Cli", "option %1 needs a value"), name);
                    return parsed;
                }
                // The next word is taken even when it starts with '-', so "--port --yes" gives
                // --port the value "--yes".
                value = args[++i];
            }
            if (repeatableOptions.count(name)) {
                parsed.lists[name].push_back(value);
                // emplace keeps only the first value: "--rules a --rules b" leaves lists holding
                // {a, b} and values holding a.
                parsed.values.emplace(name, value);
            } else if (!parsed.values.emplace(name, value).second) {
                parsed.error = Filled(TrUtf8("Cli", "option %1 given twice"), name);
                return parsed;
            }
        } else if (flagOptions.count(name) && !inlineValue) {
            parsed.flags.insert(name);
        } else {
            parsed.error = Filled(TrUtf8("Cli", "unknown option %1"), arg);
            return parsed;
        }
    }
    return parsed;
}

bool ParseWholeNumber(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // ptr == end rejects trailing text such as "12x", and a number outside int's range sets ec.
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace mr::cli
