/*
 * Installs translators on the application: one for Qt's own texts and one for the program's
 * catalogue, chosen by the current locale. A translator that fails to load is deleted and the
 * function returns false. Each translator is a child of app, so the application owns it.
 */
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/InstalledData.h"

namespace mr {

namespace {
const char* const kTranslatorName = "qtbaseTranslator";
}  // namespace

bool LoadQtTranslations(QCoreApplication& app)
{
    // The object name marks the Qt translator, so a second call finds it and installs nothing
    // more.
    if (app.findChild<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly))
        return true;
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QLatin1String(kTranslatorName));
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

bool LoadProgramTranslations(QCoreApplication& app)
{
    // This one has no such guard: each successful call installs one more translator.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(), QStringLiteral("mr415dk"), QStringLiteral("_"),
                          InstalledDataPath(QStringLiteral("translations")))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace mr
