#pragma once
// What the command line asks of a start: a new document, a file to open, or a file to
// print on the default printer ("/p FILE") or on a named one ("/pt FILE PRINTER [DRIVER
// PORT]"; driver and port are accepted and not used). A desktop's print actions can name
// neither a printer nor, when started from the menu, a file: what is missing is asked for.
#include <QString>
#include <QStringList>

struct ShellCommand {
    enum Kind { kNew, kOpen, kPrint, kPrintTo };
    Kind kind = kNew;
    QString file;     // empty for kPrint and kPrintTo: ask which file
    QString printer;  // kPrintTo only; empty: ask which printer
};

ShellCommand ParseShellCommand(const QStringList& arguments);
