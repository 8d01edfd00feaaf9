/*
 * Plays the whole game from a new save through touches and buttons alone. In each location the
 * test gives every open challenge a round, and the unlock sequence that follows leads to the next
 * one, except that the last location is picked from the list. A restart then shows that the save
 * file kept it all.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "game/scenery/StadiumLocation.h"
#include "play/PreparedSave.h"

namespace {

constexpr int kChallenges = 3;
/// The last location is open from the start, and no sequence leads to it.
constexpr int kLastEarnedLocation = kStadiumLocation - 1;
constexpr int kLocations = kStadiumLocation + 1;

/// Gives each challenge that is still open one round. Returns the airs that were landed.
int PlayChallenges(Game& game, int location) {
    int airs = 0;
    for (int challenge = 0; challenge < kChallenges; ++challenge) {
        // The save is read again on each pass, since an earlier round may have completed this
        // challenge too.
        if (ReadSaveFile(game)->IsChallengeComplete(location, challenge)) continue;
        game.StartRound();
        EXPECT_EQ(game.Try("challenge " + std::to_string(challenge)), std::nullopt)
            << "challenge " << challenge;
        game.WaitForButton("share_button");
        // Read before the click that leads back to the menu.
        airs += game.Look().airs;
        game.Click("play_button");
        game.WaitForScreen("menu");
    }
    return airs;
}

void PickLastLocation(Game& game) {
    game.Click("location_button");
    game.ThrowListToTheEnd();
    game.TapAt(0, 50);
    game.Click("back_button");
}

void PrintTotals(const SaveState& save, int airs) {
    std::cout << save.GetStatData()->roundCount << " rounds, " << airs << " airs, "
              << save.GetTime(TIMER_PLAY) << " s on the ramp, " << save.GetTime(TIMER_TOTAL)
              << " s in all, $" << save.GetUserData()->gameCash << " earned\n";
}

TEST(Campaign, ANewPlayerCanCompleteEveryChallengeByTouchesAlone) {
    Game game({.width = 72, .height = 128});
    int airs = 0;
    for (int location = 0; location < kLocations; ++location) {
        SCOPED_TRACE("location " + std::to_string(location));
        if (location > kLastEarnedLocation) PickLastLocation(game);
        game.WaitForButton("play_button");
        // An assertion, as the rounds below would otherwise be played in the wrong location.
        ASSERT_EQ(game.Look().location, location);
        // The hero advances with the earned locations; the last location brings none, so the hero
        // before it stays.
        EXPECT_EQ(game.Look().hero, std::min(location, kLastEarnedLocation));

        airs += PlayChallenges(game, location);
        game.Click("ok_button");  // ends the unlock sequence
    }

    game.Restart();
    game.WaitForButton("play_button");
    const auto save = ReadSaveFile(game);
    for (int location = 0; location < kLocations; ++location) {
        EXPECT_TRUE(save->IsLocationUnlocked(location)) << location;
        for (int challenge = 0; challenge < kChallenges; ++challenge) {
            EXPECT_TRUE(save->IsChallengeComplete(location, challenge))
                << location << ", " << challenge;
        }
    }
    PrintTotals(*save, airs);
}

}  // namespace
