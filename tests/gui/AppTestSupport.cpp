#include "AppTestSupport.h"

#include <QSettings>
#include <QStandardPaths>

#include "frontend/Translations.h"

void UseTemporarySettings(const QTemporaryDir& dir)
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
}

std::unique_ptr<CHaldenApp> StartApp(const QStringList& arguments)
{
    // The language the program starts in (Chinese, unless a test chose English before).
    mr::UseLanguage(mr::CurrentLanguage());
    auto app = std::make_unique<CHaldenApp>();
    app->SetRegisterFileType(false);
    if (!app->InitInstance(arguments))
        return nullptr;
    return app;
}
