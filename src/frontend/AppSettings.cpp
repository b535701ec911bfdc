#include "frontend/AppSettings.h"

namespace mr {

std::unique_ptr<QSettings> OpenAppSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QString::fromUtf8(kSettingsOrganization),
                                       QString::fromUtf8(kSettingsApplication));
}

std::vector<std::string> RememberedRuleSets()
{
    std::vector<std::string> names;
    const QStringList list = OpenAppSettings()->value(QString::fromUtf8(kSettingTransmitRules)).toStringList();
    for (const QString& name : list)
        if (!name.isEmpty())
            names.push_back(name.toStdString());
    return names;
}

void RememberRuleSets(const std::vector<std::string>& names)
{
    QStringList list;
    for (const std::string& name : names)
        list << QString::fromStdString(name);
    OpenAppSettings()->setValue(QString::fromUtf8(kSettingTransmitRules), list);
}

}  // namespace mr
