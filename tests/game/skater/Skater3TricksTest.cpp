#include "game/skater/RideFixture.h"
#include "platform/kit/Analytics.h"

namespace {

using enum TrickKind;

class Tricks : public RideFixture {
protected:
    int Count(TrickKind kind) const { return rider.GetTrick(kind).count; }
};

TEST_F(Tricks, EachComesAboutByTimedTapsAndPaysItsPoints) {
    // After six airs, in a fever. A grind counts the air that it ends.
    const std::pair<TrickPilot::Trick, int> cases[] = {
        {{.kind = Spin, .turns = 2}, 13 + 7},
        {{.kind = Spin, .back = true}, 30},
        {{.kind = Quick}, 26},
        {{.kind = Quick, .rating = Rating::Good}, 19},
        {{.kind = Quick, .rating = Rating::Decent}, 13},
        {{.kind = Quick, .back = true}, 39},
        {{.kind = Plant}, 20},
        {{.kind = Plant, .back = true}, 20},
        {{.kind = Fakie}, 6},
        {{.kind = Grind}, 7},
    };
    for (const auto& [trick, points] : cases) {
        SCOPED_TRACE(points);
        StartRound();
        PlayAirs(6);
        rider.TakeTrickPoints(Spin);
        const int before = Count(trick.kind);
        int score = Round().score;

        Perform(trick);
        EXPECT_EQ(Count(trick.kind), before + 1);
        EXPECT_EQ(rider.GetTrick(trick.kind).points, points);
        EXPECT_EQ(rider.IsFakie(), trick.back || trick.kind == Fakie);
        for (const TrickKind kind : kTrickKinds) score += rider.TakeTrickPoints(kind);
        EXPECT_EQ(Round().score, score);

        PlayAirs(1);
        EXPECT_FALSE(rider.IsFakie());
    }
}

TEST_F(Tricks, FollowEachOtherWithNoLandingBetweenAtEveryPace) {
    const TrickPilot::Trick chain[] = {{Plant}, {Grind}, {Fakie},       {Quick, true}, {Grind},
                                       {Spin},  {Fakie}, {Plant, true}, {Plant},       {Quick}};
    PlayAirs(3);
    for (int pass = 0; pass < 5; ++pass) {
        const int ramps = rider.GetRampCount();
        for (const TrickPilot::Trick& trick : chain) pilot.Want(trick);
        PlayUntil([&] { return pilot.IsDone(); }, 2);
        PlayAirs(1);
        EXPECT_EQ(rider.GetRampCount(), ramps + 6);
        PlayAirs(1);
    }
    EXPECT_EQ(rider.GetPerfectStreak(), rider.GetRampCount());
}

TEST_F(Tricks, TappingAllTheTimeArmsThemTooEarly) {
    PlayAirs(9);
    Perform({.kind = Quick, .rating = Rating::Decent});
    CoastUntil([&] {
        if (rider.GetPhase() == Skater::Phase::InAir) return true;
        rider.Tap();
        return false;
    });
    EXPECT_EQ(rider.GetRampCount(), 10);
    EXPECT_EQ(Count(Grind) + Count(Fakie) + Count(Plant), 0);
}

TEST_F(Tricks, ASecondTapBreaksAPlantThatBeganInTheAir) {
    CoastToTakeOff();
    Step(5);
    rider.Tap();
    EXPECT_EQ(Count(Plant), 1);
    EXPECT_EQ(rider.GetPos().y, g_vg.LipY() - 64);

    rider.Tap();
    EXPECT_TRUE(rider.IsFalling());
}

struct EventLog : kit::AnalyticsPlugin {
    void LogEvent(const std::string& name, const kit::EventParams& params, bool) override {
        events.push_back(name + " " + params.at("Session"));
    }

    std::vector<std::string> events;
};

class Tutorials : public Tricks {};

TEST_F(Tutorials, ANewPlayerCannotMistimeTheFirstAir) {
    record.SetStatData({.bestRampCount = 1});
    StartRound();
    CoastUntil([&] {
        rider.Tap();
        return rider.IsNailed();
    });
    EXPECT_EQ(g_trickRating, Rating::Decent);
    EXPECT_EQ(Count(Fakie) + Count(Plant), 0);

    PlayAirs(2);
    EXPECT_EQ(rider.GetTutorial(), Skater3::Tutorial::Tap);
    PlayAirs(1);
    EXPECT_EQ(rider.GetTutorial(), Skater3::Tutorial::None);
}

TEST_F(Tutorials, TeachOneTrickInEachRoundAndWaitForItsTap) {
    EventLog log;
    kit::InstallAnalytics(&log);
    record.SetUserData({.sessionCount = 7});

    for (const TrickKind taught : {Grind, Plant, Fakie}) {
        StartRound();
        PlayUntil([&] { return rider.IsHeld(); });
        const QLX::Vec3 stop = rider.GetPos();
        Step(400);
        EXPECT_LT(QLX::VecLength(rider.GetPos() - stop), 1);

        rider.Tap();
        Step(14);
        EXPECT_EQ(Count(taught), 1);
        EXPECT_EQ(rider.GetTutorial(), Skater3::Tutorial::None);
    }
    EXPECT_EQ(record.GetUserData()->trickTutorialsCompleted, 3);
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"TutorialComplete_Grind 7", "TutorialComplete_Invert 7",
                                        "TutorialComplete_Fakie 7"}));
    StartRound();
    EXPECT_EQ(rider.GetTutorial(), Skater3::Tutorial::None);
}

TEST_F(Tutorials, AreNotChosenByACountBelowZero) {
    record.SetUserData({.trickTutorialsCompleted = -1});
    StartRound();
    EXPECT_EQ(rider.GetTutorial(), Skater3::Tutorial::None);
}

TEST_F(Tutorials, DoNotAskForTheTapThatWouldBreakAPlant) {
    record.SetUserData({});
    StartRound();
    CoastToTakeOff();
    rider.Tap();
    ASSERT_EQ(Count(Plant), 1);
    CoastUntil([&] { return rider.IsHeld() || rider.IsLanded(); });
    EXPECT_EQ(rider.GetRampCount(), 1);

    PlayAirs(1);
    EXPECT_EQ(Count(Grind), 1);
    EXPECT_EQ(record.GetUserData()->trickTutorialsCompleted, 1);
}

}  // namespace
