/*
 * Checks how a list is dragged, thrown and brought to rest. Press, Move and Release feed the
 * scroller points on the y axis, where a falling y raises the position. Simulate measures the
 * finger's speed during a drag and moves the list after the release, so the steps between the
 * moves decide how hard a throw is.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shell/scene/GameTime.h"
#include "shell/ui/Scroller.h"

namespace {

class Scrolling : public testing::Test {
protected:
    Scrolling() {
        m_scroller.SetAxis({0, 1, 0});
        m_scroller.SetHitArea({-100, -100, 200, 200});
        // Five items of 100 each, so the last one rests at 400.
        m_scroller.Initialize(5, 100);
    }

    void Press(float y) { m_scroller.Input(MSG_PRESS, {0, y, 0}); }
    void Move(float y) { m_scroller.Input(MSG_MOVE, {0, y, 0}); }
    void Release(float y) { m_scroller.Input(MSG_RELEASE, {0, y, 0}); }
    float Settle() {
        for (int i = 0; i < 400; ++i) m_scroller.Simulate(kSimulationStep);
        return m_scroller.GetPosition();
    }

    Scroller m_scroller;
};

TEST_F(Scrolling, StartsOnlyFromInsideTheAreaAndPastTheThreshold) {
    Press(100);
    Move(0);
    EXPECT_FALSE(m_scroller.HasFocus());

    Press(0);
    Move(-16);
    EXPECT_TRUE(m_scroller.HasFocus());
    EXPECT_FALSE(m_scroller.IsScrolling());
    Move(-16.1f);
    EXPECT_TRUE(m_scroller.IsScrolling());
}

TEST_F(Scrolling, ResistsBeyondAnEndAndSpringsBack) {
    Press(0);
    Move(20);
    // The first 16 units count in full and the rest a quarter: 16 + 4 / 4 = 17, and for the next
    // move 16 + 104 / 4 = 42.
    EXPECT_FLOAT_EQ(m_scroller.GetPosition(), -17);
    Move(120);
    EXPECT_FLOAT_EQ(m_scroller.GetPosition(), -42);
    Release(120);
    EXPECT_NEAR(Settle(), 0, 0.01);
}

TEST_F(Scrolling, ThrowsWithTheMeanOfTheLastFiveSpeeds) {
    Press(0);
    float y = 0;
    // The 90 is sixth from the end and drops out; the other five have a mean of 20.
    for (const float distance : {90, 10, 20, 30, 20, 20}) {
        Move(y -= distance);
        m_scroller.Simulate(kSimulationStep);
    }
    Release(y);
    EXPECT_FLOAT_EQ(m_scroller.GetVelocity(), 0.75f * 20 / kSimulationStep);
}

TEST_F(Scrolling, LimitsAHardThrowAndStopsItAtTheEnd) {
    Press(0);
    Move(-200);
    m_scroller.Simulate(kSimulationStep);
    Release(-200);
    EXPECT_EQ(m_scroller.GetVelocity(), 8000);
    EXPECT_NEAR(Settle(), 400, 0.01);
}

TEST_F(Scrolling, ThrowsAFlickBetweenTwoStepsByItsLastMovement) {
    Press(0);
    Release(-20);
    // No step has measured a speed, so the last movement counts as that of one step: 0.75 * 20 *
    // 80 = 1200 at 80 steps a second.
    EXPECT_EQ(m_scroller.GetVelocity(), 1200);
}

TEST_F(Scrolling, RestsOnAWholeItemOnlyWhenSnapping) {
    for (const bool snapping : {false, true}) {
        m_scroller.SetSnapping(snapping);
        m_scroller.JumpTo(180);
        Press(0);
        Release(0);
        EXPECT_NEAR(Settle(), snapping ? 200 : 180, 0.01);
    }
}

TEST_F(Scrolling, RoundsToTheNearestItemInFloat) {
    // Just under half an item, but the float sum rounds it up.
    m_scroller.SetSnapping(true);
    // Divided by 100 this becomes 0.5 - 2^-25 in float. Adding 0.5 lands midway between two floats
    // and rounds to 1, so item 1 is chosen.
    m_scroller.JumpTo(std::nextafter(50.0f, 0.0f));
    Press(0);
    Release(0);
    EXPECT_NEAR(Settle(), 100, 0.01);
}

TEST_F(Scrolling, BringsAListShorterThanItsAreaBackToTheTop) {
    // The limit is negative here, and the list must come to rest at 0 and not at that limit.
    m_scroller.SetMaxPosition(-150);
    Press(0);
    Release(-20);
    EXPECT_NEAR(Settle(), 0, 0.01);
}

}  // namespace
