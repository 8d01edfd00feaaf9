/*
 * Picks locations and heroes by touching the lists of a running game, and checks that the choice
 * reaches the next round and outlives a restart. Prepared saves set the open locations or the
 * cash, Look() shows the state after a tap, and the RoundComplete event tells what was really
 * played. The tests that buy a hero first measure its price in a separate game, so they depend on
 * no fixed price.
 */
#include <gtest/gtest.h>

#include "game/scenery/StadiumLocation.h"
#include "play/PreparedSave.h"

namespace {

constexpr int kLocationSpacing = 108;

/// Of the rows on the screen, while the list rests on a whole row.
void TapLocationRow(Game& game, int row) {
    // Row 0 lies at y = -270 and row 3 at -270 + 324 = 54.
    game.TapAt(0, -270 + kLocationSpacing * row);
    game.Frames(2);
}

/// Drags the list up by `distance`, and holds it still before letting go.
void Scroll(Game& game, int distance) {
    constexpr int kStep = 12;
    constexpr float kDragGain = 0.85f;
    int y = 240;
    game.Touch("press", 0, y);
    game.Touch("move", 0, y -= kStep);  // too short to count as a drag
    // By this gain a step of 12 scrolls 10.2. Four rows, or 432, take 43 steps, which scroll
    // 438.6.
    for (int moved = 0; moved * kDragGain < distance; moved += kStep) {
        game.Touch("move", 0, y -= kStep);
        game.Frames(1);
    }
    game.Touch("move", 4, y);
    game.Frames(10);
    game.Touch("release", 4, y);
    game.Frames(10);
}

/// A parameter of the round that is played next.
std::string PlayRoundFor(Game& game, const std::string& parameter) {
    // Drops the events of earlier rounds, or at(0) would return the first of those.
    game.TakeRequests();
    game.PlayRound(1);
    return game.TakeRequests().Events("RoundComplete").at(0).at(parameter);
}

Game::Setup WithCash(int cash) {
    return PrepareSave([cash](SaveState& save) {
        save.EditUserData([cash](UserData& user) { user.cash = cash; });
    });
}

void TapSecondHero(Game& game) {
    game.TapAt(140, -240);
    game.Frames(2);
}

int FindSecondHerosPrice() {
    constexpr int kPlenty = 100000;
    Game game(WithCash(kPlenty));
    game.Click("skater_button");
    TapSecondHero(game);
    // Comes out as 0 if the tap bought nothing.
    return kPlenty - game.Look().cash;
}

TEST(Selection, APickedLocationIsInTheNextRoundAndLasts) {
    Game game(PrepareSave([](SaveState& save) {
        for (int location = 1; location <= 6; ++location) save.UnlockLocation(location);
    }));
    game.Click("location_button");
    // Puts the fifth location in row 0, so row 2 holds index 6 and row 3 index 7.
    Scroll(game, 4 * kLocationSpacing);
    EXPECT_EQ(game.Look().location, 0) << "a drag picks nothing";

    TapLocationRow(game, 3);
    EXPECT_EQ(game.Look().location, 0) << "the eighth is locked";
    game.Click("ok_button");
    TapLocationRow(game, 2);
    EXPECT_EQ(game.Look().location, 6);

    game.GoBack();
    EXPECT_EQ(PlayRoundFor(game, "ZoneIndex"), "6");
    game.Restart();
    EXPECT_EQ(PlayRoundFor(game, "ZoneIndex"), "6");
}

TEST(Selection, TheLastLocationAndItsHeroAreANewPlayersToo) {
    Game game;
    game.Click("location_button");
    game.ThrowListToTheEnd();
    game.TapAt(0, 50);
    EXPECT_EQ(game.Look().location, kStadiumLocation);
    game.GoBack();

    game.Click("skater_button");
    game.ThrowListToTheEnd();
    game.TapAt(-140, -56);
    EXPECT_NE(game.Look().hero, 0);
    EXPECT_FALSE(game.Look().Find("yes_button"));
}

TEST(Selection, AHeroBoughtWithTheLastDollarIsInTheNextRoundAndLasts) {
    const int price = FindSecondHerosPrice();
    ASSERT_GT(price, 0);
    // Cash equal to the price has to be enough.
    Game game(WithCash(price));
    game.Click("skater_button");
    TapSecondHero(game);
    const std::string hero = std::to_string(game.Look().hero);
    EXPECT_NE(hero, "0");
    EXPECT_EQ(game.Look().cash, 0);
    EXPECT_EQ(game.TakeRequests().Count(SoundEvent::Cash), 1);

    game.GoBack();
    EXPECT_EQ(PlayRoundFor(game, "HeroIndex"), hero);
    game.Restart();
    EXPECT_EQ(PlayRoundFor(game, "HeroIndex"), hero);
}

TEST(Selection, ADollarShortOfAHeroAVideoIsOfferedAndMakesItUp) {
    const int price = FindSecondHerosPrice();
    Game game(WithCash(price - 1));
    game.Click("skater_button");
    TapSecondHero(game);
    // Turning the offer down must change neither the hero nor the cash.
    game.Click("no_button");
    EXPECT_EQ(game.Look().hero, 0);
    EXPECT_EQ(game.Look().cash, price - 1);

    TapSecondHero(game);
    game.Click("yes_button");
    game.Click("ok_button");
    TapSecondHero(game);
    EXPECT_NE(game.Look().hero, 0);
    // The video pays 250 whatever the price: price - 1 + 250 - price = 249.
    EXPECT_EQ(game.Look().cash, 249);
}

}  // namespace
