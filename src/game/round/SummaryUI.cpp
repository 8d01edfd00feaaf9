/*
 * Takes a finished round into the player's statistics, lays out the share and play buttons, and
 * leads a share up to its filming. A press on share only sets a state: the next `Simulate` puts up
 * the notice, and a later `Render` takes it down and calls `Share`. `m_timer` counts from the last
 * `Enter`, which is how the states and the notice are timed. `Initialize` has to run before
 * `Open`, which relies on its vertex buffer.
 */
#include "game/round/SummaryUI.h"

#include <algorithm>

#include "game/data/GameStrings.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveState.h"
#include "game/round/RoundLog.h"
#include "services/social/JexCloud.h"
#include "services/social/ScoreMonitor.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr float kLogoScale = 0.65f;
constexpr TRect<int> kScoreBounds{-128, 6, 256, 64};
constexpr float kScoreScale = 1.5f;

constexpr float kShadeOpacity = 0.65f;
constexpr TRect<int> kNoticeBounds{-128, -32, 256, 64};
constexpr Vec3 kNoticePos{0, -128, 0};
/// Long enough for the notice to be drawn before the game stops to make the GIF.
constexpr float kNoticeSeconds = 0.15f;
/// The flash heads for a little less than nothing, so that it gets there.
constexpr float kFlashAim = -0.01f;

constexpr Vec3 kShareButtonPos{0, 56, 0};
constexpr float kButtonGap = 64;
constexpr float kOpeningSeconds = 0.5f;
constexpr float kSettlingSeconds = 0.2f;

Motion MakeShareEntrance() {
    constexpr float kDelay = 1.5f;
    Motion motion;
    motion.SetAngle({0, 0, kPi / 10}, {}, Parametric::Spring(96, 1, 4), 3, kDelay);
    motion.SetScale({}, {1, 1, 1}, Parametric::Spring(160, 0, 10), 1.5f, kDelay);
    return motion;
}

Motion MakePlayEntrance() {
    // A quarter of a second after the share button, so that the two come in one after the other.
    constexpr float kDelay = 1.75f;
    Motion motion;
    motion.SetScale({}, {1, 1, 1}, Parametric::Approach(6), 1, kDelay);
    return motion;
}

void RaiseBests(StatData& stats, const RoundData& round) {
    // Overwritten even by a worse round, while the values below can only rise.
    stats.lastScore = round.score;
    stats.highestScore = std::max(stats.highestScore, round.score);
    stats.bestScore = std::max(stats.bestScore, round.score);
    stats.bestRampCount = std::max(stats.bestRampCount, round.rampCount);
    stats.mostTurns = std::max(stats.mostTurns, round.totalTurns);
    stats.mostTurnsInAir = std::max(stats.mostTurnsInAir, round.mostTurnsInAir);
    stats.mostPerfects = std::max(stats.mostPerfects, round.perfectCount);
    stats.bestPerfectStreak = std::max(stats.bestPerfectStreak, round.bestPerfectStreak);
    stats.mostCash = std::max(stats.mostCash, round.cash);
}

}  // namespace

void SummaryUI::Initialize(VertexBuffer* vb, ShareView* view) {
    m_vb = vb;
    m_view = view;
    m_screen = GetScreenBounds();

    SetUpSprite(m_logo, vb, "logo", kTopCenter);
    m_logo.SetSize(m_logo.GetSize() * kLogoScale);
    SetUpText(m_score, vb, "white_text_74", TEXT_TOP | TEXT_HCENTER, kScoreBounds);
    m_score.SetScale(kScoreScale);

    SetUpFlatSprite(m_flash, vb, kOpaqueWhite, m_screen.Size());
    m_flash.SetOpacity(0);
    SetUpFlatSprite(m_shade, vb, kOpaqueBlack, m_screen.Size());
    m_shade.SetOpacity(kShadeOpacity);
    SetUpText(m_notice, vb, "white_text_74", TEXT_HCENTER | TEXT_VCENTER, kNoticeBounds,
              GetGameString(L"CreatingGif").GetString());
    m_notice.SetPos(kNoticePos);

    m_open = false;
    m_newBest = false;
    InitSummaryBox();
}

