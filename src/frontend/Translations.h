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

}  // namespace mr
