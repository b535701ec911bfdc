#include "frontend/Translations.h"

#include <gtest/gtest.h>

namespace mr {
namespace {

// Both languages' catalogues are built into the program, so a language is always complete.
TEST(Translations, BothLanguagesLoadTheirCatalogues)
{
    for (const Language language : {Language::kEnglish, Language::kChinese}) {
        EXPECT_TRUE(UseLanguage(language)) << LanguageCode(language);
        EXPECT_EQ(CurrentLanguage(), language);
    }
}

}  // namespace
}  // namespace mr
