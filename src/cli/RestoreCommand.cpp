/*
 * Carries out the restore command: it writes a backup image back to the radio on one port. The
 * positional argument becomes a file path or a name in the backup folder. The image is loaded
 * through LoadImageToSend, and the write runs through RunRadioSession with verification always on.
 */
#include <cstdio>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/RadioSession.h"
#include "frontend/Translations.h"
#include "model/Backups.h"
#include "model/SinFile.h"
#include "model/UserDataFolder.h"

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
    // A path (holding a slash) is a file; a bare name is a backup of the backup folder. A bare
    // name that is a file here as well is refused: which one was meant cannot be told.
    const std::string given = parsed.positional[0];
    std::filesystem::path backup = given;
    // No slash means a bare name, looked up in the backup folder; a name holding a slash is used
    // as the path it gives.
    if (given.find('/') == std::string::npos) {
        const std::filesystem::path folder = BackupFolder();
        // Without a user data folder no backup can be named, which is reported with kExitUsage.
        if (folder.empty())
            return Fail(NoUserDataFolderMessage(), kExitUsage);
        backup = folder / given;
        std::error_code ec;
        // symlink_status makes a dangling link count as present. A status error gives a not-found
        // status, so such an entry counts as absent.
        const bool listed = std::filesystem::exists(std::filesystem::symlink_status(backup, ec));
        const bool here = std::filesystem::exists(std::filesystem::symlink_status(given, ec));
        if (listed && here)
            return UsageError(Filled(TrUtf8("Cli",
                                            "%1 is both a backup (%2) and a file in this folder: give ./%1 "
                                            "for the file"),
                                     given, backup.string()));
        // A name found only in the current folder, such as "a.sin", is refused; the message points
        // to ./a.sin.
        if (!listed)
            return UsageError(Filled(TrUtf8("Cli",
                                            "there is no backup %1 ('mr415dk-cli backups' lists them; a "
                                            "file in this folder is ./%1)"),
                                     given));
    }
    RadioImage image = NewDocumentImage();
    if (!LoadImageToSend(backup, parsed.flags.count("--force") != 0, image))
        return kExitFailed;
    SessionOptions session = SessionFromArgs(parsed);
    session.verify = true;  // a restore is always checked
    // No command word is given for a restore.
    return RunRadioSession(session, TransferDirection::kWrite, image, {});
}

}  // namespace mr::cli
