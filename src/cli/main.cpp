// mr415dk-cli: read, write and inspect MR-415DK radio configurations from the command line.
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "cli/ConsoleHost.h"
#include "cli/StandardOutput.h"
#include "frontend/MessageText.h"
#include "frontend/Translations.h"
#include "model/Version.h"

namespace mr::cli {

namespace {

// The commands and their options: the same in every language.
constexpr const char* kSynopsis =
    "  mr415dk-cli [--lang zh|en] COMMAND ...\n"
    "  mr415dk-cli --help | --version\n"
    "  mr415dk-cli ports [--json]\n"
    "  mr415dk-cli read  --port PORT [--command-word DIGITS] [--yes] [--trace] -o FILE.sin\n"
    "  mr415dk-cli read  (--port PORT --port PORT... | --all-ports) [--command-word DIGITS] [--yes]\n"
    "                    [--log FILE] -o FOLDER/\n"
    "  mr415dk-cli write --port PORT [--yes] [--trace] [--no-verify] [--backup [--command-word DIGITS]]\n"
    "                    [--preview [--confirm]] [--ani VALUE | --ani-from START] [--force]\n"
    "                    [--rules NAME]... [--accept-findings] FILE.sin\n"
    "  mr415dk-cli write (--port PORT --port PORT... | --all-ports) [--yes] [--no-verify] [--backup]\n"
    "                    [--ani-from START [--ani-step N]] [--log FILE] [--force]\n"
    "                    [--rules NAME]... [--accept-findings] FILE.sin\n"
    "  mr415dk-cli backups\n"
    "  mr415dk-cli audit [--since TIME] [--json|--csv]\n"
    "  mr415dk-cli restore --port PORT [--yes] [--trace] [--force] BACKUP\n"
    "  mr415dk-cli show  [--json] FILE.sin\n"
    "  mr415dk-cli diff  [--json] A.sin B.sin\n"
    "  mr415dk-cli settings [--json] FILE.sin\n"
    "  mr415dk-cli set   FILE.sin KEY=VALUE... [-o OUT.sin]\n"
    "  mr415dk-cli export FILE.sin [-o OUT.csv]\n"
    "  mr415dk-cli export FILE.sin --yaml [-o OUT.yaml]\n"
    "  mr415dk-cli import IN.csv FILE.sin [-o OUT.sin] [--replace | --at N] [--skip-bad]\n"
    "  mr415dk-cli import IN.yaml [-o OUT.sin]\n"
    "  mr415dk-cli import --plan NAME FILE.sin [-o OUT.sin]\n"
    "  mr415dk-cli plans\n"
    "  mr415dk-cli tune  high|low --port PORT [--set VALUE] [--trace]\n"
    "  mr415dk-cli tune online --port PORT --item ITEM --point high|middle|low --value 0..255\n"
    "                          [--rx MHZ] [--tx MHZ] [--rx-tone TEXT] [--tx-tone TEXT]\n"
    "                          [--grid 5|6.25] [--trace]\n"
    "  mr415dk-cli report FILE.sin -o OUT.pdf [--page a4|letter]\n"
    "  mr415dk-cli report FILE.sin --text\n"
    "  mr415dk-cli check FILE.sin [--rules NAME]... [--json]\n";

// What the commands do, in the chosen language.
std::string Usage()
{
    return TrUtf8("Cli", "usage:\n") + kSynopsis +
           TrUtf8("Cli",
                  "--lang zh|en chooses the language of the messages (else MR415DK_LANG, else the window's\n"
                  "choice, else zh); files and JSON are the same in every language.\n"
                  "KEY is a setting as 'settings' lists it; VALUE is an item's text in either language, #N\n"
                  "for the item at position N (counting from 0), or on/off for a check box or an on/off list.\n"
                  "Without -o the file is changed in place.\n"
                  "export and import read and write channel lists in CHIRP's CSV format; import writes\n"
                  "FILE.sin unless -o is given, --replace clears the channels the list does not name, --at N\n"
                  "puts the list's channels into channels N, N+1, ... in order, whatever their Location.\n"
                  "plans lists the channel plans (name, band, channels, file): PMR446 and the CHIRP CSV files\n"
                  "of ~/.local/share/mr415dk/plans/; import --plan puts one in place of every channel.\n"
                  "tune online sends one tuning value with a test channel; ITEM is tx-frequency,\n"
                  "low-power-voltage, squelch or tx-power. Frequencies are held to 450..470 MHz and the\n"
                  "grid; they default to the point's, the tones to OFF.\n"
                  "write reads the radio back and compares (exit 1 on a difference) unless --no-verify.\n"
                  "--backup first reads the radio into the backup folder (the newest 50 are kept); a failed\n"
                  "read stops the write before anything is written. restore writes a backup back, checked.\n"
                  "write and restore send a file of exactly 1024 bytes; --force sends the first 1024 bytes of a\n"
                  "longer one.\n"
                  "With several ports every radio runs at once on its own line; --log appends one JSON\n"
                  "object per radio; exit 1 when any radio failed.\n"
                  "tune high|low prints the radio's transmit power value; --set writes VALUE live (kept within\n"
                  "1..250 for high, 1..200 for low); the radio always leaves tuning mode at the end.\n"
                  "report writes the one-page settings report as a PDF (A4 unless --page letter); --text prints\n"
                  "its texts in drawing order, one per line.\n"
                  "--preview reads the radio and lists what the write would change (as diff lists two files:\n"
                  "the radio's value, then the file's) and writes nothing: exit 0 when equal, 1 when not, 2 on\n"
                  "trouble; with --confirm it asks on the terminal and writes on y. --ani gives the radio its\n"
                  "own ANI (1 to 8 characters 0-9, A-F); --ani-from START numbers several radios in decimal in\n"
                  "the order of the ports, keeping START's width (0099, 0100...), --ani-step N apart.\n"
                  "Every write is recorded in the audit log.\n"
                  "audit lists the record of every write (audit.jsonl in the user's data folder): start, port,\n"
                  "ANI, outcome, the image's SHA-256 (first 12 digits) and the message; --since a UTC time\n"
                  "(YYYY-MM-DD[ HH:MM[:SS]]); --json the records as stored, --csv every field.\n"
                  "PORT is COM1..COM4 (see 'ports'; MR415DK_COMn overrides) or a device path.\n"
                  "Exit status: 0 done, 1 failed or abandoned, 2 bad usage.\n"
                  "diff exits 0 when the files are equal, 1 when they differ, 2 on trouble.\n") +
           TrUtf8("Cli",
                  "check lists what FILE would set up wrongly, one finding per line (severity, place, what is\n"
                  "wrong, what would be right): always the radio's own band and model and the general warnings,\n"
                  "and the rules of each --rules NAME: pmr446, frs, or a set of your own in\n"
                  "~/.local/share/mr415dk/rules/NAME.rules; --rules none checks no service's rules; without\n"
                  "--rules the sets the window has in force. It exits 0 without findings, 1 with warnings only,\n"
                  "3 with errors, 2 on trouble; --json lists them in the same form in every language.\n"
                  "write runs the same check before it opens the port: warnings are printed and the write goes\n"
                  "on; errors stop it (exit 3) unless --accept-findings, which the audit record notes.\n");
}

}  // namespace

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

}  // namespace mr::cli

int main(int argc, char** argv)
{
    using namespace mr::cli;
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
    const std::string command = words.front();
    const Args args(words.begin() + 1, words.end());
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(Usage().c_str(), stdout);
        return FinishOutput() ? kExitOk : kExitFailed;
    }
    if (command == "--version") {
        std::printf("mr415dk-cli %s\n", mr::kProgramVersion);
        return FinishOutput() ? kExitOk : kExitFailed;
    }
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
    return UsageError(mr::Filled(mr::TrUtf8("Cli", "unknown command \"%1\""), command));
}
