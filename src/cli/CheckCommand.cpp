/*
 * Loads one .sin file, checks it against the chosen rule sets and prints the findings as text or
 * as JSON. The outcome decides the exit status.
 */
#include <cstdio>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "cli/TransmitCheck.h"
#include "frontend/Translations.h"
#include "config/ConfigFile.h"
#include "model/SinFile.h"

namespace mr::cli {

int RunCheckCommand(const Args& args)
{
    // --rules is both a value option and repeatable, so every NAME given is kept in order in
    // parsed.lists.
    const ParsedArgs parsed = ParseArgs(args, {"--rules"}, {"--json"}, {"--rules"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (parsed.positional.size() != 1)
        return UsageError(TrUtf8("Cli", "check needs exactly one FILE.sin"));
    std::vector<RuleSet> sets;
    Message error;
    if (!RuleSetsFromArgs(parsed, sets, error))
        return Fail(error, kExitUsage);
    RadioImage image = NewDocumentImage();
    if (!LoadImageFile(parsed.positional[0], image, error))
        return Fail(error, kExitUsage);
    const std::vector<Finding> findings = CheckImage(image, sets);
    if (parsed.flags.count("--json")) {
        std::fputs((FindingsJson(findings) + "\n").c_str(), stdout);
    } else {
        PrintFindings(stdout, findings);
    }
    // Output that could not be finished gives 2 before the findings count. After that, errors give
    // 3, findings without errors give 1 and no findings give 0.
    if (!FinishOutput())
        return kExitUsage;
    if (HasErrors(findings))
        return kExitFindingErrors;
    return findings.empty() ? kExitOk : kExitFailed;
}

}  // namespace mr::cli
