#pragma once
// Makes the desktop know ".sin" files: a MIME type "application/x-halden-document", the
// program's desktop entry that opens them, and their icons, in the user's XDG data folder.
// Files already up to date are left alone, so this runs at every start.
#include <QString>
#include <QStringList>

namespace mr {

inline constexpr const char* kDocumentMimeType = "application/x-halden-document";

struct DesktopRegistration {
    QStringList written;  // files created or brought up to date this time
    QStringList failed;   // files that could not be written
};

// dataHome: the XDG data folder ($XDG_DATA_HOME, usually ~/.local/share). executable: the
// program to put in the desktop entry.
DesktopRegistration RegisterDesktopFileType(const QString& dataHome, const QString& executable);

// True when the program runs from an installation that brought its desktop entry, MIME type
// and icons into the system's folders: then there is nothing to register per user.
bool IsInstalledWithDesktopEntry();

// The desktop entry's Exec value for executable, quoted as the desktop entry rules demand.
QString DesktopExecValue(const QString& executable);

}  // namespace mr
