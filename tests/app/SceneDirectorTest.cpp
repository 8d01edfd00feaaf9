/*
 * Launches the game through a driver and checks how many fixed steps a frame is cut into, and that
 * the graphics device and the game layer go when the driver does.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/SceneDirector.h"
#include "framework/graphics/Graphics.h"
#include "game/data/SaveState.h"
#include "host/drive/Driver.h"
#include "shell/scene/GameTime.h"

namespace {

long StepsInFrame(double dt) {
    const SaveState& save = *SaveState::GetInstance();
    const double before = save.GetTime(TIMER_TOTAL);
    GetGameLayer()->SceneFrame(dt);
    return std::lround((save.GetTime(TIMER_TOTAL) - before) / kSimulationStep);
}

TEST(SceneDirector, CutsFramesIntoFixedStepsAndSkipsStalls) {
    std::string error;
    const auto driver = Driver::Create({.size = {72, 128}}, error);
    ASSERT_TRUE(driver && driver->Launch(error)) << error;

    // The counts fit a step of 0.0125 s. The first 0.01 is too short, the second makes 0.02 and
    // leaves 0.0075, and 0.2575 then holds 20 steps. A frame of 0.26 counts as a stall and gives
    // none.
    EXPECT_EQ(StepsInFrame(0.01), 0);
    EXPECT_EQ(StepsInFrame(0.01), 1);
    EXPECT_EQ(StepsInFrame(0.25), 20);
    EXPECT_EQ(StepsInFrame(0.26), 0);

    SetNextScene(SCENE_MENU);
    EXPECT_EQ(StepsInFrame(0.1), 0) << "the frame of a switch has no time of its own";
    EXPECT_EQ(StepsInFrame(0.0125), 1);
}

TEST(GameApplication, TakesTheDeviceAndTheDirectorWithIt) {
    {
        std::string error;
        const auto driver = Driver::Create({.size = {72, 128}}, error);
        ASSERT_TRUE(driver && driver->Launch(error)) << error;
        EXPECT_TRUE(QLX::Graphics::Exists());
        EXPECT_NE(GetGameLayer(), nullptr);
    }
    EXPECT_FALSE(QLX::Graphics::Exists());
    EXPECT_EQ(GetGameLayer(), nullptr);
}

}  // namespace
