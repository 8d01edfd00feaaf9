#include "host/drive/Autoplay.h"

#include "app/MenuScene.h"
#include "game/data/GameData.h"
#include "game/data/SaveState.h"
#include "host/drive/Driver.h"
#include "host/drive/Sight.h"
#include "host/drive/TrickPilot.h"
#include "shell/scene/GameTime.h"

namespace {

/// No air, with the ride up to it, takes this many seconds.
constexpr double kLongestAir = 30;
/// A challenge that takes flawless play longer than this is unfair.
constexpr int kAirsForChallenge = 15;

int AirsLanded(const Driver& driver) {
    return driver.GetScene().GetGameUI().GetSkater().GetRampCount();
}

std::optional<std::string> WhyNotPlayable(const Driver& driver) {
    const MenuScene& scene = driver.GetScene();
    if (scene.GetStage() != MenuScene::Stage::Round) return "no round is running";
    if (scene.GetGameUI().GetSkater().IsDead()) return "the rider has crashed";
    if (IsGamePaused()) return "the round is paused";
    return std::nullopt;
}

/// Plays until the next landing. `plan` may give the pilot more to do before each frame.
std::optional<std::string> PlayAir(Driver& driver, TrickPilot& pilot, auto plan) {
    const int before = AirsLanded(driver);
    for (double time = 0; AirsLanded(driver) == before; time += driver.GetFrameSeconds()) {
        if (auto reason = WhyNotPlayable(driver)) return reason;
        if (time > kLongestAir) return "the rider does not land";
        plan();
        PlayFrame(driver, pilot);
    }
    return std::nullopt;
}

}  // namespace

void PlayFrame(Driver& driver, TrickPilot& pilot) {
    const GameUI& round = driver.GetScene().GetGameUI();
    const bool wantsTap = pilot.Watch(round.GetSkater());
    if (wantsTap || round.IsTutorialShown()) driver.Tap(WorldToView(0, 0));
    driver.StepFrame();
}

std::optional<std::string> Autoplay(Driver& driver, int airs) {
    if (auto reason = WhyNotPlayable(driver)) return reason;
    TrickPilot pilot;
    for (int i = 0; i < airs; ++i) {
        if (auto reason = PlayAir(driver, pilot, [] {})) return reason;
    }
    return std::nullopt;
}

std::optional<std::string> AttemptChallenge(Driver& driver, int index) {
    const SaveState& save = *SaveState::GetInstance();
    const int location = save.GetUserData()->locationIndex;
    const ChallengeData* challenge = GameData::GetInstance()->GetChallenge(location, index);
    if (!challenge) return "this location has no such challenge";

    TrickPilot pilot;
    // Over and over, which makes up a count, and mends a chain that had to wait for a higher air.
    const auto repeatTricks = [&] {
        if (!pilot.IsDone()) return;
        for (const TrickData& trick : challenge->tricks) pilot.WantForChallenge(trick);
    };
    for (int airs = 0; !save.IsChallengeComplete(location, index); ++airs) {
        if (airs == kAirsForChallenge) return "not done in " + std::to_string(airs) + " airs";
        if (auto reason = PlayAir(driver, pilot, repeatTricks)) return reason;
    }
    return std::nullopt;
}
