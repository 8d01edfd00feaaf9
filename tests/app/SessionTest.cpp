/*
 * Checks what BeginSession does to a save: it corrects the chosen location and hero, sets the time
 * of the rate question, counts the session and writes the file. Each case starts from fresh game
 * data, edits the save, begins the session and reads the result back.
 */
#include <gtest/gtest.h>

#include <climits>

#include "app/Session.h"
#include "support/FreshGameData.h"

namespace {

/// Four locations and five heroes.
constexpr wchar_t kSettings[] =
    LR"(
    <Skins><Skin/><Skin/><Skin/><Skin/></Skins>
    <Heroes><Hero/><Hero/><Hero/><Hero/><Hero/></Heroes>)";

TEST(Session, FallsBackToALocationAndAHeroThatThePlayerHas) {
    // The location falls back to the nearest unlocked one below, so 2 gives 1 and 4 gives 3. The
    // hero falls back to 3, the highest unlocked one that the settings hold, so 2 gives 3.
    const struct {
        int chosen, location, hero;
    } cases[] = {{1, 1, 1}, {2, 1, 3}, {4, 3, 3}, {7, 3, 3}, {INT_MAX, 3, 3}, {-1, 0, 3}};
    for (const auto& c : cases) {
        const FreshGameData data(kSettings);
        SaveState& save = *SaveState::GetInstance();
        // 7 is what a save file of a larger game would hold.
        for (const int index : {1, 3, 7}) {
            save.UnlockLocation(index);
            save.UnlockHero(index);
        }
        save.EditUserData([&](UserData& user) { user.locationIndex = user.heroIndex = c.chosen; });

        BeginSession();
        EXPECT_EQ(save.GetUserData()->locationIndex, c.location) << c.chosen;
        EXPECT_EQ(save.GetUserData()->heroIndex, c.hero) << c.chosen;
    }
}

TEST(Session, PutsOffTheRateQuestionOnlyForANewPlayer) {
    for (const int bestRampCount : {1, 2}) {
        const FreshGameData data(kSettings);
        SaveState& save = *SaveState::GetInstance();
        save.SetTimer(TIMER_PLAY, 100.5);
        save.EditStatData([&](StatData& stats) { stats.bestRampCount = bestRampCount; });

        BeginSession();
        EXPECT_EQ(save.GetUserData()->nextRatePopupTime, bestRampCount == 1 ? 1000u : 0u);
        EXPECT_TRUE(data.folder.Has("vertigan.save"));
    }
}

TEST(Session, CountsSessionsUpToTheTopOfTheRecord) {
    // The last pair shows that a full counter stays as it is, where adding one would overflow.
    for (const auto& [before, after] :
         {std::pair{5, 6}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}}) {
        const FreshGameData data(kSettings);
        SaveState& save = *SaveState::GetInstance();
        save.EditUserData([before](UserData& user) { user.sessionCount = before; });

        BeginSession();
        EXPECT_EQ(save.GetUserData()->sessionCount, after) << before;
    }
}

}  // namespace
