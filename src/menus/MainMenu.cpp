/*
 * Draws the start screen and keeps it in step with the save. Initialize sets up the panels and
 * pop-ups, opens the new location pop-up if an unlock is due, and writes the save. Frame reads the
 * save and the services again on each call, so that the challenge list, the markers and the
 * leaderboard panel follow changes made while the menu is up. Simulate runs the logo and spinner
 * animations, which stop while another element has the input focus.
 */
#include "menus/MainMenu.h"

#include <algorithm>

#include "framework/core/Math.h"
#include "game/data/GameData.h"
#include "game/data/PlayerParams.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveState.h"
#include "services/social/FacebookMonitor.h"
#include "services/social/ScoreMonitor.h"
#include "services/sound/Sound.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

/// The middle of the logo's top edge, from that of the screen's.
constexpr Vec2 kLogoOffset{-76, -24};
constexpr float kLogoScale = 0.7f;
constexpr float kLogoFadeRate = 2;
constexpr float kPulseScale = 1.06f;
constexpr float kPulseSeconds = 0.75f;
/// Two beats of the menu's tune.
constexpr float kPulsePeriod = 0.932f;

constexpr float kChallengesY = LocationCard::kPos.y + 76;
constexpr float kTricksButtonGap = 4;

constexpr float kWobbleAngle = -kPi / 10;
constexpr float kWobbleSeconds = 2;
constexpr float kWobblePeriod = 3;

// One unrewarded challenge in a completed location is enough; with all of them rewarded, the
// answer depends on whether a next location is still to be unlocked.
bool IsUnlockDue() {
    const SaveState& save = *SaveState::GetInstance();
    const int location = save.GetUserData()->locationIndex;
    if (!save.IsLocationComplete(location)) return false;
    for (int i = 0; i < GameData::GetInstance()->GetChallengeCount(location); ++i) {
        if (!save.IsChallengeRewarded(location, i)) return true;
    }
    // Any list marks challenges rewarded, so a pause or a quit can come before the unlocking.
    return NewSkinPopup::UnlocksNext(location);
}

// The save call also writes whatever was edited before it, which NoteFirstSocialConnect relies on.
void SaveRunTime() {
    SaveState::GetInstance()->EditUserData([](UserData& user) { user.UpdateRunTime(); });
    SaveGameData();
}

// With no rounds played the cash per round is reported as 0, which avoids a division by zero; 1250
// cash in 4 rounds gives 312.
void LogLocationComplete() {
    const UserData user = *SaveState::GetInstance()->GetUserData();
    const int rounds = SaveState::GetInstance()->GetStatData()->roundCount;
    CString<char> name;
    name.Format("Challenges_%d", user.locationIndex);
    LogEvent(name.GetString(),
             GetPlayerAgeParams()
                 .AddRange("RoundCount", rounds, 0, 1000, 10)
                 .AddParam("CashPerRound", rounds > 0 ? user.gameCash / rounds : 0)
                 .AddEarnings(user.gameCash, user.rewardCash)
                 .AddCount("AdShownCount", user.menuAdsShown));
}

// Runs on every Frame, and the saved flag lets the event through only once per save.
void NoteFirstSocialConnect() {
    SaveState& save = *SaveState::GetInstance();
    if (g_fbMonitor.GetBasicInfoStatus() != MONITOR_DONE) return;
    if (save.GetUserData()->socialConnected != 0) return;
    save.EditUserData([](UserData& user) { user.socialConnected = 1; });
    SaveRunTime();
    LogEvent("FacebookFirstConnect", GetPlayerAgeParams().AddRange(
                                         "RoundCount", save.GetStatData()->roundCount, 1, 100, 1));
}

void SetChild(UIElement& parent, UIElement& child, bool present) {
    present ? parent.AddChild(&child) : parent.RemoveChild(&child);
}

}  // namespace

void MainMenu::Initialize(VertexBuffer* vb) {
    RemoveChildren();
    // Kept because UpdateChallenges sets the challenge list up again when the location changes.
    m_vb = vb;
    m_screen = GetScreenBounds();

    SetUpSprite(m_backdrop, vb, "bg_title", kCenter, SHADER_TEXTURE_OPAQUE);
    SetUpLogo();
    m_card.Initialize(vb);
    SetUpCardButtons();
    SetUpBottomRows();

    m_videoAd.Open(this);
    m_skinMenu.Initialize(vb);
    m_heroMenu.Initialize(vb);
    m_highScores.Initialize(vb);
    m_thanksPopup.Initialize(vb);
    m_newSkinPopup.Initialize(vb);
    m_tricksMenu.Initialize(vb);
    m_adShowing = false;
    m_done = false;
    SetFlags(UI_DEFAULT);

    // Must follow m_newSkinPopup.Initialize, since it may open that pop-up.
    if (IsUnlockDue()) OpenNewSkin();
    PrepareOffers();

    SaveState& save = *SaveState::GetInstance();
    g_scoreMonitor.SetScore(save.GetStatData()->bestScore);
    m_connecting.Initialize(vb);
    m_connecting.Enable(false);
    AddRenderFront(&m_connecting);

    // Moves on only from StartUp, so a later stage is not put back to MenuSeen.
    save.EditUserData([](UserData& user) {
        if (user.crossPromoStage == CrossPromoStage::StartUp)
            user.crossPromoStage = CrossPromoStage::MenuSeen;
    });
    SaveGameData();
    Sound::PostEvent(SoundEvent::StartMenuMusic);
}

