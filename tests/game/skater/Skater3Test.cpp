#include <set>

#include "game/effects/ScreenShake.h"
#include "game/skater/RideFixture.h"
#include "support/AllocationCounter.h"

namespace {

class Ride : public RideFixture {};

TEST_F(Ride, TwelvePerfectLandingsScore207WithFeverFromTheFifth) {
    const int points[] = {3, 4, 6, 8, 14, 17, 20, 22, 25, 28, 30, 30};
    for (int air = 0; air < 12; ++air) {
        PlayAirs(1);
        EXPECT_EQ(rider.TakeTrickPoints(TrickKind::Spin), points[air]) << air;
        EXPECT_EQ(rider.TakeTrickPoints(TrickKind::Spin), 0);
        EXPECT_EQ(rider.GetPerfectStreak() >= kFeverStreak, air >= 4);
    }
    CoastToTakeOff();

    const RoundData round = Round();
    EXPECT_EQ(round.score, 207);
    EXPECT_EQ(round.rampCount, 12);
    EXPECT_EQ(round.perfectCount, 12);
    EXPECT_EQ(round.bestPerfectStreak, 12);
    EXPECT_EQ(round.totalTurns, 30);
    EXPECT_EQ(round.mostTurnsInAir, 4);
    EXPECT_EQ(round.airsByTurns, (std::array{0, 3, 3, 3, 3, 0, 0, 0}));
    // A pile for every turn and for every perfect landing.
    EXPECT_EQ(round.cash, 10 * (30 + 12));
    EXPECT_EQ(Heard(SoundEvent::Cash), 30 + 12);
    EXPECT_EQ(Heard(SoundEvent::TouchDown), 12);
}

// The ramp magnifies a difference in the last bit to whole steps within a few airs, so this also
// fails when the arithmetic of a step or of `Collide` is merely regrouped.
TEST_F(Ride, KeepsItsRhythmToTheStep) {
    for (const int steps : {256, 254, 255, 287, 292, 296, 323, 309, 330, 336, 348, 355}) {
        const int landed = rider.GetRampCount();
        const int toTap = CoastUntil(
            [&] { return rider.IsInLastTurn() && rider.GetRatingNow() == Rating::Perfect; });
        rider.Tap();
        ASSERT_EQ(toTap + CoastUntil([&] { return rider.GetRampCount() > landed; }), steps)
            << landed;
    }
}

TEST_F(Ride, EachAirPeaksAtItsHeight) {
    for (const float apex : {250, 275, 300, 350, 375, 400, 500, 425, 525, 550, 600, 650, 650}) {
        PlayUntil([&] { return !rider.IsLanded() && rider.GetVelocity().y >= 0; });
        // The air starts up to one step's travel above the lip.
        EXPECT_NEAR(g_vg.LipY() - rider.GetPos().y, apex + 5, 5.5f);
        PlayAirs(1);
    }
}

TEST_F(Ride, LateAirsVaryTheirTurnsAndGetFasterUpToALimit) {
    std::set<int> turns;
    std::vector<int> steps;
    while (rider.GetRampCount() < 60 && !rider.IsDead()) {
        CoastToTakeOff();
        if (rider.GetRampCount() >= 12) turns.insert(rider.GetTargetTurns());
        steps.push_back(PlayUntil([&] { return rider.GetVelocity().y >= 0; }));
        PlayAirs(1, 2);
    }
    EXPECT_EQ(Round().perfectCount, 60);
    EXPECT_EQ(turns, (std::set{3, 4, 5}));
    EXPECT_NEAR(steps[14], steps[12], 2);
    EXPECT_LT(steps[15], steps[14] - 5);
    EXPECT_LT(steps[21], steps[19] - 3);
    EXPECT_NEAR(steps[59], steps[21], 2);
}

TEST_F(Ride, AScriptedPlayerSurvivesALowFrameRate) {
    PlayAirs(40, 3);
    EXPECT_FALSE(rider.IsDead());
}

TEST_F(Ride, TheWindowRunsFromTooSoonThroughTheRatingsToTooLate) {
    const auto judge = [&] { return std::pair(rider.JudgeTap(), rider.GetRatingNow()); };
    std::vector verdicts{judge()};
    CoastUntil([&] {
        if (judge() != verdicts.back()) verdicts.push_back(judge());
        return rider.IsDead();
    });

    const decltype(verdicts) expected{{TapOutcome::ArmsRampTricks, Rating::Failed},
                                      {TapOutcome::Plant, Rating::Perfect},
                                      {TapOutcome::TooSoon, Rating::Failed},
                                      {TapOutcome::Rated, Rating::Decent},
                                      {TapOutcome::Rated, Rating::Good},
                                      {TapOutcome::Rated, Rating::Perfect},
                                      {TapOutcome::TooLate, Rating::Failed},
                                      {TapOutcome::Ignored, Rating::Failed}};
    EXPECT_EQ(verdicts, expected);
}

TEST_F(Ride, ALesserLandingPaysLessAndEndsTheStreak) {
    for (const auto& [rating, points] : {std::pair(Rating::Good, 8), {Rating::Decent, 5}}) {
        StartRound();
        PlayAirs(5);
        const int before = Round().score;
        Perform({.rating = rating});

        EXPECT_EQ(g_trickRating, rating);
        EXPECT_EQ(Round().score - before, points);
        EXPECT_EQ(rider.GetPerfectStreak(), 0);
        EXPECT_EQ(Heard(SoundEvent::TapGood), 1);
        PlayAirs(2);
        EXPECT_EQ(rider.GetPerfectStreak(), 1);
        EXPECT_EQ(Round().bestPerfectStreak, 5);
    }
}

TEST_F(Ride, StandsStillWhileTheBurstPlays) {
    PlayUntil([&] { return rider.IsNailed(); });
    const QLX::Vec3 rated = rider.GetPos();
    EXPECT_NEAR(CoastUntil([&] { return rider.GetPos() != rated; }), 16, 1);
}

TEST_F(Ride, AMistimedTapThrowsHimOffHisBoard) {
    for (const TapOutcome mistake : {TapOutcome::TooSoon, TapOutcome::TooLate}) {
        StartRound();
        PlayAirs(1);
        CoastUntil([&] { return rider.JudgeTap() == mistake; });
        rider.Tap();
        EXPECT_TRUE(rider.IsFalling());
        EXPECT_TRUE(rider.GetBoard().IsLoose());
        EXPECT_EQ(g_trickRating, Rating::Failed);
        EXPECT_EQ(Heard(SoundEvent::CryMale), 1);

        // No later tap saves him.
        CoastUntil([&] {
            rider.Tap();
            return rider.IsDead();
        });
        EXPECT_EQ(Heard(SoundEvent::CryMale), 1);
        EXPECT_EQ(Heard(SoundEvent::Crash), 1);
        EXPECT_EQ(Round().rampCount, 1);
        EXPECT_EQ(Round().score, 3);
    }
}

TEST_F(Ride, WithoutATapHeCrashesLosesHisCashAndComesToRest) {
    record.EditUserData([](UserData& user) { user.heroIndex = 1; });
    g_shakeTime = 10;
    CoastUntil([&] { return rider.IsDead(); });
    EXPECT_EQ(Heard(SoundEvent::CryFemale), 1);
    EXPECT_EQ(g_shakeTime, 0);

    const int atCrash = g_skaterFrameIndex;
    Step(800);
    EXPECT_EQ(rider.GetVelocity(), QLX::Vec3{});
    EXPECT_EQ(rider.GetMove(), Move::Struck);
    EXPECT_EQ(Heard(SoundEvent::BoardStrike), 1);
    EXPECT_EQ(Round().cash, 0);
    EXPECT_LE((g_skaterFrameIndex - atCrash + kSkaterFrameCount) % kSkaterFrameCount, 120);
}

TEST_F(Ride, RecordsEveryStepForTheReplay) {
    PlayAirs(3);
    const QLX::Vec3 earlier = rider.GetPos();
    Step(30);
    EXPECT_EQ(g_skaterFrames[GetSkaterFrameIndex(0)].position, rider.GetPos());
    EXPECT_EQ(g_skaterFrames[GetSkaterFrameIndex(30)].position, earlier);
    EXPECT_EQ(GetSkaterFrameIndex(kSkaterFrameCount - 1), g_skaterFrameIndex);
}

TEST_F(Ride, TheNextRatingEndsTheEasterEgg) {
    g_420stage = EggStage::Running;
    CoastToTakeOff();
    EXPECT_EQ(g_420stage, EggStage::Running);
    PlayAirs(1);
    EXPECT_EQ(g_420stage, EggStage::Over);
}

TEST_F(Ride, AllocatesNothing) {
    audio::SetEventObserver({});
    for (const TrickKind kind : kTrickKinds) pilot.Want({.kind = kind});

    const AllocationCounter allocations;
    for (int step = 0; step < 4000; ++step) {
        if (pilot.Watch(rider)) rider.Tap();
        Step();
        rider.Frame();
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_TRUE(pilot.IsDone());
}

}  // namespace
