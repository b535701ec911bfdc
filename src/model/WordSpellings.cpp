/*
 * Maps the table's own words to and from a language's spellings by a linear search of the list.
 * OwnWord handles text read from the user, with blanks trimmed and Latin case folded; SpelledWord
 * handles text written for the user, by exact match. When the list holds duplicates, the first
 * match wins.
 */
#include "model/WordSpellings.h"

#include <algorithm>

#include "model/FormTexts.h"

namespace mr {
namespace {

std::string_view Trimmed(std::string_view text)
{
    // Only space, tab, CR and LF count as blanks; an all-blank text gives an empty view.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameSpelling(std::string_view a, std::string_view b)
{
    // The four-iterator form of std::equal also compares lengths, so "Hig" does not match "High".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace

std::vector<const char*> TableOwnWords()
{
    std::vector<const char*> words(std::begin(kColumnHeaders), std::end(kColumnHeaders));
    words.insert(words.end(), {kYes, kNo, kHigh, kLow, kWide, kNarrow});
    return words;
}

std::string OwnWord(const WordSpellings& spellings, std::string_view text)
{
    const std::string_view word = Trimmed(text);
    // An empty or all-blank text is not looked up at all.
    if (!word.empty())
        for (const WordSpelling& spelling : spellings)
            if (SameSpelling(spelling.spelling, word))
                return spelling.word;
    // When nothing matches, the original text is returned, untrimmed.
    return std::string(text);
}

std::string SpelledWord(const WordSpellings& spellings, std::string_view word)
{
    for (const WordSpelling& spelling : spellings)
        if (spelling.word == word)
            return spelling.spelling;
    return std::string(word);
}

}  // namespace mr
