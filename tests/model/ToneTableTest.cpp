/*
 * Checks that the tone table holds no repeated entry and that FindNoCase matches whole entries in
 * any case, giving -1 for an absent entry or one missing its last letter.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/ToneTable.h"

namespace mr {
namespace {

TEST(ToneTable, EntriesAreDistinctAndFoundIgnoringCase)
{
    const ToneTable& table = ToneTable::Instance();
    std::set<std::string> seen;
    for (int i = 0; i < table.Count(); ++i)
        EXPECT_TRUE(seen.insert(table.At(i)).second) << table.At(i);
    EXPECT_EQ(table.FindNoCase("d023n"), 51);
    EXPECT_EQ(table.FindNoCase("off"), 0);
    EXPECT_EQ(table.FindNoCase("67"), -1);
    EXPECT_EQ(table.FindNoCase("D023"), -1);
    EXPECT_EQ(table.FindNoCase("D645N"), 51 + 93);
}

}  // namespace
}  // namespace mr
