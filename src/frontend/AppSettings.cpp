#include "frontend/AppSettings.h"

namespace mr {

std::unique_ptr<QSettings> OpenAppSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QString::fromUtf8(kSettingsOrganization),
                                       QString::fromUtf8(kSettingsApplication));
}

}  // namespace mr
