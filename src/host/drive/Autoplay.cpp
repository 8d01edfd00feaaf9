#include "host/drive/Autoplay.h"

#include "app/MenuScene.h"
#include "game/data/SaveState.h"
#include "host/drive/Driver.h"
#include "host/drive/TrickPilot.h"
#include "shell/scene/GameTime.h"

namespace {

/// No air, with the ride up to it, takes this many seconds.
constexpr double kLongestAir = 30;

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

void PlayFrame(Driver& driver, TrickPilot& pilot) {
    const GameUI& round = driver.GetScene().GetGameUI();
    const bool wantsTap = pilot.Watch(round.GetSkater());
    if (wantsTap || round.IsTutorialShown()) {
        const engine::Size view = driver.GetEngine().GetView().FrameSize();
        driver.Tap({view.width / 2.0f, view.height / 2.0f});
    }
    driver.StepFrame();
}

}  // namespace

std::optional<std::string> Autoplay(Driver& driver, int airs) {
    if (auto reason = WhyNotPlayable(driver)) return reason;
    TrickPilot pilot;
    for (int i = 0; i < airs; ++i) {
        const int before = AirsLanded(driver);
        for (double time = 0; AirsLanded(driver) == before; time += driver.GetFrameSeconds()) {
            if (auto reason = WhyNotPlayable(driver)) return reason;
            if (time > kLongestAir) return "the rider does not land";
            PlayFrame(driver, pilot);
        }
    }
    return std::nullopt;
}
