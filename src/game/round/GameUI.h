#pragma once

#include "framework/core/Array.h"
#include "game/challenges/ChallengeTracker.h"
#include "game/data/Records.h"
#include "game/round/Audience.h"
#include "game/round/FeverShow.h"
#include "game/round/Hud.h"
#include "game/round/PauseUI.h"
#include "game/round/ReplayInset.h"
#include "game/round/RoundCamera.h"
#include "game/round/ScreenVeil.h"
#include "game/round/ShareView.h"
#include "game/round/SummaryUI.h"
#include "game/round/TrickCaption.h"
#include "game/round/Tutorial.h"
#include "game/scenery/MenuBackground.h"
#include "game/skater/Skater3.h"
#include "shell/ui/Button.h"

/// The screen on which a round is played, from the drop-in to the summary. One serves every round.
class GameUI : public UIElement, public ShareView {
public:
    /// Sets the scene for a new round and starts it.
    void Initialize(QLX::VertexBuffer* vb);
    void Start();
    /// Ends the play after a crash. The round is then saved and summed up.
    void BeginExit();
    void Finalize();

    /// Has the effect stepped and framed with the round, until the next `Initialize`.
    void AddEffect(Effect* effect) { m_effects.Push(effect); }

    bool IsOpen() const { return !IsDone(); }
    bool IsPlayable() const { return m_stage == Stage::Playing; }
    bool IsDone() const { return m_stage == Stage::Done; }
    /// The tutorial overlay is waiting for its press.
    bool IsTutorialShown() const { return m_tutorial.IsWaitingForPress(); }
    const Skater3& GetSkater() const { return m_skater; }

    bool ProcessMessage(const InputMessage& message) override;
    void Simulate(float dt) override;
    void Frame() override;
    void Render(QLX::Renderer& renderer) override;
    /// Draws the replay inset.
    void RenderCam(QLX::Renderer& renderer);

    void PrepareView(float seconds) override;
    void RenderView(QLX::Renderer& renderer) override;
    QLX::Vec3 GetSkaterPos() const override;

private:
    /// In their order. Those between the play and the summary last a frame each.
    enum class Stage {
        Starting,  ///< Waits for the tutorial overlay.
        DroppingIn,
        Playing,
        StoppingMusic,
        CountingRound,
        PausingOnce,
        PausingTwice,
        BankingRound,
        Banked,
        OpeningSummary,
        Summary,
        Done,
    };

    // GameUI.cpp
    void SetUpPauseButton();
    void OpenPauseMenu();
    bool IsTimeStopped() const;
    void ReactToLanding();
    void WatchForEgg();

    // GameUIStages.cpp
    void Enter(Stage stage);
    void AdvanceStage();
    void AdvanceStart();
    void WatchPauseMenu();
    void AdvanceExit();
    void BankRound();
    void Quit();

    // GameUIDrawing.cpp
    void RenderWorld(QLX::Renderer& renderer);
    void SelectRecord(float secondsBack);

    QLX::VertexBuffer* m_vb = nullptr;
    ScreenBounds m_screen;

    MenuBackground m_scenery;
    Skater3 m_skater;
    Audience m_audience;
    FeverShow m_fever;
    TrickCaption m_caption;
    QLX::Array<Effect*> m_effects;
    RoundCamera m_camera;

    ChallengeTracker m_challenges;
    Hud m_hud;
    ScreenVeil m_veil;
    ReplayInset m_inset;
    Button m_pauseButton;
    Tutorial m_tutorial;
    PauseUI m_pauseMenu;
    SummaryUI m_summary;

    Stage m_stage = Stage::Done;
    float m_stageClock = 0;
    float m_roundTime = 0;
    int m_landingsCheered = 0;
    StatData m_statsAtStart;
    int m_replayIndex = 0;    ///< The record of `g_skaterFrames` that a replay shows.
    float m_replayClock = 0;  ///< What `PrepareView` was last asked for.
};
