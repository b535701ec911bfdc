/*
 * Matches a typed setting value to one of a setting's items, and turns the core's texts into the
 * texts shown to the user. FindSettingItem first lets SettingPosition take the core's own forms.
 * After that it compares the value with each item's Chinese translation, then each English one,
 * ignoring letter case.
 */
#include "cli/SettingWords.h"

#include <algorithm>
#include <cctype>

#include "frontend/DisplayWord.h"
#include "frontend/Translations.h"
#include "model/LanguageChoice.h"
#include "model/SettingKeys.h"

namespace mr::cli {

namespace {

constexpr const char* kContext = "Settings";

bool SameWord(const std::string& a, const std::string& b)
{
    // Lengths must match, and the strings are compared byte by byte through tolower.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

int FindSettingItem(const ItemList& items, const std::string& value)
{
    if (const int position = SettingPosition(items, value); position != kNoSelection)
        return position;
    // All items are tried in Chinese before any in English, and the first item that matches wins.
    for (const Language language : {Language::kChinese, Language::kEnglish}) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (SameWord(TrUtf8In(language, kContext, items[i].c_str()), value))
                return static_cast<int>(i);
    }
    return kNoSelection;
}

std::string ShownSettingText(const std::string& text)
{
    // The on and off words are returned untranslated.
    if (text == kOn || text == kOff)
        return text;
    return DisplayWord(kContext, text).toStdString();
}

}  // namespace mr::cli
