/*
 * Plays rounds through Game and checks their scores, sounds, analytics events, saved record and
 * shared GIF. Where the moment of a tap does not matter, autoplay makes the landings and
 * PlayToSummary carries the round to its end; where it does, a test runs to a sound and taps a
 * known number of frames later. TakeRequests empties the list, so RunUntilHeard uses up the events
 * that came before or with its sound, and a test that needs those has to take them first.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "game/scenery/StadiumLocation.h"
#include "play/PreparedSave.h"

namespace {

// The prepared record is past the tutorials, so no teaching overlay holds up the round.
Game::Setup Veteran() {
    return PrepareSave([](SaveState&) {});
}

// Comparing with a list of one checks the figures and also that the event came exactly once.
std::vector<Game::Params> Once(const Game::Params& params) {
    return {params};
}

// Steps one frame at a time and returns on the frame in which the sound is asked for, which makes
// it the zero point for TapAfter. Requests already waiting are discarded first, so that an old
// sound cannot end the run. After 999 frames without the sound it throws.
void RunUntilHeard(Game& game, SoundEvent sound) {
    game.TakeRequests();
    for (int frames = 1; frames < 1000; ++frames) {
        game.Frames(1);
        if (game.TakeRequests().Count(sound) > 0) return;
    }
    throw std::runtime_error("the sound never came");
}

void TapAfter(Game& game, int frames) {
    game.Frames(frames);
    game.Touch("tap", 0, -400);
}

/// From the summary as it opens.
void ShareAndPlayOn(Game& game) {
    game.Frames(120);
    game.Click("share_button");
    game.Frames(20);
    game.Click("play_button");
    game.WaitForScreen("menu");
}

// Needs a round under way with the pause button showing, which a teaching overlay hides.
void Quit(Game& game) {
    game.Click("pause_button");
    game.Click("menu_button");
    game.WaitForScreen("menu");
}

TEST(Round, ANewPlayerIsTaughtLandsAndCrashesAndFindsTheWinningsAfterARestart) {
    Game game;
    game.StartRound();
    game.Frames(120);
    EXPECT_FALSE(game.Look().Find("pause_button")) << "the overlay has the screen";
    EXPECT_EQ(game.TakeRequests().Count(SoundEvent::Spin), 0) << "and the rider waits";

    game.PlayToSummary(3);
    game.Frames(2);
    const Game::State summary = game.Look();
    // Three perfect landings in a row: 3 + 4 + 6.
    EXPECT_EQ(summary.score, 13);
    EXPECT_EQ(summary.cash, 60);
    const Game::Requests requests = game.TakeRequests();
    EXPECT_EQ(requests.Count(SoundEvent::CheerSmall), 3);
    EXPECT_EQ(requests.Count(SoundEvent::CrowdGroanMedium), 1);
    EXPECT_EQ(requests.scores, std::vector{13});
    // RoundCount is 0 because this round is not yet added when the events are sent; the lesson's
    // completion carries the same figures as the death.
    const auto death = Once(
        {{"Session", "1"}, {"SessionRoundCount", "0"}, {"RoundCount", "0"}, {"RampCount", "3"}});
    EXPECT_EQ(requests.Events("Death"), death);
    EXPECT_EQ(requests.Events("TutorialComplete_Basic"), death);

    game.Restart();
    game.StartRound();
    EXPECT_EQ(game.Look().cash, 60);
    EXPECT_EQ(game.Look().best, 13);
    EXPECT_TRUE(game.Look().Find("pause_button")) << "no overlay any more";
}

TEST(Round, TheLastRoundsLandingIsNotCheeredBehindTheOverlay) {
    Game game;
    game.PlayRound(1);
    game.TakeRequests();
    game.StartRound();
    game.Frames(30);
    EXPECT_EQ(game.TakeRequests().Count(SoundEvent::CheerSmall), 0);
    game.Run("autoplay 1");
    // Just the landing that autoplay made, with none left over from the round before.
    EXPECT_EQ(game.TakeRequests().Count(SoundEvent::CheerSmall), 1);
}

TEST(Round, TwelvePerfectLandingsScore207WithTheFeversBonusFromTheFifth) {
    Game game(Veteran());
    game.StartRound();
    std::vector<int> scores;
    for (int air = 0; air < 12; ++air) {
        game.Run("autoplay 1");
        scores.push_back(game.Look().score);
    }
    // The gains are 3, 4, 6 and 8, then 14 at the fifth, where the bonus starts, rising to 30 for
    // both the eleventh and the twelfth.
    EXPECT_EQ(scores, (std::vector{3, 7, 13, 21, 35, 52, 72, 94, 119, 147, 177, 207}));
    EXPECT_LE(game.Draws(), 32);
}

TEST(Round, TheMomentOfTheTapDecidesTheLanding) {
    struct Case {
        const char* what;
        // Counted from the Spin sound. A score of 0 in the next field stands for a crash.
        int framesFromTakeOff;
        int score;
    };
    constexpr Case kCases[] = {{"an invert", 2, 5}, {"too soon", 60, 0}, {"decent", 75, 1},
                               {"good", 82, 2},     {"perfect", 88, 3},  {"too late", 100, 0}};
    Game game(Veteran());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A round of its own for each case, so that no streak from the case before adds to the
        // score.
        game.StartRound();
        RunUntilHeard(game, SoundEvent::Spin);
        TapAfter(game, c.framesFromTakeOff);
        const bool lands = c.score > 0;
        RunUntilHeard(game, lands ? SoundEvent::TouchDown : SoundEvent::Crash);
        EXPECT_EQ(game.Look().score, c.score);
        // After a landing the round goes on and must be quit; after a crash the summary comes up,
        // and its play button leads on.
        if (lands) {
            Quit(game);
        } else {
            game.Click("play_button");
        }
    }
}

TEST(Round, TimedTapsMakeAGrindAFakieABackSpinAndAQuick) {
    Game game(Veteran());
    game.StartRound();
    RunUntilHeard(game, SoundEvent::Spin);
    // 88 frames is the perfect moment of the test above, worth 3; the second tap, 22 frames later,
    // adds 2 for the grind.
    TapAfter(game, 88);
    TapAfter(game, 22);
    RunUntilHeard(game, SoundEvent::TouchDown);
    EXPECT_EQ(game.Look().score, 3 + 2) << "grind";

    game.Run("autoplay 1");
    // The second perfect landing in a row has added 4, and this tap adds 2 for the fakie: 5 + 4 +
    // 2 = 11.
    TapAfter(game, 24);
    game.Frames(20);
    EXPECT_EQ(game.Look().score, 5 + 4 + 2) << "fakie";
    game.Run("autoplay 1");
    // The third landing adds 9, where a plain third one in the test of twelve adds 6, and makes it
    // 20.
    EXPECT_EQ(game.Look().score, 11 + 9) << "back spin";

    RunUntilHeard(game, SoundEvent::Spin);
    TapAfter(game, 56);
    RunUntilHeard(game, SoundEvent::TouchDown);
    // The quick may land as good or as perfect, so the check is a lower bound of 31.
    EXPECT_GE(game.Look().score, 20 + 11) << "a quick that is good or better";
}

TEST(Round, TheNextThreeRoundsEachTeachATrick) {
    Game game;
    game.PlayRound(2);
    // The lessons come in this order, one a round. Requests are taken before each round, so that
    // the one event found belongs to it.
    for (const std::string trick : {"Grind", "Invert", "Fakie"}) {
        game.TakeRequests();
        game.PlayRound(1);
        EXPECT_EQ(game.TakeRequests().Events("TutorialComplete_" + trick).size(), 1U) << trick;
    }
}

TEST(Round, APauseOrTheBackgroundInMidAirLosesNothing) {
    Game game(Veteran());
    game.StartRound();
    for (const bool background : {false, true}) {
        RunUntilHeard(game, SoundEvent::Spin);
        game.Frames(40);
        if (background) {
            game.Run("background");
            game.Run("foreground");
        } else {
            game.Click("pause_button");
        }
        game.Frames(200);
        // The same tap that lands the rider in the tests above; while paused it must do nothing.
        game.TapAt(0, -400);
        EXPECT_TRUE(game.Look().paused);
        game.Click("play_square_button");
        game.Run("autoplay 1");
    }
    game.Run("autoplay 1");
    // Two landings from the loop and this one give 3 + 4 + 6, so neither break has cost the
    // streak.
    EXPECT_EQ(game.Look().score, 13);
}

TEST(Round, QuittingDropsTheRoundButKeepsItsChallenges) {
    Game game(Veteran());
    game.StartRound();
    game.Run("autoplay 4");
    game.TakeRequests();
    Quit(game);

    const Game::Requests requests = game.TakeRequests();
    // RoundQuit tells the 4 ramps of the dropped round. RoundExit gives 0 here, while after a
    // finished round, as in the next test, it gives that round's ramps.
    EXPECT_EQ(requests.Events("RoundQuit"),
              Once({{"Session", "1"}, {"RoundCount", "0"}, {"RampCount", "4"}}));
    EXPECT_EQ(requests.Events("RoundExit"),
              Once({{"Session", "1"}, {"RoundCount", "0"}, {"RampCount", "0"}}));
    EXPECT_TRUE(requests.Events("RoundComplete").empty());
    EXPECT_EQ(requests.Count(SoundEvent::StopRoundMusic), 1);
    EXPECT_EQ(game.Look().best, 0);
    EXPECT_EQ(game.Look().cash, 0);

    game.Frames(300);
    EXPECT_TRUE(ReadSaveFile(game)->IsLocationUnlocked(1))
        << "four airs complete the first location";
}

TEST(Round, ItsEventsCarryTheRoundsAndThePlayersFigures) {
    Game game(PrepareSave([](SaveState& save) {
        save.EditStatData([](StatData& stats) { stats.roundCount = 20; });
        save.EditUserData([](UserData& user) {
            user.sessionCount = 3;
            user.locationIndex = kStadiumLocation;
        });
    }));
    game.StartRound();
    game.Run("autoplay 1");
    RunUntilHeard(game, SoundEvent::Spin);
    TapAfter(game, 86);  // Good, which ends the streak.
    // The tap's landing is still to come and is the first of these six. With the one before it
    // that makes 1 perfect, 1 good and 5 perfect: RampCount 7, PerfectCount 6 and PerfectChain 5.
    game.PlayToSummary(6);
    ShareAndPlayOn(game);

    const Game::Requests requests = game.TakeRequests();
    const std::string stadium = std::to_string(kStadiumLocation);
    EXPECT_TRUE(requests.Events("TutorialComplete_Basic").empty());
    EXPECT_EQ(requests.Events("RoundComplete"), Once({{"HeroIndex", "0"},
                                                      {"ZoneIndex", stadium},
                                                      {"Time", "20-30"},
                                                      {"Cash", "150-200"},
                                                      {"RampCount", "7"},
                                                      {"MostFlips", "12"},
                                                      {"PerfectCount", "6"},
                                                      {"PerfectChain", "5"}}));
    // By the time of the share the round is counted, so 20 has become 21 and the session's count
    // is 1. ShareCount leaves out the share being made.
    EXPECT_EQ(requests.Events("Share"), Once({{"Session", "4"},
                                              {"RoundCount", "21"},
                                              {"Score", "50-100"},
                                              {"RampCount", "5-10"},
                                              {"HeroIndex", "0"},
                                              {"ZoneIndex", stadium},
                                              {"ShareCount", "0"},
                                              {"SessionRoundCount", "1"}}));
    EXPECT_EQ(requests.Events("RoundExit"),
              Once({{"Session", "4"}, {"RoundCount", "21"}, {"RampCount", "7"}}));
}

TEST(Round, ARecordAtEitherEndOfTheIntRangePlaysAndSharesARound) {
    // The second value is what counting one more makes of the first: INT32_MAX stays where it is,
    // and INT32_MIN goes up by one.
    for (const auto& [word, counted] :
         {std::pair{INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN + 1}}) {
        SCOPED_TRACE(word);
        Game game(PrepareSave([word](SaveState& save) {
            // Every field gets the word, locationIndex included, so the round also has to cope
            // with an index far out of range.
            save.SetUserData(FillWords<UserData>(word));
            save.SetStatData(FillWords<StatData>(word));
        }));
        game.StartRound();
        game.PlayToSummary(3);
        ShareAndPlayOn(game);

        const Game::Requests requests = game.TakeRequests();
        ASSERT_EQ(requests.Calls("Share").size(), 1U);
        EXPECT_EQ(requests.Events("Share").at(0).at("ShareCount"), std::to_string(word));
        const auto save = ReadSaveFile(game);
        const UserData user = *save->GetUserData();
        const std::pair<const char*, int32_t> counts[] = {
            {"sessions", user.sessionCount},
            {"shares", user.shareCount},
            {"rounds since the menu ad", user.roundsSinceMenuAd},
            {"rounds played", save->GetStatData()->roundCount}};
        for (const auto& [name, value] : counts) EXPECT_EQ(value, counted) << name;
        if (word == INT32_MAX) {
            EXPECT_EQ(user.cash, INT32_MAX);
        } else {
            EXPECT_GT(user.cash, word) << "the round paid";
        }
        // Both sums started from the same word and received the same winnings.
        EXPECT_EQ(user.gameCash, user.cash);
        EXPECT_EQ(game.Look().cash, user.cash);
    }
}

TEST(Round, TheSharedGifShowsTheLastSecondsInSixtyFrames) {
    Game game(Veteran());
    game.StartRound();
    game.PlayToSummary(1);
    game.Frames(120);
    // Sharing twice from one summary must work, with the count in the event going from 0 to 1.
    for (const char* sharesSoFar : {"0", "1"}) {
        game.TakeRequests();
        game.Click("share_button");
        game.Frames(20);
        const Game::Requests requests = game.TakeRequests();
        EXPECT_EQ(requests.Events("Share").at(0).at("ShareCount"), sharesSoFar);
        const std::string json = requests.Calls("Share").at(0).at(0);
        // One perfect landing gives the 3 points, and the line break appears in its escaped JSON
        // form.
        EXPECT_NE(json.find("\"3 points in #VertiganHero\\nGrab it here http"), json.npos) << json;
        EXPECT_NE(json.find(game.Data().PathOf("share.gif")), json.npos) << json;
    }

    // unique_ptr does not call its deleter on a null pointer, so a file that fails to open simply
    // reaches the assertion below.
    const auto close = [](GifFileType* file) { DGifCloseFile(file, nullptr); };
    const std::unique_ptr<GifFileType, decltype(close)> gif(
        DGifOpenFileName(game.Data().PathOf("share.gif").c_str(), nullptr));
    // DGifSlurp reads the whole file and fills SavedImages, so it has to come before the pictures
    // are counted.
    ASSERT_TRUE(gif && DGifSlurp(gif.get()) == GIF_OK);
    ASSERT_EQ((std::array{gif->ImageCount, gif->SWidth, gif->SHeight}), (std::array{60, 256, 256}));
    std::set<std::vector<GifByteType>> pictures;
    for (const SavedImage& image : std::span(gif->SavedImages, gif->ImageCount)) {
        // One byte for each pixel. The set keeps equal pictures once, so its size is the number of
        // different frames, and up to five of the sixty may be repeats.
        pictures.emplace(image.RasterBits, image.RasterBits + 256 * 256);
    }
    EXPECT_GE(pictures.size(), 55U) << "the rider moves";
}

}  // namespace
