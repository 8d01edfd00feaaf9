/*
 * Moves the round through its stages, from the wait at the start to the saved result and the
 * summary. AdvanceStage runs once a frame and takes at most one step; since Enter zeroes the stage
 * clock, the next timed step has to wait until Simulate has moved time on. Play ends either by a
 * crash, which goes through the exit stages in order, or by Quit, which skips them and puts back
 * the statistics copied at the start.
 */
#include <algorithm>

#include "framework/core/Math.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveState.h"
#include "game/round/GameUI.h"
#include "game/round/RoundLog.h"
#include "services/sound/Sound.h"
#include "shell/scene/GameTime.h"

using namespace QLX;

namespace {

/// From the summary's opening until the round dims behind it.
constexpr float kDimDelay = 1.35f;

Motion MakePauseButtonExit() {
    Motion motion;
    motion.SetScale({1, 1, 1}, {}, Parametric::Approach(4), 1, 0);
    return motion;
}

void CountRound() {
    SaveState::GetInstance()->EditUserData([](UserData& user) {
        AddSaturated(user.sessionRoundCount, 1);
        AddSaturated(user.roundsSinceMenuAd, 1);
    });
    SaveGameData();
}

}  // namespace

void GameUI::Enter(Stage stage) {
    m_stage = stage;
    m_stageClock = 0;
}

void GameUI::AdvanceStage() {
    if (m_stage < Stage::Playing && !GetInputFocus()) AdvanceStart();

    if (IsPlayable()) {
        WatchPauseMenu();
        return;
    }
    // A pause left on would hold the stage clock at 0, and the exit would never get past its
    // current stage.
    PauseGame(false);

    if (m_stage == Stage::Summary) {
        // Negative until the delay has passed: 2 seconds into the summary this is 0.65.
        m_veil.Dim(m_stageClock - kDimDelay);
        if (!m_summary.IsOpen()) Finalize();
    } else if (m_stageClock > 0) {
        AdvanceExit();
    }
}

void GameUI::AdvanceStart() {
    if (m_stage == Stage::Starting) {
        SaveState& save = *SaveState::GetInstance();
        save.SetRoundData({});
        // Quit restores this copy, so it has to be taken before play can change the statistics.
        m_statsAtStart = *save.GetStatData();
        AddChild(&m_pauseButton);
        Enter(Stage::DroppingIn);
    } else if (m_stageClock > 0) {
        Enter(Stage::Playing);
        Sound::PostEvent(SoundEvent::StopMenuMusic);
        Sound::PostEvent(SoundEvent::StartRoundMusic);
    }
}

void GameUI::WatchPauseMenu() {
    // Before the menu can open again, which would forget its result.
    if (m_pauseMenu.GetResult() == ButtonType::Menu) {
        Quit();
    } else if (IsGamePaused() && !m_pauseMenu.IsOpen()) {
        // Covers a pause that did not come from the menu: the player gets the menu to resume from.
        OpenPauseMenu();
    }
}

void GameUI::Quit() {
    LogRoundQuit();
    SaveState& save = *SaveState::GetInstance();
    save.SetRoundData({});
    // Only the statistics go back to their values at the start; user data is left as it is.
    save.SetStatData(m_statsAtStart);
    Sound::PostEvent(SoundEvent::StopRoundMusic);
    Finalize();
}

void GameUI::BeginExit() {
    Enter(Stage::StoppingMusic);
    m_inset.Start();
    m_challenges.BreakChains();
    m_audience.Groan();
    LogDeath();
}

void GameUI::AdvanceExit() {
    switch (m_stage) {
        case Stage::StoppingMusic:
            m_pauseButton.SetMotion(MakePauseButtonExit());
            Sound::PostEvent(SoundEvent::StopRoundMusic);
            break;
        case Stage::CountingRound:
            // The stage stays as it is while something holds the focus, so the work is done once,
            // when the focus is free.
            if (GetInputFocus()) return;
            CountRound();
            break;
        case Stage::BankingRound:
            if (GetInputFocus()) return;
            BankRound();
            break;
        case Stage::OpeningSummary: m_summary.Open(this); break;
        case Stage::PausingOnce:
        case Stage::PausingTwice:
        case Stage::Banked: break;
        // Done ends up here on later frames, as do the starting stages while something holds the
        // focus.
        default: return;
    }
    // Depends on the exit stages standing in Stage in the order they run, with Summary right after
    // OpeningSummary.
    Enter(static_cast<Stage>(static_cast<int>(m_stage) + 1));
}

void GameUI::BankRound() {
    SaveState& save = *SaveState::GetInstance();
    save.EditRoundData([this](RoundData& round) { round.time = m_roundTime; });
    // The cash is read into the capture before the edit begins.
    save.EditUserData([cash = save.GetRoundData()->cash](UserData& user) {
        AddSaturated(user.cash, cash);
        AddSaturated(user.gameCash, cash);
    });
    save.EditStatData([this](StatData& stats) {
        const auto count = [this](TrickKind kind) { return m_skater.GetTrick(kind).count; };
        AddSaturated(stats.roundCount, 1);
        // The records keep the larger value: a best of 3 fevers stays 3 after a round with 2.
        stats.mostFevers = std::max(stats.mostFevers, m_fever.GetFeverCount());
        stats.mostFakies = std::max(stats.mostFakies, count(TrickKind::Fakie));
        stats.mostGrinds = std::max(stats.mostGrinds, count(TrickKind::Grind));
        stats.mostPlants = std::max(stats.mostPlants, count(TrickKind::Plant));
        stats.mostQuicks = std::max(stats.mostQuicks, count(TrickKind::Quick));
    });
    SaveGameData();
}

void GameUI::Finalize() {
    Enter(Stage::Done);
    LogRoundExit();
}
