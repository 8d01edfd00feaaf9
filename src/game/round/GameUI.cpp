/*
 * Sets up the round's parts and drives them through play. Simulate moves clocks and parts on by a
 * step of time; Frame then advances the stage and reacts to what the steps did, such as a landing
 * or a certain score. Both work on the same stage and stage clock, so a step of zero holds the
 * round where it is. Input reaches the rider only during unpaused play and after the pause button
 * has had its turn.
 */
#include "game/round/GameUI.h"

#include "game/data/SaveState.h"
#include "game/effects/ScreenShake.h"
#include "shell/scene/Drawables.h"
#include "shell/scene/GameTime.h"

using namespace QLX;

namespace {

constexpr float kPauseButtonMargin = 8;

constexpr int kEggScore = 420;
constexpr float kEggTimeScale = 0.3f;

Motion MakePauseButtonEntrance() {
    constexpr float kDelay = 0.2f;
    Motion motion;
    motion.SetPos({0, 320, 0}, {}, Parametric::Approach(8), 0.25f, kDelay);
    motion.SetScale({0.5f, 0.5f, 1}, {1, 1, 1}, Parametric::Spring(200, 1, 10), 2, kDelay);
    return motion;
}

}  // namespace

void GameUI::Initialize(VertexBuffer* vb) {
    RemoveAllRenderObjects();
    RemoveChildren();
    SetInputFocus(nullptr);
    m_vb = vb;
    m_screen = GetScreenBounds();

    m_scenery.Initialize();
    m_inset.Initialize(vb, m_screen);
    m_veil.Initialize(vb, m_screen);
    m_summary.Initialize(vb, this);
    SetUpPauseButton();
    m_hud.Initialize(vb, m_screen);
    m_caption.Initialize(vb);
    m_tutorial.Initialize(vb);
    m_skater.Initialize(vb);
    m_pauseMenu.Initialize();
    m_audience.Initialize(vb);
    m_fever.Initialize(vb);

    // This must come before Start, whose call to Frame walks the list. Assigning it anew also
    // drops the effects that AddEffect had put in.
    m_effects = {&m_audience.GetFrontStand(), &m_audience.GetBackStand(), &m_fever.GetWord(),
                 &m_fever.GetLights(), &m_audience.GetBubbles()};
    Start();
}

void GameUI::SetUpPauseButton() {
    m_pauseButton.Initialize(m_vb, "pause_button");
    m_pauseButton.SetPos(
        {m_screen.min.x + kPauseButtonMargin, m_screen.max.y - kPauseButtonMargin, 0}, kBottomLeft);
    m_pauseButton.SetMotion(MakePauseButtonEntrance());
}

void GameUI::Start() {
    const SaveState& save = *SaveState::GetInstance();
    m_challenges.Start(m_vb, save.GetUserData()->locationIndex);
    m_camera.Start(m_screen);
    m_hud.Start();
    m_fever.Start();
    m_caption.Start();

    g_420stage = EggStage::Off;
    Enter(Stage::Starting);
    m_roundTime = 0;
    m_landingsCheered = 0;
    m_replayIndex = 0;
    m_replayClock = 0;

    // Both may still be attached from the last round. AdvanceStart adds the button again.
    RemoveChild(&m_summary);
    RemoveChild(&m_pauseButton);
    if (save.GetStatData()->IsNewPlayer()) m_tutorial.Open(this);
    PauseGame(false);
    // With no tutorial holding the input focus, this first frame already takes the round from
    // Starting to DroppingIn.
    Frame();
}

bool GameUI::ProcessMessage(const InputMessage& message) {
    // A press that began on the button must not also count as a tap for the rider.
    if (m_pauseButton.HasFocus()) return true;
    if (m_pauseButton.TakePress()) {
        OpenPauseMenu();
        return true;
    }
    if (IsPlayable() && !IsGamePaused() && message.type == MSG_PRESS) m_skater.Tap();
    return false;
}

void GameUI::OpenPauseMenu() {
    // A finger that is on the button now would never be seen to lift, and would block every tap.
    m_pauseButton.ResetInput();
    m_pauseMenu.Open(this);
}

bool GameUI::IsTimeStopped() const {
    return IsGamePaused() || m_tutorial.IsOpen() || m_pauseMenu.IsOpen();
}

void GameUI::Simulate(float dt) {
    // A step of 0.1 becomes 0.03, and the round and play times below slow down with it.
    if (g_420stage == EggStage::Running) dt *= kEggTimeScale;
    g_shakeTime += dt;
    m_scenery.Simulate(dt);
    // The scenery has had its step already, so it moves on behind a pause. Everything below gets a
    // step of 0, which also keeps the stage clock from advancing.
    if (IsTimeStopped()) dt = 0;

    m_stageClock += dt;
    m_inset.Simulate(dt);
    m_skater.Simulate(dt);
    m_hud.Simulate(dt);

    m_caption.CountTurns(m_skater);
    if (const auto trick = m_caption.Announce(m_skater)) m_challenges.Match(*trick);

    if (IsPlayable() && !GetInputFocus()) {
        SaveState::GetInstance()->AddTime(TIMER_PLAY, dt);
        m_roundTime += dt;
        // BeginExit leaves the Playing stage, so one crash ends the round once.
        if (m_skater.IsDead()) BeginExit();
    }

    m_fever.SimulateBonus(dt);
    m_caption.Simulate(dt);
    m_challenges.Simulate(dt);
    m_veil.StepEggTint();
    m_camera.Follow(m_skater, dt);
    for (Effect* effect : m_effects) effect->Simulate(dt);
}

void GameUI::Frame() {
    AdvanceStage();
    m_fever.Watch(m_skater);
    if (!m_tutorial.IsOpen()) m_audience.Gather();
    ReactToLanding();
    WatchForEgg();

    for (Effect* effect : m_effects) effect->Frame();
    m_skater.Frame();
    m_scenery.Frame();
}

void GameUI::ReactToLanding() {
    // The rider's own count: behind the tutorial overlay the record is still the last round's.
    if (m_skater.GetRampCount() <= m_landingsCheered) return;
    m_landingsCheered = m_skater.GetRampCount();
    const RoundData round = *SaveState::GetInstance()->GetRoundData();
    // The exchange leaves Failed behind, so that a rating is cheered for one landing and not
    // carried over to the next.
    m_audience.Cheer(std::exchange(g_trickRating, Rating::Failed), m_skater.GetTurns(), round);
}

void GameUI::WatchForEgg() {
    const int score = SaveState::GetInstance()->GetRoundData()->score;
    // The score has to equal the number when a frame looks: a jump from 419 to 421 starts nothing.
    // Off is restored only by Start, so this happens at most once a round.
    if (g_420stage == EggStage::Off && score == kEggScore) {
        g_420stage = EggStage::Running;
        m_veil.StartEggTint();
    }
    if (g_420stage == EggStage::Running && m_skater.IsDead()) g_420stage = EggStage::Over;
}
