/*
 * Checks two counters that climb to a value as time passes, one by decimal digits and one by
 * growing groups.
 */
#include <gtest/gtest.h>

#include <climits>

#include "shell/scene/Counter.h"

TEST(Counter, CountsPowersOfTenFromTheLargest) {
    EXPECT_EQ(GetCounterX(2350, 0, 1), 0);
    EXPECT_EQ(GetCounterX(2350, 0.2f, 2), 1000);
    // 2350 takes 2 + 3 + 5 = 10 counts, so half the time gives five: two thousands and three
    // hundreds.
    EXPECT_EQ(GetCounterX(2350, 0.5f, 1), 2300);
    EXPECT_EQ(GetCounterX(2350, 9, 1), 2350);
    EXPECT_EQ(GetCounterX(2350, 0, 0), 2350);
    // The share of the time is clamped, whatever the signs.
    EXPECT_EQ(GetCounterX(2350, 0.5f, -1), 0);
    EXPECT_EQ(GetCounterX(2350, -1, 0), 0);
    EXPECT_EQ(GetCounterX(2350, -1, -2), 2300);
}

TEST(Counter, CountsGroupsFromTheSmallest) {
    // A hundred ones, then 24 hundreds.
    EXPECT_EQ(GetCounter(2500, 0.5f), 62);
    // 0.9 of 124 counts makes 111 whole ones.
    EXPECT_EQ(GetCounter(2500, 0.9f), 100 + 11 * 100);
}

TEST(Counter, EndsOnTheValue) {
    for (const int value : {0, 1, 15, 219, 220, 2500, 22'000, 123'456'789, INT_MAX}) {
        EXPECT_EQ(GetCounter(value, 1), value);
        EXPECT_EQ(GetCounterX(value, 1, 1), value);
    }
}
