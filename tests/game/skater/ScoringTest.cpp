#include <gtest/gtest.h>

#include "game/skater/Scoring.h"

namespace {

TEST(Scoring, RatesByThePlaceInTheWindow) {
    const std::pair<float, Rating> cases[] = {{0, Rating::Decent},       {0.399f, Rating::Decent},
                                              {0.401f, Rating::Good},    {0.649f, Rating::Good},
                                              {0.651f, Rating::Perfect}, {1, Rating::Perfect}};
    for (const auto& [window, rating] : cases) EXPECT_EQ(RateLanding(window), rating) << window;
}

TEST(Scoring, PointsGrowOverTheFirstTenAirs) {
    using enum TrickKind;
    const struct {
        TrickKind kind;
        Rating rating;
        int first, eighth, top;
    } cases[] = {
        {Spin, Rating::Decent, 1, 7, 10},    {Spin, Rating::Good, 2, 11, 15},
        {Spin, Rating::Perfect, 3, 14, 20},  {Quick, Rating::Decent, 3, 14, 20},
        {Quick, Rating::Good, 4, 22, 30},    {Quick, Rating::Perfect, 5, 29, 40},
        {Plant, Rating::Perfect, 5, 22, 30}, {Fakie, Rating::Perfect, 1, 7, 10},
        {Grind, Rating::Perfect, 2, 7, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetTrickPoints({c.kind, 0, c.rating}), c.first);
        EXPECT_EQ(GetTrickPoints({c.kind, 7, c.rating}), c.eighth);
        EXPECT_EQ(GetTrickPoints({c.kind, 50, c.rating}), c.top);
    }
}

TEST(Scoring, TheTrailGrowsWithTheStreakAndTheRound) {
    EXPECT_FLOAT_EQ(GetFeverTime(1, 0), 0.3f);
    EXPECT_FLOAT_EQ(GetFeverTime(5, 4), 2.1f);
    EXPECT_FLOAT_EQ(GetFeverTime(40, 40), 3);
}

}  // namespace
