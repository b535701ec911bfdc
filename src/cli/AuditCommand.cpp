#include <cstdio>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/ConsoleHost.h"
#include "cli/OutcomeText.h"
#include "cli/StandardOutput.h"
#include "frontend/Translations.h"
#include "model/AuditLog.h"

namespace mr::cli {

int RunAuditCommand(const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {"--since"}, {"--json", "--csv"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (!parsed.positional.empty())
        return UsageError(TrUtf8("Cli", "audit takes no file argument"));
    const bool json = parsed.flags.count("--json") != 0;
    const bool csv = parsed.flags.count("--csv") != 0;
    if (json && csv)
        return UsageError(TrUtf8("Cli", "give either --json or --csv"));
    std::string since;
    if (parsed.values.count("--since") && !ParseAuditSince(parsed.values.at("--since"), since))
        return UsageError(
            TrUtf8("Cli", "--since takes a UTC time: YYYY-MM-DD, YYYY-MM-DD HH:MM or YYYY-MM-DDTHH:MM:SS"));

    const std::filesystem::path file = AuditLogPath();
    const AuditLog log = ReadAuditLog(file);
    if (!log.error.empty()) {
        return Fail(log.error);
    }
    for (const int line : log.badLines)
        std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, TrUtf8("Cli", "not a record, left out").c_str());

    std::vector<AuditRecord> selected;
    for (const AuditRecord& r : log.records)
        if (r.start >= since)
            selected.push_back(r);
    if (csv) {
        std::fputs(AuditCsvText(selected).c_str(), stdout);
    } else {
        for (const AuditRecord& r : selected) {
            // The log keeps the program's own words; the outcome, and a message that is one of
            // the link's texts, are listed in the chosen language, any other as recorded.
            if (json)
                std::fputs(AuditJsonLine(r).c_str(), stdout);
            else
                std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", r.start.c_str(), r.port.c_str(), r.ani.c_str(),
                            OutcomeText(r.outcome).c_str(), r.sha256.substr(0, 12).c_str(),
                            LinkText(CanonicalText(r.message)).c_str());
        }
    }
    return FinishOutput() ? kExitOk : kExitFailed;
}

}  // namespace mr::cli
