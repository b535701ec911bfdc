/*
 * Shows the program's own words in the display language by looking them up under the context "mr".
 * The char* and std::string overloads convert to QString and then use the QString version.
 */
#include "editor/DisplayWord.h"

#include <QCoreApplication>

namespace mr {

namespace {
constexpr const char* kCoreContext = "mr";
}  // namespace

QString DisplayWord(const QString& word)
{
    // An empty word is returned unchanged without any lookup.
    if (word.isEmpty())
        return word;
    const QByteArray utf8 = word.toUtf8();
    return QCoreApplication::translate(kCoreContext, utf8.constData());
}

QString DisplayWord(const char* word)
{
    return DisplayWord(QString::fromUtf8(word));
}

QString DisplayWord(const std::string& word)
{
    return DisplayWord(QString::fromStdString(word));
}

}  // namespace mr
