#pragma once
// The commands of mr415dk-cli. Each takes the arguments after its name and returns the exit
// status: 0 success, 1 failed or abandoned, 2 bad usage.
#include <string>
#include <vector>

#include "model/Message.h"

namespace mr::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
// check: the image breaks the radio's band or a rule set in force (1 is warnings only).
inline constexpr int kExitFindingErrors = 3;

using Args = std::vector<std::string>;

int RunPortsCommand(const Args& args);
int RunReadCommand(const Args& args);
int RunWriteCommand(const Args& args);
int RunShowCommand(const Args& args);
int RunSettingsCommand(const Args& args);
int RunSetCommand(const Args& args);
int RunExportCommand(const Args& args);
int RunImportCommand(const Args& args);
int RunPlansCommand(const Args& args);
int RunDiffCommand(const Args& args);
int RunBackupsCommand(const Args& args);
int RunAuditCommand(const Args& args);
int RunRestoreCommand(const Args& args);
int RunTuneCommand(const Args& args);
int RunTuneOnlineCommand(const Args& args);
int RunReportCommand(const Args& args);
int RunCheckCommand(const Args& args);

// Prints "mr415dk-cli: <problem>" and the usage to stderr; returns kExitUsage.
int UsageError(const std::string& problem);

// Prints the problem, in the interface language, on its own line to stderr; returns
// exitStatus.
int Fail(const Message& problem, int exitStatus = kExitFailed);

}  // namespace mr::cli
