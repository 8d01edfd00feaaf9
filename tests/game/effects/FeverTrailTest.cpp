/*
 * Moves a rider about and checks where his fever trail is lit. Each step first tells the trail
 * where the rider is and then simulates it; the picture is drawn once at the end. Colours along
 * the rider's height are compared with a point far below the trail.
 */
#include "framework/core/Color.h"
#include "framework/core/Random.h"
#include "game/effects/FeverTrail.h"
#include "support/Stage.h"

namespace {

class FeverTrails : public Stage {
protected:
    FeverTrails() {
        QLX::g_rng.SetKey(1);
        QLX::g_rngFast.SetKey(2);
        AddPicture(L"streak_particle", 60, 60, QLX::kOpaqueWhite);
        m_trail.Initialize(Vertices());
    }

    /// Draws the trail after the rider has stayed where he is for that many steps.
    void Follow(const FeverTrail::Rider& rider, int steps) {
        for (int i = 0; i < steps; ++i) {
            m_trail.Follow(kSimulationStep, rider);
            m_trail.Simulate(kSimulationStep);
        }
        m_canvas.Draw([this](QLX::Renderer& renderer) { m_trail.Render(renderer); });
    }

    bool IsLit(float x) { return ColorAt(x, 0) != ColorAt(0, 400); }

    FeverTrail m_trail;
};

TEST_F(FeverTrails, JoinTheRidersPlacesButNotAcrossARestart) {
    const auto feverAt = [](float x) {
        return FeverTrail::Rider{.position = {x, 0, 0}, .feverTime = 1, .perfectStreak = 5};
    };
    Follow(feverAt(-240), 1);
    // The rider jumps from -240 to 0 in one step, so -160 and -80 are lit only because the trail
    // joins the two places.
    Follow(feverAt(0), 8);
    EXPECT_TRUE(IsLit(-160) && IsLit(-80) && IsLit(0));

    m_trail.Restart();
    Follow(feverAt(240), 8);
    EXPECT_FALSE(IsLit(80) || IsLit(160));
    EXPECT_TRUE(IsLit(240));
}

TEST_F(FeverTrails, DieOutWithoutAFeverOrOnceTheirMarkersAreUsedUp) {
    Follow({}, 10);
    EXPECT_FALSE(IsLit(0));

    // Green lights a trail without any fever time, but not for ever: it is still lit after 128
    // steps and dark after 178.
    Follow({.green = true}, 128);
    EXPECT_TRUE(IsLit(0));
    Follow({.green = true}, 50);
    EXPECT_FALSE(IsLit(0));
}

}  // namespace
