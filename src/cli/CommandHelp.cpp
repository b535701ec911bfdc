/*
 * Builds mr415dk-cli's help text from two tables: command synopses, which stay the same in every
 * language, and paragraphs marked with MR_TR_NOOP and translated with TrUtf8 when shown. Usage
 * puts the general synopsis first, then every synopsis and every paragraph in table order.
 * CommandUsage finds one command's synopsis by its exact name. It adds only the paragraphs whose
 * space-separated list names that command, plus those with an empty list, which belong to every
 * command. So the order of kParagraphs is the order in which both texts show them.
 */
#include "cli/CommandHelp.h"

#include <algorithm>
#include <vector>

#include "frontend/Translations.h"
#include "model/TrNoop.h"

namespace mr::cli {

namespace {

// A command's synopsis, the same in every language.
struct Synopsis {
    // The exact word CommandUsage compares with; find_if takes the first entry that matches.
    const char* command;
    // Whole lines, each indented by two spaces and ending in a newline, appended unchanged.
    const char* lines;
};

// Usage prints these in table order; a name missing here gives nullopt from CommandUsage, even
// when a paragraph names it.
const Synopsis kSynopses[] = {
    {"ports", "  mr415dk-cli ports [--json]\n"},
    {"read",
     "  mr415dk-cli read  --port PORT [--command-word DIGITS] [--yes] [--trace] [--log FILE] -o FILE.sin\n"
     "  mr415dk-cli read  (--port PORT --port PORT... | --all-ports) [--command-word DIGITS] [--yes]\n"
     "                    [--log FILE] -o FOLDER/\n"},
    {"write",
     "  mr415dk-cli write --port PORT [--yes] [--trace] [--no-verify] [--backup [--command-word DIGITS]]\n"
     "                    [--preview [--confirm]] [--ani VALUE | --ani-from START] [--log FILE] [--force]\n"
     "                    [--rules NAME]... [--accept-findings] FILE.sin\n"
     "  mr415dk-cli write (--port PORT --port PORT... | --all-ports) [--yes] [--no-verify] [--backup]\n"
     "                    [--ani-from START [--ani-step N]] [--log FILE] [--force]\n"
     "                    [--rules NAME]... [--accept-findings] FILE.sin\n"},
    {"backups", "  mr415dk-cli backups\n"},
    {"audit", "  mr415dk-cli audit [--since TIME] [--json|--csv]\n"},
    {"restore", "  mr415dk-cli restore --port PORT [--yes] [--trace] [--force] BACKUP\n"},
    {"show", "  mr415dk-cli show  [--json] FILE.sin\n"},
    {"diff", "  mr415dk-cli diff  [--json] A.sin B.sin\n"},
    {"settings",
     "  mr415dk-cli settings [--json] FILE.sin\n"
     "  mr415dk-cli settings --values KEY\n"},
    {"set", "  mr415dk-cli set   FILE.sin KEY=VALUE... [-o OUT.sin]\n"},
    {"export",
     "  mr415dk-cli export FILE.sin [-o OUT.csv]\n"
     "  mr415dk-cli export FILE.sin --yaml [-o OUT.yaml]\n"},
    {"import",
     "  mr415dk-cli import IN.csv FILE.sin [-o OUT.sin] [--replace | --at N] [--skip-bad]\n"
     "  mr415dk-cli import IN.yaml [-o OUT.sin]\n"
     "  mr415dk-cli import --plan NAME FILE.sin [-o OUT.sin]\n"},
    {"plans", "  mr415dk-cli plans\n"},
    {"tune",
     "  mr415dk-cli tune  high|low --port PORT [--set VALUE] [--trace]\n"
     "  mr415dk-cli tune online --port PORT --item ITEM --point high|middle|low --value 0..255\n"
     "                          [--rx MHZ] [--tx MHZ] [--rx-tone TEXT] [--tx-tone TEXT]\n"
     "                          [--grid 5|6.25] [--trace]\n"},
    {"report",
     "  mr415dk-cli report FILE.sin -o OUT.pdf [--page a4|letter]\n"
     "  mr415dk-cli report FILE.sin --text\n"},
    {"check", "  mr415dk-cli check FILE.sin [--rules NAME]... [--json]\n"},
};

// What the commands do, a paragraph for the commands it names (a space-separated list);
// translated when shown.
struct Paragraph {
    // Command names separated by spaces; an empty string marks a paragraph shown in every
    // command's help.
    const char* commands;
    // The untranslated text given to MR_TR_NOOP, looked up with TrUtf8 under "Cli" when it is
    // shown.
    const char* text;
};

// clang-format off
const Paragraph kParagraphs[] = {
    {"", MR_TR_NOOP("Cli",
        "--lang zh|en chooses the language of the messages (else MR415DK_LANG, else the window's\n"
        "choice, else zh); files and JSON are the same in every language.\n"
        "COMMAND --help (or help COMMAND) says what one command takes.\n")},
    {"settings set", MR_TR_NOOP("Cli",
        "KEY is a setting as 'settings' lists it; VALUE is an item's text in either language, #N\n"
        "for the item at position N (counting from 0), or on/off for a check box or an on/off list.\n"
        "set changes only the settings it names. Without -o the file is changed in place.\n"
        "settings --values KEY lists the items KEY takes, one a line.\n")},
    {"export import", MR_TR_NOOP("Cli",
        "export and import read and write channel lists in CHIRP's CSV format; import writes\n"
        "FILE.sin unless -o is given, --replace clears the channels the list does not name, --at N\n"
        "puts the list's channels into channels N, N+1, ... in order, whatever their Location.\n")},
    {"plans import", MR_TR_NOOP("Cli",
        "plans lists the channel plans (name, band, channels, file): PMR446 and the CHIRP CSV files\n"
        "of ~/.local/share/mr415dk/plans/; import --plan puts one in place of every channel.\n")},
    {"tune", MR_TR_NOOP("Cli",
        "tune online sends one tuning value with a test channel; ITEM is tx-frequency,\n"
        "low-power-voltage, squelch or tx-power. Frequencies are held to 450..470 MHz and the\n"
        "grid; they default to the point's, the tones to OFF.\n")},
    {"write restore", MR_TR_NOOP("Cli",
        "write reads the radio back and compares (exit 1 on a difference) unless --no-verify.\n"
        "--backup first reads the radio into the backup folder (the newest 50 are kept); a failed\n"
        "read stops the write before anything is written. restore writes a backup back, checked.\n"
        "write and restore send a file of exactly 1024 bytes; --force sends the first 1024 bytes of a\n"
        "longer one.\n")},
    {"read write", MR_TR_NOOP("Cli",
        "With several ports every radio runs at once on its own line; --log appends one JSON\n"
        "object per radio; exit 1 when any radio failed.\n")},
    {"tune", MR_TR_NOOP("Cli",
        "tune high|low prints the radio's transmit power value; --set writes VALUE live (kept within\n"
        "1..250 for high, 1..200 for low); the radio always leaves tuning mode at the end.\n")},
    {"report", MR_TR_NOOP("Cli",
        "report writes the one-page settings report as a PDF (A4 unless --page letter); --text prints\n"
        "its texts in drawing order, one per line.\n")},
    {"write", MR_TR_NOOP("Cli",
        "--preview reads the radio and lists what the write would change (as diff lists two files:\n"
        "the radio's value, then the file's) and writes nothing: exit 0 when equal, 1 when not, 2 on\n"
        "trouble; with --confirm it asks on the terminal and writes on y. --ani gives the radio its\n"
        "own ANI (1 to 8 characters 0-9, A-F); --ani-from START numbers several radios in decimal in\n"
        "the order of the ports, keeping START's width (0099, 0100...), --ani-step N apart.\n"
        "Every write is recorded in the audit log.\n")},
    {"audit", MR_TR_NOOP("Cli",
        "audit lists the record of every write (audit.jsonl in the user's data folder): start, port,\n"
        "ANI, outcome, the image's SHA-256 (first 12 digits) and the message; --since a UTC time\n"
        "(YYYY-MM-DD[ HH:MM[:SS]]); --json the records as stored, --csv every field.\n")},
    {"read write restore tune ports", MR_TR_NOOP("Cli",
        "PORT is COM1..COM4 (see 'ports'; MR415DK_COMn overrides) or a device path.\n")},
    {"", MR_TR_NOOP("Cli",
        "Exit status: 0 done, 1 failed or abandoned, 2 bad usage.\n")},
    {"diff", MR_TR_NOOP("Cli",
        "diff exits 0 when the files are equal, 1 when they differ, 2 on trouble.\n")},
    {"check write", MR_TR_NOOP("Cli",
        "check lists what FILE would set up wrongly, one finding per line (severity, place, what is\n"
        "wrong, what would be right): always the radio's own band and model and the general warnings,\n"
        "and the rules of each --rules NAME: pmr446, frs, or a set of your own in\n"
        "~/.local/share/mr415dk/rules/NAME.rules; --rules none checks no service's rules; without\n"
        "--rules the sets the window has in force. It exits 0 without findings, 1 with warnings only,\n"
        "3 with errors, 2 on trouble; --json lists them in the same form in every language.\n"
        "write runs the same check before it opens the port: warnings are printed and the write goes\n"
        "on; errors stop it (exit 3) unless --accept-findings, which the audit record notes.\n")},
};
// clang-format on

constexpr const char* kGeneralSynopsis =
    "  mr415dk-cli [--lang zh|en] COMMAND ...\n"
    "  mr415dk-cli --help | --version\n"
    "  mr415dk-cli COMMAND --help | help COMMAND\n";

// Matches whole words only by padding both sides with spaces. For the list "settings set", the
// name "set" finds " set " in " settings set ", but "setting" finds nothing.
bool Names(const Paragraph& paragraph, const std::string& command)
{
    const std::string list = std::string(" ") + paragraph.commands + " ";
    return list.find(" " + command + " ") != std::string::npos;
}

}  // namespace

std::string Usage()
{
    // Only the "usage:" heading and the paragraphs are translated; the synopses are appended as
    // they stand.
    std::string text = TrUtf8("Cli", "usage:\n") + kGeneralSynopsis;
    for (const Synopsis& synopsis : kSynopses)
        text += synopsis.lines;
    // Each paragraph is added once, in table order, whatever it names, so both "tune" paragraphs
    // appear, apart from each other.
    for (const Paragraph& paragraph : kParagraphs)
        text += TrUtf8("Cli", paragraph.text);
    return text;
}

std::optional<std::string> CommandUsage(const std::string& command)
{
    // A case-sensitive comparison of the whole name with no prefix matching, so "Read" or "wri"
    // finds nothing.
    const auto synopsis = std::find_if(std::begin(kSynopses), std::end(kSynopses),
                                       [&command](const Synopsis& s) { return command == s.command; });
    // Unknown names, the empty one included, give nullopt before any paragraph is looked at.
    if (synopsis == std::end(kSynopses))
        return std::nullopt;
    // A command with two forms, such as settings or export, shows both lines under one heading.
    std::string text = TrUtf8("Cli", "usage:\n") + synopsis->lines;
    // The exit status is every command's; the language option too.
    for (const Paragraph& paragraph : kParagraphs)
        if (Names(paragraph, command) || paragraph.commands[0] == '\0')
            text += TrUtf8("Cli", paragraph.text);
    return text;
}

}  // namespace mr::cli
