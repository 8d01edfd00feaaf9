/*
 * Plays the loading screen alone on a stage and checks when its images arrive, how long the first
 * start takes, and that a second Initialize is done at once and draws nothing.
 */
#include "game/scenery/Skins.h"
#include "menus/LoadScreen.h"
#include "services/ads/jexAds.h"
#include "shell/scene/GameGlobals.h"
#include "support/BakedResources.h"
#include "support/FreshGameData.h"
#include "support/Stage.h"

using namespace QLX;

namespace {

class Loading : public Stage {
protected:
    Loading() {
        LoadStartupResources();
        VB::pUIVB = Vertices();
        // Outlives a test, so it is set back before Initialize; otherwise the next test in the
        // process would find the start already begun.
        LoadScreen::extraStage = LoadScreen::FirstStart::NotBegun;
        m_loadScreen.Initialize({});
        m_root.AddChild(&m_loadScreen);
    }
    ~Loading() override {
        VB::pUIVB = nullptr;
        jexAds::adMaps.RemoveAll();
    }

    FreshGameData m_data;
    LoadScreen m_loadScreen;
};

TEST_F(Loading, ShowsAFrameBeforeItLoadsAndLastsLongEnoughToBeSeen) {
    Play(1);
    EXPECT_FALSE(GetAnimResource("play_button").texture);
    Play(1);
    EXPECT_TRUE(GetAnimResource("play_button").texture);

    // The two frames above count too, and the bound ends the loop should the screen never be done.
    int steps = 2;
    for (; !m_loadScreen.IsDone() && steps < 400; ++steps) Play(1);
    EXPECT_NEAR(steps * kSimulationStep, 2.76, 0.02);
    EXPECT_TRUE(GetSkin()->loc.texture && GetSkin()->skater.texture);
}

TEST_F(Loading, IsDoneAtOnceAndUnseenTheSecondTime) {
    EXPECT_EQ(m_loadScreen.Initialize({}), 0);
    EXPECT_TRUE(m_loadScreen.IsDone());
    Play(1);
    EXPECT_EQ(m_canvas.Draws(), 0);
}

}  // namespace
