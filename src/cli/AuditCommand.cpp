#include <cstdio>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/ConsoleHost.h"
#include "cli/OutcomeText.h"
#include "cli/StandardOutput.h"
#include "frontend/MessageText.h"
#include "frontend/Translations.h"
#include "model/AuditLog.h"
#include "model/PrintableText.h"
#include "model/UserDataFolder.h"

namespace mr::cli {

namespace {

// A record's message in the chosen language: one stored with its parts is translated part by
// part; a plain text of an older record, when it is one of the link's texts.
std::string MessageShown(const Message& message)
{
    if (message.context == nullptr && message.args.empty())
        return LinkText(message.pattern);
    return TrMessage(message);
}

void Print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace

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
    if (file.empty())
        return Fail(NoUserDataFolderMessage(), kExitUsage);
    const AuditLog log = ReadAuditLog(file);
    if (!log.error.empty())
        return Fail(log.error, kExitUsage);
    const std::string where = PrintableText(file.string());
    for (const int line : log.badLines)
        std::fprintf(stderr, "%s:%d: %s\n", where.c_str(), line, TrUtf8("Cli", "not a record, left out").c_str());
    if (log.tornLine != 0)
        std::fprintf(
            stderr, "%s:%d: %s\n", where.c_str(), log.tornLine,
            TrUtf8("Cli", "the last line is cut short (the program was stopped while writing it), left out").c_str());

    std::vector<AuditRecord> selected;
    for (const AuditRecord& r : log.records)
        if (r.start >= since)
            selected.push_back(r);
    if (csv) {
        Print(AuditCsvText(selected));
    } else {
        for (const AuditRecord& r : selected) {
            // The log keeps the program's own words; the outcome and the message are listed in
            // the chosen language, every outside text with its control characters escaped.
            if (json)
                Print(AuditJsonLine(r));
            else
                Print(PrintableText(r.start) + "\t" + PrintableText(r.port) + "\t" + PrintableText(r.ani) + "\t" +
                      PrintableText(OutcomeText(r.outcome)) + "\t" + PrintableText(r.sha256.substr(0, 12)) + "\t" +
                      PrintableText(MessageShown(r.message)) + "\n");
        }
    }
    return FinishOutput() ? kExitOk : kExitFailed;
}

}  // namespace mr::cli