void MainMenu::SetUpLogo() {
    SetUpSprite(m_logo, m_vb, "logo");
    m_logo.SetOpacity(0);
    m_logo.SetScale({kLogoScale, kLogoScale});
    // One pulse lasts 0.75 seconds and PulseLogo restarts it after 0.932, so about 0.18 seconds
    // pass between pulses.
    m_logoPulse.Reset();
    m_logoPulse.SetScale({kPulseScale, kPulseScale, kPulseScale}, {1, 1, 1},
                         Parametric::Spring(32, 0, 3), kPulseSeconds, 0);
}

void MainMenu::OpenNewSkin() {
    SaveRunTime();
    LogLocationComplete();
    m_newSkinPopup.Open(GetInputElement());
}

void MainMenu::Simulate(float dt) {
    // Menu time counts even while another element has the focus, so this comes before the return.
    SaveState::GetInstance()->AddTime(TIMER_MENU, dt);
    if (GetInputFocus()) return;
    PulseLogo(dt);
    m_connecting.Simulate(dt);
}

void MainMenu::PulseLogo(float dt) {
    m_logoPulse.AddTime(dt);
    if (m_logoPulse.GetTime() > kPulsePeriod) m_logoPulse.SetTime(0);
    m_logo.SetTransform(m_logoPulse.Interpolate());
    // The position is the logo's middle, so half its height is added: with the screen's top at
    // -480 and a height of 200, y is -480 - 24 + 100 = -404.
    m_logo.SetPos({kLogoOffset.x, m_screen.min.y + kLogoOffset.y + m_logo.GetSize().y / 2, 0});
    m_logo.SetOpacity(std::min(m_logo.GetOpacity() + kLogoFadeRate * dt, 1.0f));
}

void MainMenu::Frame() {
    PayReward();
    WatchForAds();
    NoteFirstSocialConnect();
    UpdateChallenges();
    UpdateSoundButton();
    UpdateMarkers();
    UpdateRateQuestion();
    UpdateConnectingPanel();
}

void MainMenu::UpdateChallenges() {
    const int location = SaveState::GetInstance()->GetUserData()->locationIndex;
    if (GameData::GetInstance()->GetChallengeCount(location) == 0) {
        m_challenges.Close();
        RemoveChild(&m_tricksButton);
        return;
    }
    // This runs on each frame, so the list is rebuilt only when it is absent or belongs to another
    // location.
    if (HasElement(&m_challenges) && m_challenges.GetLocation() == location) return;

    m_challenges.Close();
    m_challenges.Initialize(m_vb);
    m_challenges.Open(this, location, false);
    m_challenges.SetArea({m_screen.min.x, kChallengesY, 0}, {m_screen.max.x, kChallengesY, 0});

    // Last needs a bar, and a location without challenges has already returned above. With the
    // bar's offset at 100 and its height 40, the bottom is 6 + 140 = 146 and the button goes to
    // 150.
    const ChallengeMenu::Bar& lastBar = m_challenges.GetBars().Last();
    const float bottom = kChallengesY + lastBar.offset.y + lastBar.sprite.GetSize().y;
    m_tricksButton.SetPos({ChallengeMenu::kWidth / 2, bottom + kTricksButtonGap, 0}, kTopRight);
    AddChild(&m_tricksButton);
}

void MainMenu::UpdateMarkers() {
    const UserData user = *SaveState::GetInstance()->GetUserData();
    const int furthest = GameData::GetInstance()->GetMaxSkinUnlocked();
    // While only location 0 is open there is nothing new to mark. With 2 the furthest and 1 the
    // highest seen, the marker shows.
    SetChild(*this, m_locationMarker, furthest > 0 && user.highestLocationSeen < furthest);
    SetChild(*this, m_heroMarker, user.newHeroCount > 0);
}

void MainMenu::UpdateConnectingPanel() {
    // A sign-in opens the leaderboard only while the spinner is on, not after it has given up.
    if (m_connecting.IsEnabled() && JexGameCenter::GetInstance()->IsAuthenticated()) {
        ShowLeaderboard();
    }
    m_connecting.Frame();
}

void MainMenu::Render(Renderer& renderer) {
    m_backdrop.Render(renderer);
    m_card.RenderPictures(renderer);
    m_logo.Render(renderer);
    m_card.RenderTexts(renderer);
}

void MainMenu::NewMarker::Initialize(VertexBuffer* vb, const Vec3& pos) {
    SetUpSprite(m_sprite, vb, "tag_new");
    m_pos = pos;
    Path angles;
    // The path goes from 0 to -18 degrees and back in 2 seconds, and Simulate restarts it after 3,
    // which leaves a second of rest.
    for (const float angle : {0.0f, kWobbleAngle, 0.0f}) angles.AddNode(0, 0, angle);
    m_wobble.SetAngle(angles, Parametric::Spring(64, 0, 3), kWobbleSeconds, 0);
}

void MainMenu::NewMarker::Simulate(float dt) {
    m_wobble.AddTime(dt);
    if (m_wobble.GetTime() > kWobblePeriod) m_wobble.SetTime(0);
}

void MainMenu::NewMarker::Render(Renderer& renderer) {
    m_sprite.SetTransform(m_wobble.Interpolate());
    m_sprite.SetPos(m_pos);
    m_sprite.Render(renderer);
}
