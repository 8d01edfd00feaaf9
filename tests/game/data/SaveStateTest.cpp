/*
 * Checks how the save record behaves in memory: what a reset keeps, when a location counts as
 * complete, and what happens to indices, times and clocks that are out of range. Tests that need
 * skins or challenges build their tables from a short XML string and then use the shared state.
 * The others work on an object of their own.
 */
#include <gtest/gtest.h>

#include "framework/core/QLXPlatform.h"
#include "game/data/SaveState.h"
#include "support/FreshGameData.h"

namespace {

TEST(SaveState, ResetLeavesTheFirstAndLastPairOpenAndTheRoundAlone) {
    const FreshGameData fresh(L"<Skins><S/><S/><S/><S/></Skins>");
    SaveState& state = *SaveState::GetInstance();
    state.UnlockHero(1);
    state.UnlockLocation(2);
    state.ChallengeComplete(0, 0);
    state.AddTime(TIMER_PLAY, 5);
    state.SetUserData({.cash = 9, .soundOn = 0});
    state.SetStatData({.bestScore = 9});
    state.SetRoundData({.score = 9});

    state.Reset();

    // Runs from one below the first of the four skins to one past the last, so both ends also
    // check that an index outside the table reads as locked.
    for (int i = -1; i <= 4; ++i) {
        EXPECT_EQ(state.IsLocationUnlocked(i), i == 0 || i == 3) << i;
        EXPECT_EQ(state.IsHeroUnlocked(i), i == 0 || i == 3) << i;
    }
    EXPECT_FALSE(state.IsChallengeComplete(0, 0));
    EXPECT_EQ(state.GetTime(TIMER_PLAY), 0);
    EXPECT_EQ(state.GetUserData()->cash, 0);
    // Sound was switched off above, so this shows that a reset restores a default and does not
    // just zero the data.
    EXPECT_EQ(state.GetUserData()->soundOn, 1);
    EXPECT_EQ(state.GetStatData()->bestScore, 0);
    EXPECT_EQ(state.GetRoundData()->score, 9);
}

TEST(SaveState, CompletesALocationWithItsLastChallenge) {
    const FreshGameData fresh(L"<Challenges><S index='1'><C/><C/></S></Challenges>");
    SaveState& state = *SaveState::GetInstance();

    // Challenge 0 is only marked as rewarded, yet the location is complete once challenge 1 is
    // done: a reward implies completion.
    state.ChallengeRewarded(1, 0);
    EXPECT_FALSE(state.IsLocationComplete(1));
    state.ChallengeComplete(1, 1);
    EXPECT_TRUE(state.IsLocationComplete(1));
    EXPECT_TRUE(state.IsChallengeRewarded(1, 0));
    EXPECT_FALSE(state.IsChallengeRewarded(1, 1));
    EXPECT_FALSE(state.IsLocationComplete(0));
}

TEST(SaveState, WritesNoFlagOutsideItsRow) {
    SaveState state;
    state.ChallengeComplete(2, 0);
    // With eight flags to a row, {0, 8} would land on (1, 0) and {1, -1} on (0, 7), which are
    // checked below.
    const std::pair<int, int> outside[] = {{0, 8}, {1, -1}, {-1, 0}, {2000000000, 0}};
    for (const auto& [location, challenge] : outside) {
        state.ChallengeComplete(location, challenge);
        EXPECT_FALSE(state.IsChallengeComplete(location, challenge));
    }
    EXPECT_FALSE(state.IsChallengeComplete(1, 0));
    EXPECT_FALSE(state.IsChallengeComplete(0, 7));
}

TEST(SaveState, SaturatesPlayTimesThatDoNotFitTheRecord) {
    SaveState state;
    // 10.9 plus 60 is stored as 70, without the fraction. The other two lie outside uint32_t,
    // where a plain cast from double is undefined.
    const std::pair<double, uint32_t> cases[] = {{10.9, 70}, {-1e300, 0}, {1e300, UINT32_MAX}};
    for (const auto& [played, stored] : cases) {
        state.SetTimer(TIMER_PLAY, played);
        EXPECT_EQ(state.GetPlayTimeIn(60), stored);
    }
}

TEST(UserData, CountsRunTimeOnlyWhileTheClockMovesOn) {
    const auto now = static_cast<uint32_t>(QLX::QLXPlatform::GetEpochTime());
    UserData user{.lastActivityTime = now - 30, .runTime = 100};
    user.UpdateRunTime();
    EXPECT_GE(user.lastActivityTime, now);
    // The 30 seconds since the last activity make 130. The clock may tick between the two
    // readings, so the difference is added.
    EXPECT_EQ(user.runTime, 130 + (user.lastActivityTime - now));

    // A last activity in the future, as after the clock was set back, must change neither field.
    user = {.lastActivityTime = now + 1000, .runTime = 100};
    user.UpdateRunTime();
    EXPECT_EQ(user.lastActivityTime, now + 1000);
    EXPECT_EQ(user.runTime, 100U);
}

}  // namespace
