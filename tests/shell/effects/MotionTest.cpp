/*
 * Checks easing curves held as evenly spaced samples, and motions that use them to move, turn and
 * scale over time. A motion takes a start, an end, a curve, a duration and a delay for each
 * channel, and combines the channels into one transform.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/effects/Motion.h"

using namespace QLX;

namespace {

TEST(Parametric, InterpolatesItsSamplesAndExtendsTheLastSegment) {
    Parametric easing;
    EXPECT_EQ(easing.Interpolate(0.3f), 0.3f);

    easing.InitData({2, 4, 10});
    // The samples sit at 0, 0.5 and 1. At 0.75 the value is halfway from 4 to 10, and at 1.5 the
    // last slope of 12 carries on: 10 + 0.5 x 12 = 16.
    const std::pair<float, float> cases[] = {{0, 2},  {0.25f, 3}, {0.75f, 7},
                                             {1, 10}, {1.5f, 16}, {-1, -1}};
    for (const auto& [u, value] : cases) EXPECT_EQ(easing.Interpolate(u), value) << u;

    // One sample makes no segment, so the input comes back unchanged, as it does with none.
    for (const Array<float>& tooFew : {Array<float>(), Array<float>{7}}) {
        easing.InitData(tooFew);
        EXPECT_EQ(easing.Interpolate(0.3f), 0.3f);
    }
}

TEST(Parametric, SamplesAFunction) {
    Parametric easing;
    easing.InitFunc([](float x) { return x * x; }, 2, 1, 4, 1, 0.5f);
    // The function is sampled at 4t + 1 for t = 0, 0.5 and 1, and each result becomes 2y + 1: 1, 9
    // and 25 turn into 3, 19 and 51.
    EXPECT_TRUE(std::ranges::equal(easing.GetSamples(), Array<float>{3, 19, 51}));
}

TEST(Parametric, SimulatesUntilItRestsAtOne) {
    const Parametric approach = Parametric::Approach(8);
    const Parametric stiff = Parametric::Spring(32, 0, 20);
    const Parametric bouncy = Parametric::Spring(32, 0, 3);
    EXPECT_EQ(approach.GetSamples().GetCount(), 89);
    EXPECT_TRUE(std::ranges::is_sorted(stiff.GetSamples()));
    EXPECT_GT(std::ranges::max(bouncy.GetSamples()), 1.3f);
    for (const Parametric& easing : {approach, stiff, bouncy}) {
        EXPECT_EQ(easing.Interpolate(0), 0);
        // Exactly 1, even for the curve that overshoots, so that a motion lands on its end value.
        EXPECT_EQ(easing.Interpolate(1), 1);
    }
}

TEST(Motion, WaitsOutItsDelayAndHoldsItsEnd) {
    Motion motion;
    motion.SetPos({10, 0, 0}, {30, 0, 0}, Parametric(), 2, 1);
    motion.Start(1);
    // The delay given to Start adds to the channel's own, so movement begins after 2 seconds and
    // ends after 4.
    for (const float x : {10, 10, 20, 30, 30}) {
        motion.AddTime(1);
        EXPECT_FLOAT_EQ(motion.Interpolate().GetTranslation().x, x) << motion.GetTime();
    }
    motion.Reset();
    EXPECT_EQ(motion.Interpolate(), Transform());
}

TEST(Motion, JumpsToTheEndOfAChannelWithoutDuration) {
    Motion motion;
    motion.SetScale({0, 0, 1}, {1, 1, 1}, Parametric(), 0, 0);
    EXPECT_EQ(motion.Interpolate(), Transform());
    motion.Start(1);
    EXPECT_EQ(motion.Interpolate()(0, 0), 0);
}

TEST(Motion, ClampsTheShareOfAChannelsTime) {
    Motion motion;
    motion.SetPos({0, 0, 0}, {10, 0, 0}, Parametric(), -2, 0);
    // The share is time / -2, kept within 0 and 1: 1 gives -0.5 and so 0, -1 gives 0.5, and -4
    // gives 2 and so 1.
    for (const auto& [time, x] : {std::pair{1.0f, 0.0f}, {-1, 5}, {-4, 10}}) {
        motion.SetTime(time);
        EXPECT_FLOAT_EQ(motion.Interpolate().GetTranslation().x, x) << time;
    }
}

TEST(Motion, ScalesThenTurnsThenMoves) {
    Motion motion;
    motion.SetScale({}, {2, 1, 1}, Parametric(), 1, 0);
    motion.SetAngle({}, {0, 0, kHalfPi}, Parametric(), 1, 0);
    motion.SetPos({}, {100, 0, 0}, Parametric(), 1, 0);
    motion.SetTime(1);
    Vec3 point{1, 0, 0};
    motion.Interpolate().TransformPos(point);
    // The point is scaled to (2, 0), turned to (0, -2) and then moved to (100, -2). Moving before
    // turning would swing the 100 onto the other axis.
    EXPECT_NEAR(point.x, 100, 1e-4);
    EXPECT_NEAR(point.y, -2, 1e-4);
}

}  // namespace
