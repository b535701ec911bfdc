#pragma once
// The program's settings: organisation and application names as the program has always
// used them, so every build finds the same recent-file list.
#include <QSettings>
#include <memory>
#include <string>
#include <vector>

namespace mr {

inline constexpr const char* kSettingsOrganization = "Local AppWizard-Generated Applications";
inline constexpr const char* kSettingsApplication = "Korvan Radio Programming Software";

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

// The interface language the window was last set to: "zh" or "en".
inline constexpr const char* kSettingLanguage = "Interface/Language";

}  // namespace mr
