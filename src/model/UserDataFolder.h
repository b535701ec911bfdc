#pragma once
// Where the program keeps the user's own files (backups, channel plans, the audit log).
#include <filesystem>

#include "model/Message.h"

namespace mr {

// $XDG_DATA_HOME/mr415dk, or the home folder's .local/share/mr415dk when it is not set (or
// not an absolute path, which the XDG rules say to ignore). The home folder is $HOME, or the
// account's own from the system's account database when HOME is unset. Empty when there is
// no home folder at all: nothing is then kept in whatever folder the program runs in.
std::filesystem::path UserDataFolder();

// UserDataFolder()/name; empty when there is no such folder.
std::filesystem::path UserDataPath(const char* name);

// Why UserDataFolder() is empty.
Message NoUserDataFolderMessage();

}  // namespace mr
