#pragma once
// Copies of what a radio held before it was written: time-stamped ".sin" files in the user's
// data folder, the newest kBackupsKept kept.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Message.h"
#include "model/RadioImage.h"

namespace mr {

inline constexpr std::size_t kBackupsKept = 50;

// UserDataFolder()/backups.
std::filesystem::path BackupFolder();

struct BackupEntry {
    std::filesystem::path path;
    std::string time;  // "2026-12-17 01:52:18" (UTC)
    std::string port;  // the port the radio was read on
    std::uintmax_t size = 0;
};

// Saves image as folder/"YYYYMMDD-HHMMSS-mmm_<port>.sin" (the port's last path part, with
// anything but letters, digits, '-' and '.' as '_'), creating the folder. Two ports can end
// alike and a clock can repeat itself: a taken name is never replaced, the new file is then
// "YYYYMMDD-HHMMSS-mmm-N_<port>.sin" with the first free N from 2. Returns the new file, or an
// empty path with error set.
std::filesystem::path SaveBackup(const std::filesystem::path& folder, const RadioImage& image, const std::string& port,
                                 std::chrono::system_clock::time_point at, Message& error);

// Removes the oldest backups of folder beyond kBackupsKept, never one this program saved
// since it started: a batch of radios prunes once, after its last radio, and keeps all of its
// own copies whatever the other files' times.
void PruneBackups(const std::filesystem::path& folder);

// The backups in folder, oldest first. Files whose names are not backups are left out. A
// missing folder has none; a folder that cannot be listed (a file, a link loop, no
// permission) sets error.
std::vector<BackupEntry> ListBackups(const std::filesystem::path& folder, Message& error);

}  // namespace mr
