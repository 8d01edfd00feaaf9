/*
 * Checks how a single particle lives and how a list of effects is run. A particle gets a duration,
 * a delay and keys on its tracks; Simulate turns the elapsed time into a share of its life and
 * reads the tracks there. The list hands out inactive members for reuse, so Start has to make a
 * particle active again.
 */
#include <vector>

#include "shell/effects/EffectList.h"
#include "shell/effects/Particle.h"
#include "support/AllocationCounter.h"
#include "support/Stage.h"

using namespace QLX;

namespace {

using Particles = Stage;

TEST(KeyTrack, HoldsBeforeInterpolatesBetweenAndExtendsAfterItsKeys) {
    KeyTrack<KeyFrame<float>> track;
    track.Add(0.25f, 1);
    EXPECT_EQ(track.Evaluate(9), 1);
    track.Add(0.5f, 3);
    track.Add(1, 4);
    // At 0.75 the value is halfway from 3 to 4. At 2 the last slope goes on: 4 + (2 - 1) * (4 - 3)
    // / (1 - 0.5) = 6.
    const std::pair<float, float> cases[] = {{0, 1}, {0.375f, 2}, {0.5f, 3}, {0.75f, 3.5f}, {2, 6}};
    for (const auto& [t, value] : cases) EXPECT_EQ(track.Evaluate(t), value) << t;

    track.Add(1, 0);
    EXPECT_EQ(track.Evaluate(1.5f), 0) << "two keys at one time are a jump";
}

TEST(Particle, WaitsThenFollowsItsKeysThenEnds) {
    Particle particle;
    particle.Start(2, 1);
    particle.AddFade(0, 1);
    particle.AddFade(1, 0);
    particle.AddScale(0, {0, 0});
    particle.AddScale(1, {10, 20});
    Parametric overshoot;
    // Halfway through, this yields 1.5, which lies beyond the last key, so the scale is extended
    // to 1.5 times {10, 20}.
    overshoot.InitData({0, 1.5f, 1});
    particle.SetScaleFunc(overshoot);

    particle.Simulate(0.5f);
    EXPECT_EQ(particle.GetState().fade, 0);
    // Two seconds have now passed, one of them in the delay, so half of the life is over.
    particle.Simulate(1.5f);
    EXPECT_EQ(particle.GetState().fade, 0.5f);
    EXPECT_EQ(particle.GetState().scale, (Vec2{15, 30}));
    EXPECT_TRUE(particle.IsActive());
    particle.Simulate(1);
    EXPECT_FALSE(particle.IsActive());
}

TEST(Particle, WithoutDurationShowsItsEndAndEnds) {
    for (const float dt : {0.0f, kSimulationStep}) {
        Particle particle;
        particle.Start(0, 0);
        particle.AddFrame(0, 0);
        particle.AddFrame(1, 7);
        particle.Simulate(dt);
        EXPECT_EQ(particle.GetState().frame, 7);
        EXPECT_FALSE(particle.IsActive());
    }
}

TEST(Particle, FliesUnderAccelerationAndDrag) {
    Particle particle;
    particle.Start(9, 0);
    particle.GetState().velocity = {100, 0, 0};
    particle.GetState().acceleration = {0, 40, 0};
    particle.GetState().drag = 1;
    // Drag works on the speed at the start of the step: the change is {-100, 40} per second, so x
    // moves 100 * 0.5 - 100 * 0.25 / 2 = 37.5.
    particle.Simulate(0.5f);
    EXPECT_EQ(particle.GetState().pos, (Vec3{37.5f, 5, 0}));
    EXPECT_EQ(particle.GetState().velocity, (Vec3{50, 20, 0}));
}

TEST(Particle, FollowsACurve) {
    Particle particle;
    particle.Start(1, 0);
    particle.SetPath({.weights = {1, 2, 1}, .points = {{0, 0, 0}, {0, 8, 0}, {8, 8, 0}}}, 0.25f);
    particle.Simulate(0.5f);
    EXPECT_EQ(particle.GetState().pos, (Vec3{2, 6, 0}));
    particle.Simulate(0.5f);
    EXPECT_EQ(particle.GetState().pos, (Vec3{8, 8, 0}));
}

TEST_F(Particles, AreDrawnTurnedAndTintedInsideTheirParent) {
    Particle particle;
    particle.Initialize(Vertices());
    particle.SetAnimation(m_canvas.MakePicture(100, 10, 0xFFFFFFFF));
    particle.SetShader(SHADER_TEXTURE_MOD_DIFFUSE);
    particle.Start(1, 0);
    particle.AddFade(0, 1);
    particle.SetOpacity(0.5f);
    particle.AddColor(0, 0xFF8000);
    particle.AddAngle(0, {0, 0, kHalfPi});
    particle.AddPos(0, {50, 0, 0});
    Transform parent;
    parent.Scale({2, 2, 1});
    parent.SetTranslation({0, 200, 0});
    particle.SetTransform(parent);

    Step(particle, 1);
    m_canvas.Draw(particle);
    // Turned and scaled, the 100 x 10 picture covers 20 x 200 around (100, 200). Unturned it would
    // miss this point and cover the next one.
    EXPECT_TRUE(ColorsMatch(ColorAt(100, 290), 0x7F4000));
    EXPECT_EQ(ColorAt(130, 200), 0u);
}

TEST_F(Particles, AllocateNothingEvenInTheirFirstLife) {
    EffectList<Particle> pool;
    pool.Push(64);
    for (Particle& particle : pool) particle.Initialize(nullptr);

    const AllocationCounter allocations;
    for (int step = 0; step < 100; ++step) {
        // Ends once no member is inactive. The keys of the former life are cleared each time, or
        // they would pile up and outgrow the room made for them.
        while (Particle* particle = pool.GetInactive()) {
            particle->Start(0.2f, 0);
            particle->ClearControls();
            particle->AddColor(0, 0xFFFFFF);
            for (const float t : {0.0f, 0.3f, 0.7f, 1.0f}) {
                particle->AddFade(t, 1);
                particle->AddScale(t, {1, 1});
            }
        }
        pool.Simulate(kSimulationStep);
        pool.Frame();
        pool.Render(m_canvas.GetRenderer());
    }
    EXPECT_EQ(allocations.Count(), 0);
}

struct Marker : Effect {
    void Render(Renderer& /*renderer*/) override { drawn->push_back(this); }
    void Simulate(float /*dt*/) override { SetActive(false); }
    void Frame() override {}
    std::vector<Marker*>* drawn = nullptr;
};

using EffectLists = Stage;

TEST_F(EffectLists, DrawActiveMembersByFallingKeyAndThenInOrder) {
    std::vector<Marker*> drawn;
    EffectList<Marker> pool;
    pool.Push(1);
    pool.Push(3);
    while (Marker* marker = pool.GetInactive()) {
        marker->drawn = &drawn;
        marker->SetActive(true);
    }
    pool[0].SetSortKey(2);
    pool[1].SetActive(false);
    pool.Render(m_canvas.GetRenderer());
    // This order fits keys that start as the index: member 3 comes first with 3, and members 0 and
    // 2 tie at 2, so their order in the list decides.
    EXPECT_EQ(drawn, (std::vector{&pool[3], &pool[0], &pool[2]}));

    drawn.clear();
    pool.Simulate(kSimulationStep);
    pool.Render(m_canvas.GetRenderer());
    EXPECT_TRUE(drawn.empty());
}

}  // namespace
