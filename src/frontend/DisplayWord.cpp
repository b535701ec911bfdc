/*
 * Translates the program's own words for display: every overload ends in the QString one, which
 * looks the word up as UTF-8 through Tr with the caller's context.
 */
#include "frontend/DisplayWord.h"

#include "frontend/Translations.h"

namespace mr {

QString DisplayWord(const char* context, const QString& word)
{
    // An empty word is returned as it is, never looked up.
    if (word.isEmpty())
        return word;
    const QByteArray utf8 = word.toUtf8();
    return Tr(context, utf8.constData());
}

QString DisplayWord(const char* context, const char* word)
{
    return DisplayWord(context, QString::fromUtf8(word));
}

QString DisplayWord(const char* context, const std::string& word)
{
    return DisplayWord(context, QString::fromStdString(word));
}

MessageWords DisplayWords()
{
    // The callable converts the shown text back to UTF-8 for the core.
    return [](const char* context, const std::string& word) { return DisplayWord(context, word).toStdString(); };
}

}  // namespace mr
