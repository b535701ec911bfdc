/*
 * Lists the backups in the user's backup folder, one tab-separated line each with the time, port,
 * size and printable path. It takes no arguments and exits 2 when there is no data folder.
 */
#include <cstdio>

#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "frontend/Translations.h"
#include "model/Backups.h"
#include "model/PrintableText.h"
#include "model/UserDataFolder.h"

namespace mr::cli {

int RunBackupsCommand(const Args& args)
{
    if (!args.empty())
        return UsageError(TrUtf8("Cli", "backups takes no arguments"));
    const std::filesystem::path folder = BackupFolder();
    if (folder.empty())
        return Fail(NoUserDataFolderMessage(), kExitUsage);
    Message error;
    const std::vector<BackupEntry> backups = ListBackups(folder, error);
    if (!error.empty())
        return Fail(error);
    // An empty folder still exits 0; the note goes to stderr, so stdout stays empty.
    if (backups.empty())
        std::fprintf(stderr, "%s\n", Filled(TrUtf8("Cli", "no backups in %1"), folder.string()).c_str());
    for (const BackupEntry& b : backups)
        std::printf("%s\t%s\t%ju\t%s\n", b.time.c_str(), b.port.c_str(), b.size,
                    PrintableText(b.path.string()).c_str());
    return FinishOutput() ? kExitOk : kExitFailed;
}

}  // namespace mr::cli
