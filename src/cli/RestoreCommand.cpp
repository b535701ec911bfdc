#include <cstdio>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/RadioSession.h"
#include "frontend/Translations.h"
#include "model/Backups.h"
#include "model/SinFile.h"

namespace mr::cli {

int RunRestoreCommand(const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {"--port"}, {"--yes", "--trace", "--force"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (!parsed.values.count("--port"))
        return UsageError(TrUtf8("Cli", "restore needs --port"));
    if (parsed.positional.size() != 1)
        return UsageError(TrUtf8("Cli", "restore needs exactly one BACKUP (a file, or a name that 'backups' lists)"));
    if (std::string portProblem; !CheckPortArgs(parsed, portProblem))
        return UsageError(portProblem);
    // A bare name means a file of the backup folder.
    std::filesystem::path backup = parsed.positional[0];
    if (!backup.has_parent_path() && !std::filesystem::exists(backup))
        backup = BackupFolder() / backup;
    RadioImage image = NewDocumentImage();
    if (!LoadImageToSend(backup, parsed.flags.count("--force") != 0, image))
        return kExitFailed;
    SessionOptions session = SessionFromArgs(parsed);
    session.verify = true;  // a restore is always checked
    return RunRadioSession(session, TransferDirection::kWrite, image, {});
}

}  // namespace mr::cli
