#pragma once
// The channel table's own words as the catalogues spell them: what a copy writes in the
// interface's language, and what a paste takes in any of the program's languages.
#include "model/LanguageChoice.h"
#include "model/WordSpellings.h"

namespace mr {

// The table's titles and cell words as language shows them.
WordSpellings TableSpellings(Language language);

// The spellings of every language the program speaks, so that a text copied in one language
// pastes in the other.
WordSpellings TableSpellingsOfEveryLanguage();

}  // namespace mr