void SummaryUI::Open(UIElement* parent) {
    // Taken out first, so that opening a summary that is still attached does not add it twice.
    parent->RemoveChild(this);
    parent->AddChild(this);
    RecordRound();
    m_open = true;
    LogRoundComplete();
    Start();
}

void SummaryUI::RecordRound() {
    SaveState& save = *SaveState::GetInstance();
    const RoundData round = *save.GetRoundData();
    // Has to be compared before `RaiseBests` lifts `bestScore` to this very score, after which it
    // could not be greater. Equalling the best is not a new best.
    m_newBest = round.score > save.GetStatData()->bestScore;
    if (m_newBest) g_scoreMonitor.SetScore(round.score);

    save.EditStatData([&](StatData& stats) { RaiseBests(stats, round); });
    SaveGameData();
    if (m_newBest) SaveCloudData();
}

void SummaryUI::Start() {
    // The summary is opened again after each round, so what the last layout attached has to go
    // first.
    RemoveChildren();
    RemoveAllRenderObjects();

    m_shareButton.Initialize(m_vb, "share_button", ButtonType::Share);
    m_shareButton.SetPos(kShareButtonPos, kCenter);
    m_shareButton.SetMotion(MakeShareEntrance());

    m_playButton.Initialize(m_vb, "play_button", ButtonType::PlayAgain);
    // From centre to centre: the gap and half the height of each button. Heights of 100 and 60
    // would give 64 + 80 = 144.
    const float drop = kButtonGap + (m_shareButton.GetSize().y + m_playButton.GetSize().y) / 2;
    m_playButton.SetPos(kShareButtonPos + kAxisY * drop, kCenter);
    m_playButton.SetMotion(MakePlayEntrance());

    AddChild(&m_shareButton);
    AddChild(&m_playButton);
    Enter(State::Opening);
    Simulate(0);
    InitSummaryBox();
}

void SummaryUI::Enter(State state) {
    m_state = state;
    m_timer = 0;
}

bool SummaryUI::ProcessMessage(const InputMessage& /*message*/) {
    if (m_shareButton.TakeRelease()) {
        // The timer may be left as it is here, because `Simulate` goes on to the next state
        // through `Enter`, which clears it.
        m_state = State::ShareRequested;
        return true;
    }
    if (m_playButton.TakeRelease()) {
        RemoveFromParent();
        m_open = false;
        return true;
    }
    // While the summary is open, other messages are reported as handled too.
    return m_open;
}

void SummaryUI::Simulate(float dt) {
    m_timer += dt;
    if (m_state == State::Opening && m_timer >= kOpeningSeconds) {
        Enter(State::Settling);
    } else if (m_state == State::Settling && m_timer >= kSettlingSeconds) {
        Enter(State::Idle);
    } else if (m_state == State::ShareRequested) {
        Enter(State::ShareNoticeShown);
        AddRenderFront(&m_shade);
        AddRenderFront(&m_notice);
    }
    FadeFlash(dt);
}

// Goes the fraction `dt` of the way to the aim, so the flash falls fast at first and then ever
// more slowly. In small steps it takes about 4.6 seconds from 1 to 0. Aimed at 0 itself, it would
// only come closer and the removal below would not be reached.
void SummaryUI::FadeFlash(float dt) {
    const float opacity = m_flash.GetOpacity() + (kFlashAim - m_flash.GetOpacity()) * dt;
    m_flash.SetOpacity(std::max(opacity, 0.0f));
    if (opacity < 0) RemoveRender(&m_flash);
}

// Draws nothing itself, but gives the filming its place within the drawing of a frame. The timer
// advances only in `Simulate`, so the notice stays up until the steps add up to more than
// `kNoticeSeconds`.
void SummaryUI::Render(Renderer& /*renderer*/) {
    if (m_state != State::ShareNoticeShown || m_timer <= kNoticeSeconds) return;
    // The state is left before `Share`, so that a `Render` during the filming returns at the top
    // and does not start another share. The shade and the notice go now to stay out of the GIF.
    m_state = State::Idle;
    RemoveRender(&m_shade);
    RemoveRender(&m_notice);
    Share();
}
