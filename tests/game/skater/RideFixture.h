#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/core/Random.h"
#include "game/skater/Skater3.h"
#include "game/skater/VertData.h"
#include "host/drive/TrickPilot.h"
#include "platform/audio/SoundEngine.h"
#include "shell/scene/GameTime.h"
#include "support/FreshGameData.h"

/// A rider on the ramp, past all tutorials, who is changed only by steps and taps.
class RideFixture : public testing::Test {
protected:
    using Condition = std::function<bool()>;
    using TapOutcome = Skater3::TapOutcome;

    RideFixture() {
        QLX::g_rng.SetKey(1);
        QLX::g_rngFast.SetKey(2);
        g_vg.Build(512);
        g_420stage = EggStage::Off;
        audio::SetEventObserver([this](audio::EventId id) { sounds.push_back(SoundEvent{id}); });
        record.SetStatData({.bestRampCount = 5, .roundCount = 5});
        record.SetUserData({.trickTutorialsCompleted = 3});
        StartRound();
    }
    ~RideFixture() override { audio::SetEventObserver({}); }

    void StartRound(QLX::VertexBuffer* vb = nullptr) {
        record.SetRoundData({});
        sounds.clear();
        pilot = {};
        rider.Initialize(vb);
    }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) rider.Simulate(kSimulationStep);
    }

    /// Steps without a tap. Returns the number of steps.
    int CoastUntil(const Condition& done) {
        return RunUntil(done, [this] { Step(); });
    }

    /// Lets the pilot play, with `stepsInFrame` steps between its looks.
    int PlayUntil(const Condition& done, int stepsInFrame = 1) {
        return RunUntil(done, [&] {
            if (pilot.Watch(rider)) rider.Tap();
            Step(stepsInFrame);
        });
    }

    void PlayAirs(int airs, int stepsInFrame = 1) {
        const int target = rider.GetRampCount() + airs;
        PlayUntil([&] { return rider.GetRampCount() == target; }, stepsInFrame);
    }

    void Perform(const TrickPilot::Trick& trick) {
        pilot.Want(trick);
        PlayUntil([this] { return pilot.IsDone(); });
    }

    void CoastToTakeOff() {
        CoastUntil([this] { return rider.GetPhase() == Skater::Phase::InAir; });
    }

    RoundData Round() const { return *record.GetRoundData(); }
    int Heard(SoundEvent event) const { return std::count(sounds.begin(), sounds.end(), event); }

    FreshGameData fresh{L"<Heroes><Hero sex='male'/><Hero/></Heroes>"};
    SaveState& record = *SaveState::GetInstance();
    std::vector<SoundEvent> sounds;
    Skater3 rider;
    TrickPilot pilot;

private:
    static int RunUntil(const Condition& done, const std::function<void()>& frame) {
        constexpr int kPatience = 20000;
        for (int frames = 0; frames < kPatience; ++frames) {
            if (done()) return frames;
            frame();
        }
        ADD_FAILURE() << "it never came to that";
        return kPatience;
    }
};
