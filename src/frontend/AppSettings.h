#pragma once
// The program's settings: organisation and application names as the program has always
// used them, so every build finds the same recent-file list.
#include <QSettings>
#include <memory>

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
// The interface language the window was last set to: "zh" or "en".
inline constexpr const char* kSettingLanguage = "Interface/Language";

}  // namespace mr
