/*
 * Turns mr415dk-sim's arguments into a SimCommandLine and stops at the first problem, with a
 * message built by the caller's wording function. PlainWording is the default wording, and it
 * fills in the word without translating.
 */
#include "sim/SimCommandLine.h"

namespace mr::sim {

std::string PlainWording(const char* pattern, const std::string& word)
{
    std::string text = pattern;
    // Only the first %1 is replaced, and a pattern without one is returned as written.
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, word);
    return text;
}

bool ParseSimCommandLine(const std::vector<std::string>& args, SimCommandLine& line, std::string& error,
                         const ProblemWording& wording)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the current one as the value and moves i past it, so the loop's
        // own increment then lands on the next option. With no argument left, it reports the
        // option as lacking a value.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = wording(MR_TR_NOOP("Sim", "%1 needs a value"), arg);
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--load") {
            if (!value(line.loadPath)) {
                return false;
            }
        } else if (arg == "--link") {
            if (!value(line.linkPath)) {
                return false;
            }
        } else if (arg == "--answer") {
            if (!value(text)) {
                return false;
            }
            // The reply is given as the two hex digits of the byte, so "16" becomes 0x16, and any
            // other spelling is refused.
            if (text == "16") {
                line.options.answer = 0x16;
            } else if (text == "06") {
                line.options.answer = 0x06;
            } else {
                error = wording(MR_TR_NOOP("Sim", "--answer takes 16 or 06, not %1"), text);
                return false;
            }
        } else if (arg == "--fault") {
            if (!value(text)) {
                return false;
            }
            if (!ParseFault(text, line.options.faults)) {
                error = wording(MR_TR_NOOP("Sim", "unknown fault: %1"), text);
                return false;
            }
        } else if (arg == "--save") {
            line.save = true;
        } else if (arg == "--pace") {
            line.pace = true;
        } else if (arg == "--trace") {
            line.trace = true;
        } else if (arg == "--stats") {
            line.stats = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else {
            error = wording(MR_TR_NOOP("Sim", "unknown argument: %1"), arg);
            return false;
        }
    }
    // Checked after the loop, so --save and --load may come in either order.
    if (line.save && line.loadPath.empty()) {
        error = wording(MR_TR_NOOP("Sim", "--save needs --load FILE.sin"), {});
        return false;
    }
    return true;
}

}  // namespace mr::sim
