#pragma once
// Where the program's own files lie: help pages, the demo configuration and translations, in
// share/mr415dk beside the bin folder the program runs from (/usr/bin and /usr/share/mr415dk
// when installed, build/bin and build/share/mr415dk in the build tree).
#include <QString>

namespace mr {

// The program's id on the desktop: the name of its desktop entry and AppStream description.
inline constexpr const char* kDesktopId = MR_APP_ID;

// The path of relative (e.g. "help/index.html") in the program's data folder; the file
// need not exist. Needs the application object.
QString InstalledDataPath(const QString& relative);

}  // namespace mr
