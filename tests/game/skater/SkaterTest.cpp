#include "game/skater/RideFixture.h"
#include "game/skater/Skater2.h"

namespace {

TEST(VertData, IsOneUnbrokenSurfaceThatFacesTheRider) {
    VertData ramp;
    ramp.Build(400);
    ramp.Build(512);
    EXPECT_EQ(ramp.leftLip, (QLX::Vec3{-250, 150, 0}));
    EXPECT_EQ(ramp.rightLip, (QLX::Vec3{250, 150, 0}));
    EXPECT_EQ(ramp.bottomCenter, (QLX::Vec3{0, 336, 0}));

    ASSERT_EQ(ramp.edges.GetCount(), 68);
    QLX::Vec3 reached{250, 150 - 1024, 0};
    float length = 0;
    for (const QLX::Edge2& edge : ramp.edges) {
        EXPECT_EQ(edge.start, reached);
        EXPECT_GT(QLX::VecDot(edge.normal, QLX::Vec3{0, 150, 0} - edge.start), 0);
        reached = edge.end;
        length += edge.length;
    }
    EXPECT_NEAR(length, 2 * (1024 + 28) + 184 + QLX::kPi * 158, 0.1f);
}

TEST(MoveAnimation, LoopsSwingsOrHoldsItsCells) {
    const std::pair<Move, std::vector<int>> cases[] = {
        {Move::Riding, {0, 1, 0, 1}},
        {Move::Falling, {8, 9, 10, 10, 9, 8, 8, 9}},
        {Move::Crashed, {11, 12, 12, 12}},
    };
    for (const auto& [move, cells] : cases) {
        MoveAnimation animation;
        animation.Play(move);
        for (const int cell : cells) {
            EXPECT_EQ(animation.GetCell(), cell);
            animation.AdvanceFrames(1);
        }
    }
}

class SimpleRiders : public RideFixture {
protected:
    /// Starts him, and rides until he first leaves the ramp.
    static void DropIn(Skater& skater, bool (*holdsInput)(const Skater&) = nullptr) {
        skater.Initialize(nullptr);
        for (int step = 0; step < 1000 && skater.GetPhase() == Skater::Phase::Riding; ++step) {
            skater.SetInput(holdsInput && holdsInput(skater));
            skater.Simulate(kSimulationStep);
        }
    }
};

TEST_F(SimpleRiders, LandOnlyInThePoseTheyLeftIn) {
    for (const bool lands : {true, false}) {
        Skater skater;
        DropIn(skater);
        do {
            skater.Tap();
        } while ((skater.GetMove() == Move::Riding) != lands);
        for (int step = 0; step < 1000 && !skater.IsLanded(); ++step) {
            skater.Simulate(kSimulationStep);
        }
        EXPECT_TRUE(skater.IsLanded());
        EXPECT_EQ(skater.IsDead(), !lands);
    }
}

TEST_F(SimpleRiders, PumpingSpeedsUpOnTheWayDownAndSlowsOnTheWayUp) {
    const auto takeOffSpeed = [](bool (*holdsInput)(const Skater&)) {
        Skater2 skater;
        DropIn(skater, holdsInput);
        return -skater.GetVelocity().y;
    };
    const float plain = takeOffSpeed(nullptr);
    EXPECT_GT(takeOffSpeed([](const Skater& s) { return s.GetPos().x < 0; }), plain + 10);
    EXPECT_LT(takeOffSpeed([](const Skater& s) { return s.GetPos().x > 200; }), plain - 10);
}

}  // namespace
