#pragma once
// Where the program keeps the user's own files (backups, channel plans).
#include <filesystem>

namespace mr {

// $XDG_DATA_HOME/mr415dk, or ~/.local/share/mr415dk when it is not set (or not an absolute
// path, which the XDG rules say to ignore).
std::filesystem::path UserDataFolder();

}  // namespace mr
