/*
 * Checks what happens on the menu after a location's last challenge: a sequence runs there, then
 * the game moves on to the next location and its hero, where there is one to move to. Some tests
 * finish the challenge in play, others start from a save that already holds it. ExpectSequence
 * runs the sequence, checks the result and restarts, and ExpectSequenceOnce adds that the
 * restarted game opens on the plain menu with the same choice.
 */
#include <gtest/gtest.h>

#include "game/scenery/StadiumLocation.h"
#include "play/PreparedSave.h"

namespace {

/// Enough perfect airs for the first location's first challenge.
constexpr int kAirs = 6;

Game::Setup OneChallengeToGo() {
    return PrepareSave([](SaveState& save) { FinishChallenges(save, 0, 1); });
}

/// The location's last challenge has been done, and no list has shown it yet.
Game::Setup JustCompleted(int location, int furthest) {
    return PrepareSave([=](SaveState& save) {
        // `furthest` may lie beyond `location`, so that the next one is already open.
        for (int i = 0; i <= furthest; ++i) save.UnlockLocation(i);
        FinishChallenges(save, location, 1);
        save.ChallengeComplete(location, 0);
        save.EditUserData([=](UserData& user) { user.locationIndex = location; });
    });
}

// The play button is not there during the sequence, so false means that it is running.
bool OpensOnTheMenuItself(Game& game) {
    game.WaitForScreen("menu");
    game.Frames(10);
    return game.Look().Find("play_button") != nullptr;
}

/// Runs the sequence that the menu opens on, and starts the game again.
void ExpectSequence(Game& game, int location, int hero) {
    EXPECT_FALSE(OpensOnTheMenuItself(game));
    game.Click("ok_button");
    game.WaitForButton("play_button");
    EXPECT_EQ(game.Look().location, location);
    EXPECT_EQ(game.Look().hero, hero);
    // Callers go on in a freshly started game, which has only the save to go by.
    game.Restart();
}

void ExpectSequenceOnce(Game& game, int location, int hero) {
    ExpectSequence(game, location, hero);
    EXPECT_TRUE(OpensOnTheMenuItself(game));
    EXPECT_EQ(game.Look().location, location);
    EXPECT_EQ(game.Look().hero, hero);
}

TEST(Unlock, TheLastChallengeBringsTheNextLocationAndItsHero) {
    Game game(OneChallengeToGo());
    game.PlayRound(kAirs);
    ExpectSequenceOnce(game, 1, 1);
    // A round without an air must not set the sequence off again.
    game.PlayRound(0);
    EXPECT_TRUE(OpensOnTheMenuItself(game));

    const Game::Requests requests = game.TakeRequests();
    EXPECT_EQ(requests.Events("RoundComplete").back().at("ZoneIndex"), "1");
    EXPECT_EQ(requests.Events("RoundComplete").back().at("HeroIndex"), "1");
    EXPECT_EQ(requests.Events("Challenges_0").size(), 1U);
}

TEST(Unlock, APauseAfterTheLastChallengeLosesNothing) {
    Game game(OneChallengeToGo());
    game.StartRound();
    game.Run("autoplay " + std::to_string(kAirs));
    game.Click("pause_button");
    game.Frames(60);
    game.Click("menu_button");
    ExpectSequenceOnce(game, 1, 1);
}

TEST(Unlock, AQuitDuringTheSequenceLosesNothing) {
    Game game(JustCompleted(3, 3));
    game.WaitForScreen("menu");
    game.Frames(90);
    // Makes sure that the restart comes before the move to location 4.
    ASSERT_EQ(game.Look().location, 3);
    game.Restart();
    ExpectSequenceOnce(game, 4, 4);
}

TEST(Unlock, WithNothingToUnlockTheHeroStays) {
    // In the first case location 3 is open already, so the game moves there but brings no new
    // hero.
    const struct {
        int completed;
        int furthest;
        int next;
    } cases[] = {{2, 5, 3},
                 // The stadium is open from the start, and leads nowhere.
                 {kStadiumLocation - 1, kStadiumLocation - 1, kStadiumLocation - 1},
                 {kStadiumLocation, 0, kStadiumLocation}};
    for (const auto& [completed, furthest, next] : cases) {
        SCOPED_TRACE(completed);
        Game game(JustCompleted(completed, furthest));
        ExpectSequenceOnce(game, next, 0);
    }
}

TEST(Unlock, MovesOnOnlyToLocationsThatAreOpen) {
    // Two locations done, in a record that has lost the list of open ones.
    Game game(PrepareSave([](SaveState& save) {
        FinishChallenges(save, 0);
        FinishChallenges(save, 1);
    }));
    // After the restart location 1 turns out to be done as well, so a second sequence leads on to
    // 2.
    ExpectSequence(game, 1, 1);
    ExpectSequenceOnce(game, 2, 2);
}

TEST(Unlock, TheSequenceTakesAllTouchesAndHoldsBackTheCrossPromotion) {
    Game game(JustCompleted(0, 0));
    game.Run("ads all");
    game.WaitForScreen("menu");
    for (const int y : {231, 347, 440}) game.TapAt(-58, y);
    game.WaitForButton("ok_button");
    EXPECT_EQ(game.Look().screen, "menu");

    const Game::Requests requests = game.TakeRequests();
    // No button has sounded, so none of the three taps got through.
    EXPECT_EQ(requests.Count(SoundEvent::Button), 0);
    EXPECT_EQ(requests.Count(SoundEvent::CheerLarge), 1);
    EXPECT_EQ(requests.Count(SoundEvent::CheerHuge), 1);
    EXPECT_TRUE(requests.Calls("ShowAd").empty());
}

}  // namespace
