#include "frontend/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "frontend/AppSettings.h"

namespace mr {

namespace {

// The program's catalogues, one per component: the core and the command-line tools, and the
// window. Built into the program under :/i18n/ as BASE_LOCALE.qm.
const char* const kCatalogues[] = {"mr415dk_cli", "mr415dk"};

using Translators = std::vector<std::unique_ptr<QTranslator>>;

struct LoadedLanguage {
    Language language = Language::kChinese;
    Translators translators;
};

LoadedLanguage& Loaded()
{
    static LoadedLanguage loaded;
    return loaded;
}

QString Locale(Language language)
{
    return language == Language::kEnglish ? QStringLiteral("en") : QStringLiteral("zh_CN");
}

// The catalogues of language, newest last (the order Qt searches them in reverse). False
// when one of the program's own is missing.
bool LoadCatalogues(Language language, Translators& translators)
{
    bool complete = true;
    const QString locale = Locale(language);
    for (const char* catalogue : kCatalogues) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral("%1_%2").arg(QLatin1String(catalogue), locale), QStringLiteral(":/i18n")))
            translators.push_back(std::move(translator));
        else
            complete = false;
    }
    // Qt's own texts: the file dialog, "Show Details...", the page set-up. Its English is the
    // untranslated text, so only Chinese needs a catalogue.
    if (language == Language::kChinese) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            translators.push_back(std::move(translator));
    }
    return complete;
}

QString Translate(const Translators& translators, const char* context, const char* text, const char* disambiguation,
                  int n)
{
    QString result;
    for (auto it = translators.rbegin(); it != translators.rend() && result.isEmpty(); ++it)
        result = (*it)->translate(context, text, disambiguation, n);
    if (result.isEmpty())
        result = QString::fromUtf8(text);
    // The catalogue picks the form for n; the number goes in here, as the application does.
    if (n >= 0)
        result.replace(QLatin1String("%n"), QString::number(n));
    return result;
}

std::optional<std::string_view> EnvironmentValue(const char* name)
{
    const char* value = std::getenv(name);
    if (!value)
        return std::nullopt;
    return std::string_view(value);
}

}  // namespace

bool ChooseLanguage(const std::optional<std::string>& option, bool followRemembered, Language& language,
                    std::string& error)
{
    const std::optional<std::string_view> environment = EnvironmentValue("MR415DK_LANG");
    // The remembered choice is read only when nothing else says which language: the
    // settings are not even opened then.
    const bool said = (option && !option->empty()) || (environment && !environment->empty());
    std::optional<std::string> remembered;
    if (followRemembered && !said)
        if (const auto choice = RememberedLanguage())
            remembered = LanguageCode(*choice);
    return ResolveLanguage(option ? std::optional<std::string_view>(*option) : std::nullopt, environment,
                           remembered ? std::optional<std::string_view>(*remembered) : std::nullopt, language, error);
}

std::optional<Language> RememberedLanguage()
{
    const auto settings = OpenAppSettings();
    return ParseLanguageCode(settings->value(QLatin1String(kSettingLanguage)).toString().toStdString());
}

void RememberLanguage(Language language)
{
    const auto settings = OpenAppSettings();
    settings->setValue(QLatin1String(kSettingLanguage), QLatin1String(LanguageCode(language)));
}

bool UseLanguage(Language language)
{
    LoadedLanguage& loaded = Loaded();
    QCoreApplication* application = QCoreApplication::instance();
    if (application)
        for (const auto& translator : loaded.translators)
            QCoreApplication::removeTranslator(translator.get());
    loaded.translators.clear();
    loaded.language = language;

    const bool complete = LoadCatalogues(language, loaded.translators);
    if (application)
        for (const auto& translator : loaded.translators)
            QCoreApplication::installTranslator(translator.get());
    return complete;
}

Language CurrentLanguage()
{
    return Loaded().language;
}

QString Tr(const char* context, const char* text, const char* disambiguation, int n)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, text, disambiguation, n);
    // Without an application object: the same search Qt makes, newest catalogue first.
    return Translate(Loaded().translators, context, text, disambiguation, n);
}

std::string TrUtf8In(Language language, const char* context, const char* text)
{
    if (language == CurrentLanguage() && !Loaded().translators.empty())
        return Tr(context, text).toStdString();
    // The other language's catalogues, loaded once on first use.
    static std::mutex mutex;
    static std::map<Language, Translators> others;
    std::lock_guard<std::mutex> lock(mutex);
    auto [found, added] = others.try_emplace(language);
    if (added)
        LoadCatalogues(language, found->second);
    return Translate(found->second, context, text, nullptr, -1).toStdString();
}

std::string TrUtf8(const char* context, const char* text, const char* disambiguation, int n)
{
    return Tr(context, text, disambiguation, n).toStdString();
}

}  // namespace mr
