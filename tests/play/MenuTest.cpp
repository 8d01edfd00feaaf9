/*
 * Drives the menu through Game and checks cash, cards, buttons, sounds and analytics events. A
 * test prepares a save or starts as a new player, taps with Click, lets time pass with Frames,
 * then compares Look() for what is on the screen and TakeRequests() for what the game asked of its
 * host. TakeRequests also empties the list, so a bare call to it discards earlier requests before
 * the step under test. Restart shows what was kept in the save and begins a new session.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "play/PreparedSave.h"

namespace {

using Params = Game::Params;
using Events = std::vector<Params>;

// After these 360 frames a video that was accepted has ended and paid; tests that expect no pay
// wait as long before they look at the cash.
constexpr int kVideoFrames = 6 * 60;

// Says yes to the offer and no more: the caller goes on with back_button to abandon the video, or
// with ok_button and a wait of kVideoFrames.
void AcceptVideo(Game& game) {
    game.Click("play_video_button");
    game.Click("yes_button");
}

TEST(Menu, ATapInTheSameFrameAsPlayOpensNothing) {
    Game game;
    game.WaitForButton("play_button");
    // Both positions come from one look at the menu and the taps are sent with no Frames between
    // them, so the second falls where the skater button stood although play has been tapped.
    const Game::State menu = game.Look();
    for (const char* picture : {"play_button", "skater_button"}) {
        const Game::Button& button = *menu.Find(picture);
        game.Run("tap " + std::to_string(button.x) + " " + std::to_string(button.y));
    }
    game.WaitForScreen("round");
    game.PlayToSummary(1);
    game.Click("play_button");
    game.WaitForButton("skater_button");
}

TEST(Menu, AVideoPaysOnceAndOnlyWhenWatchedToItsEnd) {
    Game game(PrepareSave([](SaveState& save) {
        save.UnlockLocation(1);
        save.EditStatData([](StatData& stats) { stats.roundCount = 7; });
        save.EditUserData([](UserData& user) {
            user.cash = 800;
            user.gameCash = 2600;
            user.rewardCash = 500;
        });
    }));
    game.Click("play_video_button");
    game.Click("no_button");
    EXPECT_EQ(game.TakeRequests().Events("RewardVideoAttempt"), Events{});

    AcceptVideo(game);
    game.Frames(60);
    game.Click("back_button");
    // The full length of a video passes after the back button, so a late payment would show.
    game.Frames(kVideoFrames);
    EXPECT_EQ(game.Look().cash, 800);

    // Drops the abandoned video's requests, so that the music stops and starts counted below
    // belong to the second video alone.
    game.TakeRequests();
    AcceptVideo(game);
    game.Click("ok_button");
    game.Frames(kVideoFrames);
    EXPECT_EQ(game.Look().cash, 1050);
    const Game::Requests requests = game.TakeRequests();
    EXPECT_EQ(requests.Count(SoundEvent::StopMenuMusic), 1);
    EXPECT_EQ(requests.Count(SoundEvent::StartMenuMusic), 1);
    EXPECT_EQ(requests.Events("RewardVideoAttempt").at(0).at("AdReady"), "true");
    // The sums are those after payment, given as ranges: cash 800 + 250 = 1050 falls in 1000-2000,
    // and reward cash 500 + 250 = 750 in 750-1250. RoundCount and MaxLocation are sent exactly.
    EXPECT_EQ(requests.Events("RewardVideo"), (Events{{{"Cash", "1000-2000"},
                                                       {"GameCash", "2500-3000"},
                                                       {"RewardCash", "750-1250"},
                                                       {"SessionRoundCount", "0-5"},
                                                       {"RoundCount", "7"},
                                                       {"MaxLocation", "1"}}}));
    game.Restart();
    EXPECT_EQ(game.Look().cash, 1050);
}

TEST(Menu, AVideoPaysNoMoreThanTheRecordHolds) {
    Game game(PrepareSave([](SaveState& save) {
        save.EditUserData([](UserData& user) {
            // One below the limit, so that adding 250 would overflow; both sums and the count of
            // videos must stop at INT32_MAX.
            user.cash = user.rewardCash = INT32_MAX - 1;
            user.menuAdsShown = INT32_MAX;
        });
    }));
    AcceptVideo(game);
    game.Click("ok_button");
    game.Frames(kVideoFrames);

    // The user data is copied out because the record that ReadSaveFile returns is destroyed at the
    // end of this statement.
    const UserData user = *ReadSaveFile(game)->GetUserData();
    const std::pair<const char*, int32_t> counts[] = {
        {"cash", user.cash}, {"reward cash", user.rewardCash}, {"videos", user.menuAdsShown}};
    for (const auto& [name, value] : counts) EXPECT_EQ(value, INT32_MAX) << name;
    EXPECT_EQ(game.TakeRequests().Events("RewardVideo").at(0).at("Cash"), ">50000");
}

TEST(Menu, AVideoThatIsNotReadyIsExcusedAndFetched) {
    Game game;
    game.Run("ads none");
    game.WaitForScreen("menu");
    game.TakeRequests();
    AcceptVideo(game);
    game.Click("ok_button");
    game.Frames(kVideoFrames);
    EXPECT_EQ(game.Look().cash, 0);
    EXPECT_TRUE(game.Look().Find("play_button"));

    const Game::Requests requests = game.TakeRequests();
    EXPECT_EQ(requests.Calls("FetchAd").size(), 1U);
    EXPECT_TRUE(requests.Calls("ShowAd").empty());
    EXPECT_EQ(requests.Events("RewardVideoAttempt"), (Events{{{"Session", "1"},
                                                              {"RoundCount", "0"},
                                                              {"AdShownCount", "0"},
                                                              {"MaxLocation", "0"},
                                                              {"GameCash", "0-500"},
                                                              {"RewardCash", "<250"},
                                                              {"AdReady", "false"}}}));
}

TEST(Menu, TheCrossPromotionComesAtTheFirstOpeningAtWhichItIsReady) {
    Game game;
    game.WaitForScreen("menu");
    // The ads become ready only once the menu is open, and the card must not pop up over it; it
    // waits for the next opening, after a round.
    game.Run("ads all");
    game.Frames(60);
    EXPECT_TRUE(game.TakeRequests().Calls("ShowAd").empty());

    game.PlayRound(1);
    EXPECT_TRUE(game.Look().card);
    const Game::Requests requests = game.TakeRequests();
    Params expected{{"Session", "1"}, {"RoundCount", "1"}, {"AdShownCount", "0"}};
    EXPECT_EQ(requests.Events("ShowCrossPromo"), Events{expected});
    expected["AdType"] = "";
    EXPECT_EQ(requests.Events("ShowAd"), Events{expected});

    const int cash = game.Look().cash;
    game.Frames(kVideoFrames);
    EXPECT_EQ(game.Look().cash, cash);
    // The card has been shown in this session, so the next opening brings none.
    game.PlayRound(1);
    EXPECT_TRUE(game.TakeRequests().Calls("ShowAd").empty());
}

TEST(Menu, ACrossPromotionLoadedBehindTheTitleComesAtOnceInEachSession) {
    Game game(PrepareSave([](SaveState& save) {
        save.EditUserData([](UserData& user) { user.menuAdsShown = 150; });
    }));
    for (const char* session : {"1", "2"}) {
        // Given before the menu is reached, so that the card is ready at the first opening, and
        // given again after each restart.
        game.Run("ads all");
        game.WaitForScreen("menu");
        EXPECT_TRUE(game.Look().card);
        // AdShownCount is still 150 in session 2, so showing the card does not count as a menu
        // video.
        EXPECT_EQ(game.TakeRequests().Events("ShowCrossPromo"),
                  (Events{{{"Session", session}, {"RoundCount", "0"}, {"AdShownCount", "150"}}}));
        game.Restart();
    }
}

TEST(Menu, ARegularIsAskedForARatingAfterAChallenge) {
    Game game(PrepareSave([](SaveState& save) {
        save.EditUserData([](UserData& user) { user.sessionCount = 3; });
        save.EditStatData([](StatData& stats) { stats.roundCount = 4; });
    }));
    game.PlayRound(0);
    game.Frames(10);
    EXPECT_FALSE(game.Look().Find("later_button"));

    // These airs complete the location, and the question waits for the unlock sequence.
    game.PlayRound(6);
    game.Click("ok_button");
    game.Click("rateconfirm_button");
    const Game::Requests requests = game.TakeRequests();
    EXPECT_EQ(requests.Calls("OpenURL").size(), 1U);
    // The saved counts 3 and 4 have become session 4 with this start and round 6 after the two
    // rounds.
    EXPECT_EQ(requests.Events("Button_Rate_Popup"), (Events{{{"Session", "4"},
                                                             {"RoundCount", "6"},
                                                             {"AdShownCount", "0"},
                                                             {"RatePopupCount", "0"}}}));
}

TEST(Menu, TheSoundSwitchLasts) {
    Game game;
    // Off comes first; the second pass then starts from the off state that the restart has kept.
    for (const bool on : {false, true}) {
        game.WaitForScreen("menu");
        game.TakeRequests();
        game.Click("sound_button");
        EXPECT_EQ(
            game.TakeRequests().sounds,
            (std::vector{SoundEvent::Button, on ? SoundEvent::EffectsOn : SoundEvent::EffectsOff,
                         on ? SoundEvent::MusicOn : SoundEvent::MusicOff}));
        game.Restart();
        EXPECT_EQ(game.Look().sound, on);
    }
}

TEST(Menu, EachButtonSendsItsEvent) {
    Game game(PrepareSave([](SaveState& save) {
        save.UnlockLocation(1);
        save.EditStatData([](StatData& stats) { stats.roundCount = 7; });
        save.EditUserData([](UserData& user) {
            user.sessionCount = 4;
            user.menuAdsShown = 2;
        });
    }));
    const Params location{{"MaxLocation", "1"}};
    const Params tutorials{{"MaxLocation", "1"}, {"TutorialsCompleted", "3"}};
    const struct {
        const char* button;
        const char* event;
        Params params;
        bool opensLink;
    } cases[] = {
        {"location_button", "Button_SelectLocation", location, false},
        {"skater_button", "Button_SelectHero", location, false},
        {"tricklist_button", "Button_Tricks", tutorials, false},
        {"leaderboard_button", "Button_Leaderboards", location, false},
        {"moregames_button", "Button_MoreGames", tutorials, true},
        {"thumbsup_button", "Button_Like", location, true},
        {"rate_button", "Button_Rate_Main", {{"RatePopupCount", "0"}}, true},
    };
    // Each case is copied, since insert adds the three common figures to params. Session is 5
    // because the saved 4 goes up by one at the start.
    for (auto [button, event, params, opensLink] : cases) {
        SCOPED_TRACE(button);
        game.Click(button);
        const Game::Requests requests = game.TakeRequests();
        params.insert({{"Session", "5"}, {"RoundCount", "7"}, {"AdShownCount", "2"}});
        EXPECT_EQ(requests.Events(event), Events{params});
        EXPECT_EQ(requests.Calls("OpenURL").size(), opensLink ? 1U : 0U);
        // A link leaves the menu up; the other buttons open a screen that has to be left before
        // the next click.
        if (!opensLink) game.GoBack();
    }

    game.StartRound();
    const Game::Requests requests = game.TakeRequests();
    // SessionRoundCount is the exact 0 here, where RewardVideo sends the range 0-5, and RoundCount
    // is still 7 because this round has not ended.
    const Events start{
        {{"Session", "5"}, {"SessionRoundCount", "0"}, {"ZoneIndex", "0"}, {"RoundCount", "7"}}};
    EXPECT_EQ(requests.Events("RoundStart"), start);
    EXPECT_EQ(requests.Events("SessionRoundStart_0"), start);
}

}  // namespace
