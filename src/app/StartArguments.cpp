/*
 * Picks the program's own options out of the command line and keeps everything else, in order, in
 * rest. --help and --version end the parse at once. --lang sets the language, and an unknown
 * option is a usage error. A lone "-", anything not starting with '-', and everything after "--"
 * go to rest untouched.
 */
#include "app/StartArguments.h"

#include "model/Version.h"

namespace mr {

StartArguments ParseStartArguments(const QStringList& arguments)
{
    StartArguments result;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            result.rest << argument;
            continue;
        }
        // Each option is appended first and removed again only for --lang, so "--" and unknown
        // options stay in rest.
        result.rest << argument;
        if (argument == QLatin1String("--lang") || argument.startsWith(QLatin1String("--lang="))) {
            result.rest.removeLast();
            // More than the six characters of "--lang" means the "--lang=xx" form, whose value
            // starts at index 7: "--lang=en" gives "en". The value is not checked here.
            const bool joined = argument.size() > 6;
            // A trailing --lang with no value is a usage error unless an earlier error was already
            // recorded.
            if (!joined && i + 1 == arguments.size()) {
                if (result.action == StartArguments::Action::kRun) {
                    result.action = StartArguments::Action::kUsageError;
                    result.problem = QStringLiteral("--lang needs zh or en");
                }
                continue;
            }
            // The separate form takes the next argument whatever it is: "--lang --help" sets the
            // language to "--help".
            result.language = (joined ? argument.mid(7) : arguments[++i]).toStdString();
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            // Returns a fresh result, dropping any earlier problem, language and rest.
            return {StartArguments::Action::kHelp, {}, {}, {}};
        } else if (argument == QLatin1String("--version")) {
            return {StartArguments::Action::kVersion, {}, {}, {}};
        } else if (result.action == StartArguments::Action::kRun) {
            result.action = StartArguments::Action::kUsageError;
            result.problem = QStringLiteral("unknown option \"%1\"").arg(argument);
        }
    }
    return result;
}

QString StartUsage()
{
    return QStringLiteral(
        "usage: mr415dk [FILE.sin]\n"
        "       mr415dk /p FILE.sin\n"
        "       mr415dk /pt FILE.sin PRINTER [DRIVER PORT]\n"
        "       mr415dk --help | --version\n"
        "Every form also takes --lang zh|en: the interface language (else MR415DK_LANG, else the\n"
        "language last chosen in the window, else Chinese).\n"
        "Starts the MR-415DK programming software, with FILE.sin open when given.\n"
        "/p prints the file's settings report on the default printer and ends; /pt prints it\n"
        "on PRINTER. A missing FILE.sin is asked for, and /pt without PRINTER shows the print\n"
        "dialog. A file whose name starts with '-' follows \"--\".\n");
}

QString VersionLine()
{
    // Ends with a newline, like the usage text.
    return QStringLiteral("mr415dk %1\n").arg(QString::fromUtf8(kProgramVersion));
}

}  // namespace mr
