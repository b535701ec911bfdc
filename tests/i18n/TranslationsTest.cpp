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

// A text that counts (%n) takes the number in the language's form for it, also where no
// application object translates (the command-line tools).
TEST(Translations, CountedTextsTakeTheNumberWithoutAnApplication)
{
    ASSERT_TRUE(UseLanguage(Language::kEnglish));
    EXPECT_EQ(TrUtf8("CHaldenView", "删除 %n 个信道", nullptr, 1), "Delete 1 channel");
    EXPECT_EQ(TrUtf8("CHaldenView", "删除 %n 个信道", nullptr, 3), "Delete 3 channels");
    ASSERT_TRUE(UseLanguage(Language::kChinese));
    EXPECT_EQ(TrUtf8("CHaldenView", "删除 %n 个信道", nullptr, 3), "删除 3 个信道");
}

}  // namespace
}  // namespace mr
