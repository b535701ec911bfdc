#pragma once
// What the desktop program's command line asks for: a file to open, a print switch, help,
// the version, or something it does not understand.
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace mr {

struct StartArguments {
    enum class Action { kRun, kHelp, kVersion, kUsageError };
    Action action = Action::kRun;
    QString problem;                      // for kUsageError: what was wrong
    std::optional<std::string> language;  // the value of --lang, when given
    QStringList rest;                     // the arguments without --lang and its value
};

// arguments without the program name, after Qt took its own options. --help and --version
// win wherever they stand; any other word starting with '-' is not a file but a mistake,
// unless it follows "--". --lang LANG (or --lang=LANG) picks the interface language.
StartArguments ParseStartArguments(const QStringList& arguments);

// The usage text of --help and of a usage error.
QString StartUsage();
// "mr415dk <version>", for --version.
QString VersionLine();

}  // namespace mr
