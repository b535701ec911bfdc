#pragma once
// The program's settings (the recent-file list, the remembered options, port and language):
// one file, CONFIG/mr415dk/mr415dk.conf, CONFIG being XDG_CONFIG_HOME or ~/.config. Settings
// kept by earlier versions under their old name are taken over the first time.
#include <QSettings>
#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace mr {

// The settings file, and where earlier versions kept theirs.
QString AppSettingsPath();
QString FormerAppSettingsPath();
// Keeps the settings under root in place of the user's config folder (tests).
void SetAppSettingsRoot(const QString& root);

// The settings. Only a regular file (or none yet) is read and written: anything else by that
// name (a pipe would hang every start, a device or a folder) is left alone, the settings of
// this run are then kept aside and forgotten at its end, and a warning says so once.
std::unique_ptr<QSettings> OpenAppSettings();

// Keys of the remembered programming options.
inline constexpr const char* kSettingVerifyAfterWrite = "Programming/VerifyAfterWrite";
inline constexpr const char* kSettingBackupBeforeWrite = "Programming/BackupBeforeWrite";
inline constexpr const char* kSettingPreviewBeforeWrite = "Programming/PreviewBeforeWrite";
// The port last chosen in the port menu: "COM1".."COM4".
inline constexpr const char* kSettingPort = "Programming/Port";
// The services' rule sets a write is checked against: a list of their names; empty for
// none. Shared by the window's menu and the command line's default.
inline constexpr const char* kSettingTransmitRules = "Programming/TransmitRules";
std::vector<std::string> RememberedRuleSets();
void RememberRuleSets(const std::vector<std::string>& names);

// The folder of the file last chosen in a file question of the window.
inline constexpr const char* kSettingLastFolder = "Files/LastFolder";
// The interface language the window was last set to: "zh" or "en".
inline constexpr const char* kSettingLanguage = "Interface/Language";

}  // namespace mr
