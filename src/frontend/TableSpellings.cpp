/*
 * Pairs each of the table's own words with its spelling in a given language, looked up through
 * TrUtf8In in the Channel context.
 */
#include "frontend/TableSpellings.h"

#include "frontend/Translations.h"

namespace mr {

WordSpellings TableSpellings(Language language)
{
    WordSpellings spellings;
    for (const char* word : TableOwnWords())
        spellings.push_back({word, TrUtf8In(language, "Channel", word)});
    return spellings;
}

WordSpellings TableSpellingsOfEveryLanguage()
{
    // Chinese pairs come first, then English; a word spelled alike in both languages appears
    // twice.
    WordSpellings spellings = TableSpellings(Language::kChinese);
    const WordSpellings english = TableSpellings(Language::kEnglish);
    spellings.insert(spellings.end(), english.begin(), english.end());
    return spellings;
}

}  // namespace mr
