#pragma once
// The channel table's own words (its column titles and the words of its cells) as another
// language spells them. The table stores, checks and compares its own words only; a text
// written for the user (a copy) or read from the user (a paste) is mapped at the edge
// through a list of spellings the front end takes from its catalogues.
#include <string>
#include <string_view>
#include <vector>

namespace mr {

struct WordSpelling {
    std::string word;      // the table's own word, e.g. "高"
    std::string spelling;  // the same word in a language, e.g. "High"
};
using WordSpellings = std::vector<WordSpelling>;

// The table's own words that a language spells: the nine column titles and the flag words
// ("是", "否", "高", "低", "宽", "窄"), all marked with the "Channel" context.
std::vector<const char*> TableOwnWords();

// The own word text spells, blanks around it and the case of Latin letters ignored; text
// itself when it is no spelling in spellings (an own word stays as it is).
std::string OwnWord(const WordSpellings& spellings, std::string_view text);

// How spellings spell an own word; word itself when they do not.
std::string SpelledWord(const WordSpellings& spellings, std::string_view word);

}  // namespace mr
