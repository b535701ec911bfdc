#pragma once
// What the command line asks of a start: a new document, a file to open, or a file to
// print on the default printer ("/p FILE") or on a named one ("/pt FILE PRINTER [DRIVER
// PORT]"; driver and port are accepted and not used).
#include <QString>
#include <QStringList>

struct ShellCommand {
    enum Kind { kNew, kOpen, kPrint, kPrintTo };
    Kind kind = kNew;
    QString file;
    QString printer;  // kPrintTo only
    QString error;    // a print switch without what it needs
};

ShellCommand ParseShellCommand(const QStringList& arguments);
