/*
 * Listens to the sound that comes out and judges it by its peaks. One test runs the desktop game
 * with a tape passed through its environment and waits for music or silence as the menu's switch
 * is flipped; a model game supplies the picture of the menu and the place of the switch. The other
 * plays a round in a model, then replays its sound events through the real mixer and measures the
 * loudest point.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "framework/io/PackKey.h"
#include "play/Desktop.h"
#include "play/Game.h"
#include "services/sound/Sound.h"
#include "support/Tape.h"

namespace {

/// Well above an effect's echo, and well below the peaks of a tune.
constexpr double kLoud = 0.05;

// Needs eight loud stretches in a row, so a single loud effect does not pass for a tune.
bool HasMusic(const Tape& tape) {
    constexpr int kStretches = 8;
    for (int i = 0; i < kStretches; ++i) {
        if (tape.Listen().peak < kLoud) return false;
    }
    return true;
}

bool IsSilent(const Tape& tape) {
    return tape.Listen(3).IsSilent();
}

bool Eventually(bool (*condition)(const Tape&), const Tape& tape) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition(tape)) return true;
    }
    return false;
}

double SecondsOf(const Tape& tape) {
    return 1.0 * tape.Mark() / kRate;
}

/// Posts the events to the real banks and mixer. A busy machine can only stretch their gaps.
Recording Replay(const Game::Requests& requests) {
    constexpr int kSamplesAFrame = kRate / 60;
    const RecordingDevice device;
    const auto key = QLX::DerivePackKey();
    Sound::InitializeSystem("sound/", "media.pack", key.GetData(), key.GetCount());
    Sound::LoadBank(SoundBank::Init);
    Sound::LoadBank(SoundBank::Main);

    for (size_t i = 0; i < requests.sounds.size(); ++i) {
        Sound::PostEvent(requests.sounds[i]);
        const bool last = i + 1 == requests.sounds.size();
        // Waits out the gap to the next event: events at frames 10, 10 and 40 give 0, 30 and 120.
        // The last 120 frames, two seconds, leave room for the sound to die away.
        const int frames = last ? 120 : requests.soundFrames[i + 1] - requests.soundFrames[i];
        if (frames == 0) continue;
        Sound::UpdateSystem(0);
        device.WaitFor(device.Mark() + frames * kSamplesAFrame);
    }
    Sound::FinalizeSystem();
    return device.ListenFrom(0, SecondsOf(device));
}

TEST(Sound, TheMenuHasMusicUntilItIsSwitchedOffAndStaysSilentAfterARestart) {
    const Game::Setup view;
    Game model(view);
    model.WaitForScreen("menu");
    model.Frames(180);
    const std::string menu = model.Shot();
    const Game::Button button = *model.Look().Find("sound_button");

    const Tape first;
    const Tape second;
    Desktop desktop;
    const auto flipSwitch = [&] {
        desktop.Click(1.0 * button.x / view.width, 1.0 * button.y / view.height);
    };

    desktop.Start(first.Environment());
    ASSERT_TRUE(desktop.WaitToLookLike(menu));
    ASSERT_TRUE(Eventually(HasMusic, first));
    flipSwitch();
    ASSERT_TRUE(Eventually(IsSilent, first));
    ASSERT_EQ(desktop.Terminate(), 0);

    desktop.Start(second.Environment());
    ASSERT_TRUE(desktop.WaitToLookLike(menu));
    // Starts at the beginning of the tape, so a burst of music before the menu fails too.
    EXPECT_TRUE(second.ListenFrom(0, SecondsOf(second) + 3).IsSilent());
    flipSwitch();
    EXPECT_TRUE(Eventually(HasMusic, second));
}

TEST(Sound, ABusyRoundDoesNotClip) {
    Game game;
    game.StartRound();
    game.PlayToSummary(22);
    const Game::Requests requests = game.TakeRequests();
    // Without these events the peak would say nothing about a busy round.
    ASSERT_GT(requests.Count(SoundEvent::CheerHuge), 0);
    ASSERT_EQ(requests.Count(SoundEvent::Crash), 1);

    const double peak = Replay(requests).peak;
    RecordProperty("peak", std::to_string(peak));
    // A silent replay would pass the upper bound alone.
    EXPECT_GT(peak, 0.4);
    EXPECT_LT(peak, 0.99);
}

}  // namespace
