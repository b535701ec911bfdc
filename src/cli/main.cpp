// mr415dk-cli: read, write and inspect MR-415DK radio configurations from the command line.
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/CommandHelp.h"
#include "cli/Commands.h"
#include "cli/ConsoleHost.h"
#include "cli/StandardOutput.h"
#include "frontend/MessageText.h"
#include "frontend/StandardStreams.h"
#include "frontend/Translations.h"
#include "model/Version.h"

namespace mr::cli {

int UsageError(const std::string& problem)
{
    std::fprintf(stderr, "mr415dk-cli: %s\n%s", problem.c_str(), Usage().c_str());
    return kExitUsage;
}

int Fail(const Message& problem, int exitStatus)
{
    std::fprintf(stderr, "%s\n", TrMessage(problem).c_str());
    return exitStatus;
}

namespace {

// Whether a command's arguments ask for its help: --help or -h before any "--".
bool AsksForHelp(const Args& args)
{
    for (const std::string& arg : args) {
        if (arg == "--")
            return false;
        if (arg == "--help" || arg == "-h")
            return true;
    }
    return false;
}

int PrintCommandUsage(const std::string& command)
{
    const std::optional<std::string> usage = CommandUsage(command);
    if (!usage)
        return UsageError(Filled(TrUtf8("Cli", "unknown command \"%1\""), command));
    std::fputs(usage->c_str(), stdout);
    return FinishOutput() ? kExitOk : kExitFailed;
}

int RunCommand(const std::string& command, const Args& args)
{
    if (command == "--help" || command == "-h") {
        std::fputs(Usage().c_str(), stdout);
        return FinishOutput() ? kExitOk : kExitFailed;
    }
    if (command == "help") {
        if (args.empty()) {
            std::fputs(Usage().c_str(), stdout);
            return FinishOutput() ? kExitOk : kExitFailed;
        }
        if (args.size() > 1)
            return UsageError(TrUtf8("Cli", "help takes one COMMAND"));
        return PrintCommandUsage(args[0]);
    }
    if (command == "--version") {
        std::printf("mr415dk-cli %s\n", mr::kProgramVersion);
        return FinishOutput() ? kExitOk : kExitFailed;
    }
    if (CommandUsage(command) && AsksForHelp(args))
        return PrintCommandUsage(command);
    if (command == "ports")
        return RunPortsCommand(args);
    if (command == "show")
        return RunShowCommand(args);
    if (command == "settings")
        return RunSettingsCommand(args);
    if (command == "set")
        return RunSetCommand(args);
    if (command == "export")
        return RunExportCommand(args);
    if (command == "import")
        return RunImportCommand(args);
    if (command == "plans")
        return RunPlansCommand(args);
    if (command == "diff")
        return RunDiffCommand(args);
    if (command == "backups")
        return RunBackupsCommand(args);
    if (command == "audit")
        return RunAuditCommand(args);
    if (command == "report")
        return RunReportCommand(args);
    if (command == "check")
        return RunCheckCommand(args);
    ConsoleHost::InstallInterruptHandler();
    if (command == "read")
        return RunReadCommand(args);
    if (command == "write")
        return RunWriteCommand(args);
    if (command == "restore")
        return RunRestoreCommand(args);
    if (command == "tune")
        return RunTuneCommand(args);
    return UsageError(Filled(TrUtf8("Cli", "unknown command \"%1\""), command));
}

}  // namespace

}  // namespace mr::cli

int main(int argc, char** argv)
{
    using namespace mr::cli;
    // Before anything is opened: a closed 0, 1 or 2 must not become the serial port.
    mr::OpenClosedStandardStreams();
    // A vanished device must show up as a failed write, not kill the program.
    std::signal(SIGPIPE, SIG_IGN);
    // The protocol's 1 ms pauses come hundreds of times per transfer; the default 50 us timer
    // slack would add several percent to a write.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    std::vector<std::string> words(argv + 1, argv + argc);
    std::optional<std::string> languageOption;
    mr::Language language = mr::Language::kChinese;
    std::string languageProblem;
    if (!mr::TakeLanguageOption(words, languageOption))
        languageProblem = mr::kTextLanguageMissing;
    else
        mr::ChooseLanguage(languageOption, true, language, languageProblem);
    // Without a language the problem is said in both, and the usage in the default one.
    mr::UseLanguage(language);
    if (!languageProblem.empty())
        return UsageError(languageProblem);
    if (words.empty())
        return UsageError(mr::TrUtf8("Cli", "no command given"));
    const int status = RunCommand(words.front(), Args(words.begin() + 1, words.end()));
    // The reader closed the pipe (`audit | head -1`): end as a tool killed by SIGPIPE does,
    // quietly, now that every radio and record is done with.
    if (OutputPipeClosed()) {
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
    }
    return status;
}
