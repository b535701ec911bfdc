#pragma once
// The interface language of a run: which language, its catalogues, and the words in it.
//
// The program's catalogues (translations/*.ts, built into the program) and Qt's own for its
// dialogs and buttons are loaded together. In the window they are installed into the
// application, so tr() and a language change reach every window; the command-line tools run
// without an application object and ask Tr(), which reads the same catalogues.
#include <QString>
#include <optional>
#include <string>
#include <type_traits>

#include "model/LanguageChoice.h"

class QSettings;

namespace mr {

// The language of this run: option (the value of --lang, if given), else MR415DK_LANG, else
// the window's remembered choice (when followRemembered), else Chinese. False with error on an
// unknown language.
bool ChooseLanguage(const std::optional<std::string>& option, bool followRemembered, Language& language,
                    std::string& error);

// The window's remembered choice, and storing it.
std::optional<Language> RememberedLanguage();
void RememberLanguage(Language language);

// Loads the catalogues of language in place of the ones before (when an application object
// exists, it gets them too and every window hears of the change). False when one of the
// program's catalogues is missing; Qt's own are optional (the system may have none).
bool UseLanguage(Language language);
Language CurrentLanguage();

// text of the given context in the current language; text itself where no catalogue has it.
QString Tr(const char* context, const char* text, const char* disambiguation = nullptr, int n = -1);
// The same as UTF-8, for the command line's output.
std::string TrUtf8(const char* context, const char* text, const char* disambiguation = nullptr, int n = -1);
// text of the given context in language, whichever language this run uses; text itself where
// that language's catalogue does not have it. For reading what a user typed in either language.
std::string TrUtf8In(Language language, const char* context, const char* text);

// pattern with %1, %2 ... replaced by args in order, as QString::arg does: a translated
// message and the values it names, e.g. Filled(TrUtf8("Cli", "saved %1"), path).
inline QString FillArg(const std::string& value)
{
    return QString::fromStdString(value);
}
inline QString FillArg(const char* value)
{
    return QString::fromUtf8(value);
}
template <typename Number>
requires std::is_arithmetic_v<Number> QString FillArg(Number value)
{
    return QString::number(value);
}
template <typename... Args>
std::string Filled(const std::string& pattern, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0)
        return pattern;
    else
        return QString::fromStdString(pattern).arg(FillArg(args)...).toStdString();
}

}  // namespace mr
