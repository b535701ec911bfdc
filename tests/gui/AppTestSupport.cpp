#include "AppTestSupport.h"

#include <QStandardPaths>

#include "frontend/AppSettings.h"
#include "frontend/Translations.h"

void UseTemporarySettings(const QTemporaryDir& dir)
{
    QStandardPaths::setTestModeEnabled(true);
    mr::SetAppSettingsRoot(dir.path());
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
