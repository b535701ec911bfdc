/*
 * Turns command-line arguments into a ShellCommand. The /p and /pt switches, compared without
 * regard to case, set the kind; the last switch given wins. Every other argument is collected, and
 * "--" sends everything after it to that collection as well.
 */
#include "app/ShellCommand.h"

namespace {

bool IsSwitch(const QString& argument, const char* name)
{
    return argument.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

}  // namespace

ShellCommand ParseShellCommand(const QStringList& arguments)
{
    ShellCommand command;
    QStringList rest;
    bool switchesEnded = false;
    for (const QString& argument : arguments) {
        if (switchesEnded)
            rest.append(argument);
        else if (argument == QLatin1String("--"))
            switchesEnded = true;  // what follows is a file, even one named like an option
        else if (IsSwitch(argument, "/p"))
            command.kind = ShellCommand::kPrint;
        else if (IsSwitch(argument, "/pt"))
            command.kind = ShellCommand::kPrintTo;
        else
            rest.append(argument);
    }
    if (!rest.isEmpty())
        command.file = rest.first();
    // Without a switch, a file means kOpen and no file keeps kNew.
    if (command.kind == ShellCommand::kNew) {
        if (!command.file.isEmpty())
            command.kind = ShellCommand::kOpen;
        return command;
    }
    // For /pt the second collected argument is the printer: "/pt a.sin Office drv port" gives file
    // a.sin and printer Office, and the rest are ignored.
    if (command.kind == ShellCommand::kPrintTo && rest.size() >= 2)
        command.printer = rest.at(1);
    return command;
}
