/*
 * Plays whole rounds through the fixture and checks the score, the saved records, the menus, the
 * camera, the replay and the crowd. A pilot is given the tricks it should do and steers the rider,
 * while the test moves time on by airs or by coasting. Many tests call LoadGameData before they
 * compare, so they see what reached the save file and not just what is in memory. A few parts,
 * such as the replay inset and the bonus beat, are stepped alone, without a round.
 */
#include <climits>

#include "game/data/SaveFile.h"
#include "game/round/RoundFixture.h"
#include "game/scenery/StadiumLocation.h"
#include "shell/scene/Drawables.h"
#include "support/AllocationCounter.h"

using namespace QLX;

namespace {

using Round = RoundFixture;
using enum TrickKind;

TEST_F(Round, EveryChallengeOfEveryLocationCanBeDoneAndItsTextFits) {
    const GameData& data = *GameData::GetInstance();
    TextBox text;
    SetUpText(text, nullptr, "challenge_font", TEXT_LEFT, {});
    for (int location = 0; location < data.GetSkinCount(); ++location) {
        // The round takes its location from the user data, so this must be set before StartRound.
        m_save.EditUserData([&](UserData& user) { user.locationIndex = location; });
        for (int i = 0; i < data.GetChallengeCount(location); ++i) {
            const ChallengeData& challenge = *data.GetChallenge(location, i);
            SCOPED_TRACE(testing::Message() << challenge.description.GetString());
            text.SetText(challenge.description);
            EXPECT_LE(text.GetTextWidth(), ChallengeMenu::kWidth - 10);

            int mostTurns = 0;
            for (const TrickData& trick : challenge.tricks) {
                EXPECT_EQ(trick.spin > 0, trick.type == Spin) << "a spin's name shows its degrees";
                // A quick needs the time of two turns. A spin of 1080 gives 3 turns, so six airs
                // are played first to gain height; one of 360 needs none.
                mostTurns = std::max(mostTurns, trick.type == Quick ? 2 : trick.spin / 360);
            }
            StartRound();
            // Every third air gives time for one turn more.
            PlayAirs(3 * std::max(mostTurns - 1, 0));
            for (const TrickData& trick : challenge.tricks) {
                // A count of 0 still means that the trick is wanted once.
                for (int n = 0; n < std::max(trick.count, 1); ++n) m_pilot.WantForChallenge(trick);
            }
            // The limit on ramps ends the play when a challenge cannot be done, so that the check
            // below fails instead of the loop running on.
            PlayUntil([&] { return m_pilot.IsDone() || Rider().GetRampCount() > 15; });
            Coast(2);
            EXPECT_TRUE(m_save.IsChallengeComplete(location, i));
        }
    }
}

TEST_F(Round, PlayAllocatesNothingAndAFeverInTheStadiumTakesFewDraws) {
    const auto play = [this](int frame) {
        PlayFrame();
        if (frame % 4 == 0) Draw();
    };
    m_save.EditUserData([](UserData& user) { user.locationIndex = kStadiumLocation; });
    LoadSkin();
    // The GL driver allocates when it first meets a shader, so one air is played beforehand.
    StartRound();
    for (int frame = 0; Rider().GetRampCount() == 0; ++frame) play(frame);
    StartRound();
    // Ten grinds are a challenge here, and so is a fakie, a back 1080 and a grind.
    for (int i = 0; i < 7; ++i) m_pilot.Want({.kind = Grind});
    m_pilot.Want({.kind = Spin, .back = true, .turns = 3});
    // Three more grinds bring the seven above to the ten that the first challenge asks for.
    for (const TrickKind kind : {Grind, Quick, Grind, Plant, Grind}) m_pilot.Want({.kind = kind});

    // Counting begins once the pilot's wishes are queued, so only playing and drawing are
    // measured.
    const AllocationCounter allocations;
    int mostDraws = 0;
    // A crash ends the loop too, and then the checks on challenges and streak report it.
    for (int frame = 0; Rider().GetRampCount() < 12 && !Rider().IsDead(); ++frame) {
        play(frame);
        mostDraws = std::max(mostDraws, m_canvas.Draws());
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(Record().challengesCompleted, 2);
    EXPECT_GE(Rider().GetPerfectStreak(), 10);
    EXPECT_LE(mostDraws, 32);
}

TEST_F(Round, ACrashBanksTheCashAndTheBestsAndAWorseRoundLowersNone) {
    StartRound();
    for (const TrickKind kind : {Grind, Fakie, Plant, Grind, Quick}) m_pilot.Want({.kind = kind});
    PlayAirs(7);
    Crash();
    // A copy, because the next round overwrites the record.
    const RoundData first = Record();
    Click(ButtonType::PlayAgain);
    Coast();
    EXPECT_TRUE(m_round.IsDone());

    StartRound();
    PlayAirs(1);
    Crash();
    const RoundData second = Record();
    LoadGameData();

    const StatData stats = *m_save.GetStatData();
    EXPECT_GT(first.cash, 0);
    // Cash adds up over both rounds, while the bests below come from the first, longer round
    // alone.
    EXPECT_EQ(m_save.GetUserData()->cash, first.cash + second.cash);
    EXPECT_EQ(m_save.GetUserData()->gameCash, first.cash + second.cash);
    EXPECT_EQ(m_save.GetUserData()->sessionRoundCount, 2);
    EXPECT_NEAR(m_save.GetTime(TIMER_PLAY), first.time + second.time, 0.01);
    // The last score is the 3 points of the second round's single air; the best score and most
    // cash stay those of the first.
    EXPECT_EQ((std::array{stats.lastScore, stats.bestScore, stats.mostCash, stats.roundCount}),
              (std::array{3, first.score, first.cash, 7}));
    EXPECT_EQ((std::array{stats.bestRampCount, stats.bestPerfectStreak, stats.mostFevers}),
              (std::array{7, 7, 1}));
    // These match the tricks queued for the first round: two grinds and one each of the others.
    EXPECT_EQ((std::array{stats.mostGrinds, stats.mostFakies, stats.mostPlants, stats.mostQuicks}),
              (std::array{2, 1, 1, 1}));
}

TEST_F(Round, TheCountersOfARoundAndItsShareStopAtTheTopOfTheRecord) {
    m_save.EditUserData([](UserData& user) {
        // Three airs pay more than the 1 that is left below the top.
        user.cash = user.gameCash = INT_MAX - 1;
        // One more would overflow a signed int, so each counter has to stop here.
        user.sessionRoundCount = user.roundsSinceMenuAd = user.shareCount = INT_MAX;
    });
    m_save.EditStatData([](StatData& stats) { stats.roundCount = INT_MAX; });
    StartRound();
    PlayAirs(3);
    Crash();
    // Cash that rose by just 1 would end at INT_MAX without any limit and prove nothing.
    ASSERT_GT(Record().cash, 1);
    Coast(200);
    Click(ButtonType::Share);
    Coast(20);
    Draw();
    // Makes sure that the share took place; otherwise its counter would be at the top just because
    // nothing touched it.
    ASSERT_TRUE(m_fresh.folder.Has("share.gif"));
    LoadGameData();

    const UserData user = *m_save.GetUserData();
    const std::pair<const char*, int> counters[] = {
        {"cash", user.cash},
        {"cash earned", user.gameCash},
        {"rounds in the session", user.sessionRoundCount},
        {"rounds since the menu ad", user.roundsSinceMenuAd},
        {"shares", user.shareCount},
        {"rounds played", m_save.GetStatData()->roundCount}};
    for (const auto& [name, value] : counters) EXPECT_EQ(value, INT_MAX) << name;
}

TEST_F(Round, OnlyAScoreAboveTheBestIsANewBest) {
    m_save.EditStatData([](StatData& stats) { stats.bestScore = 30; });
    SummaryUI summary;
    summary.Initialize(VB::pGameVB, &m_round);
    // The order matters: 30 only equals the best, 31 beats it, and opening the summary stores 31,
    // so the same score is no new best the second time.
    for (const auto& [score, isNewBest] : {std::pair{30, false}, {31, true}, {31, false}}) {
        m_save.SetRoundData({.score = score});
        summary.Open(&m_round);
        EXPECT_EQ(summary.IsNewBest(), isNewBest) << score;
    }
    // The summary dies with this test while the fixture's round lives on, so the round must not
    // keep it as a child.
    m_round.RemoveChild(&summary);
}

TEST_F(Round, ThePauseMenuMarksTheChallengesThatItShowsCompletedAsRewarded) {
    StartRound();
    PlayAirs(4);
    ASSERT_TRUE(m_save.IsLocationComplete(0));
    // Completion alone must not set the reward flags, or the check after the pause would prove
    // nothing.
    ASSERT_FALSE(m_save.IsChallengeRewarded(0, 0));
    Click(ButtonType::Generic);
    Coast(10);
    EXPECT_TRUE(IsGamePaused());
    LoadGameData();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m_save.IsChallengeRewarded(0, i));
}

TEST_F(Round, AFingerLeftOnThePauseButtonDoesNotBlockTapsAfterAnInterruption) {
    StartRound();
    Coast(10);
    // A press without a release, so the button still holds the finger when the pause comes from
    // elsewhere.
    Send(MSG_PRESS, -350, 480);
    PauseGame(true);
    Coast();
    Click(ButtonType::Resume);
    PlayAirs(1);
    // One air pays 3 points, which the pilot can only earn if its taps get through again.
    EXPECT_EQ(Record().score, 3);
}

TEST_F(Round, AScoreOf420SlowsAndTintsTheRoundUntilTheNextRating) {
    StartRound();
    Coast(10);
    Draw();
    const uint32_t sky = ColorAt(300, -480);
    m_save.EditRoundData([](RoundData& round) { round.score = 420; });
    // Lets the round notice the new score first, so that the time measured next is slowed from its
    // start.
    Coast();
    const double before = m_save.GetTime(TIMER_PLAY);
    Coast(80);
    EXPECT_NEAR(m_save.GetTime(TIMER_PLAY) - before, 0.3, 0.001);
    Draw();
    EXPECT_LT(BlueOf(ColorAt(300, -480)), BlueOf(sky) * 3 / 4);

    PlayAirs(1);
    EXPECT_EQ(g_420stage, EggStage::Over);
}

TEST_F(Round, TheShownScoreCatchesUpAtFifteenASecondOrFaster) {
    Hud hud;
    const auto shownAfterASecond = [&](int score) {
        m_save.SetRoundData({.score = score});
        // Starts the shown score at zero again. Counting on from the 3 of the first case would
        // reach 16 in the second.
        hud.Start();
        // 81 steps are 1.0125 s, a little over a second, so rounding cannot leave the count just
        // short of 15.
        for (int i = 0; i < 81; ++i) hud.Simulate(kSimulationStep);
        return hud.GetShownScore();
    };
    // The stage is a global that an earlier test may have left in another state.
    g_420stage = EggStage::Off;
    EXPECT_EQ(shownAfterASecond(3), 3);
    EXPECT_EQ(shownAfterASecond(16), 15);
    EXPECT_EQ(shownAfterASecond(1000), 639);
}

TEST_F(Round, TheCameraPullsInAtTheLipAndBacksOffAtTheTopOfTheAir) {
    StartRound();
    RoundCamera camera;
    camera.Start(GetScreenBounds());
    const auto settle = [&] {
        // The rider stands still during these 80 steps, which gives the camera a second to come to
        // rest at its goal.
        for (int i = 0; i < 80; ++i) camera.Follow(Rider(), kSimulationStep);
    };
    Coast(5);
    settle();
    EXPECT_NEAR(camera.GetPos().x, -76.8, 2);
    EXPECT_NEAR(camera.GetPos().y, 102.4, 2);
    EXPECT_NEAR(camera.GetPos().z, -512, 2);

    // Heights grow downwards, so this waits until the rider is more than 245 above the lip.
    PlayUntil([&] { return !Rider().IsLanded() && Rider().GetPos().y < g_vg.LipY() - 245; });
    settle();
    EXPECT_NEAR(camera.GetPos().z, -640, 6);
}

TEST_F(Round, TheReplayPlaysInsideItsFrameFromASecondAndAHalfAfterTheCrash) {
    // Reads a column of pixels from the picture: x = 100 crosses the replay's frame, and x = 200
    // lies beside it.
    const auto snapshot = [&](int x) {
        Draw();
        std::vector<uint32_t> column;
        for (int y = -260; y < 0; y += kPixel) column.push_back(ColorAt(x, y));
        return column;
    };
    StartRound();
    PlayAirs(1);
    Crash();
    Coast(70);
    const auto before = snapshot(100);
    Coast(20);
    // At 90 after the crash the picture is still that of 70, so the replay has not begun.
    EXPECT_EQ(snapshot(100), before);

    Coast(66);
    const auto inside = snapshot(100);
    const auto outside = snapshot(200);
    EXPECT_NE(inside, before);
    // By now the replay has moved on within its frame, while the column beside it must not have
    // changed.
    Coast(80);
    EXPECT_NE(snapshot(100), inside);
    EXPECT_EQ(snapshot(200), outside);
}

TEST(ReplayInset, HoldsTheNewestRecordForTheFrameThatStartsTheLoopOver) {
    ReplayInset inset;
    inset.Start();
    inset.Simulate(5.6f);
    // CueMoment changes state: two calls with no time between them give 0, the newest record, and
    // then 3, the loop's start. A second later the value has counted down to 2.
    EXPECT_FLOAT_EQ(inset.CueMoment(), 0) << "4.1 s after the crash";
    EXPECT_FLOAT_EQ(inset.CueMoment(), 3) << "the loop's first frame";
    inset.Simulate(1);
    EXPECT_FLOAT_EQ(inset.CueMoment(), 2);
}

TEST(FeverShow, StartsTheBonusBeatOverOnceItHasLastedItsTime) {
    FeverShow show;
    // 74 steps of 0.0125 s make 0.925 s, just below the beat's length. The next makes 0.9375 s,
    // and the beat restarts at exactly 0 without carrying the rest over.
    for (int step = 0; step < 74; ++step) show.SimulateBonus(kSimulationStep);
    EXPECT_NEAR(show.GetBeatTime(), 0.925f, 1e-4f);
    show.SimulateBonus(kSimulationStep);
    EXPECT_EQ(show.GetBeatTime(), 0) << "75 steps reach the beat's 0.932 s";
}

TEST_F(Round, TheCrowdCopesWithOnePhraseOrNone) {
    // The bar separates phrases and blanks around them do not count, so the second string holds no
    // phrase at all.
    for (const auto& [phrases, speaks] : {std::pair{L" Wow ", true}, {L" | ", false}}) {
        for (const wchar_t* id : {L"Exclaim", L"Exclaim_Flip_2", L"Exclaim_Bummer"}) {
            GameStrings::GetInstance()->Set(id, phrases);
        }
        Audience audience;
        audience.Initialize(VB::pGameVB);
        // Comes before any people are added to the back stand, so it must cope with a crowd that
        // may have nobody to speak.
        audience.Groan();
        audience.GetBackStand().AddPeople(100);
        audience.Cheer(Rating::Perfect, 2, {.airsByTurns = {0, 0, 1}});
        audience.Groan();
        const auto isActive = [](const Speech& bubble) { return bubble.IsActive(); };
        EXPECT_EQ(std::ranges::count_if(audience.GetBubbles(), isActive), speaks ? 3 : 0);
    }
}

}  // namespace
