// The busy token: one holder at a time, given back on release or when the hold goes away.
#include <gtest/gtest.h>

#include <vector>

#include "link/RadioBusy.h"

namespace mr::test {
namespace {

TEST(RadioBusy, OneHolderAtATimeAndEveryChangeIsTold)
{
    RadioBusy busy;
    std::vector<bool> changes;
    busy.OnChange([&changes](bool b) { changes.push_back(b); });
    {
        std::optional<RadioBusy::Hold> first = busy.Take();
        ASSERT_TRUE(first);
        EXPECT_TRUE(busy.IsBusy());
        EXPECT_FALSE(busy.Take());  // a second exchange must wait

        RadioBusy::Hold moved = std::move(*first);
        first.reset();  // the moved-from hold gives nothing back
        EXPECT_TRUE(busy.IsBusy());
        moved.Release();
        EXPECT_FALSE(busy.IsBusy());
        moved.Release();  // twice is once
    }
    {
        auto again = busy.Take();
        ASSERT_TRUE(again);
    }
    EXPECT_FALSE(busy.IsBusy());
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
}  // namespace mr::test
