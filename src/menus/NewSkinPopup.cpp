/*
 * Celebrates a completed location and moves the player on to the next. Simulate() drives a chain
 * of states: the popup fades in, shows the finished challenges, slides them out, slides the next
 * location in and waits for the OK button before it fades out. The save data and pictures are
 * swapped between the two slides, while the content is out of sight. Simulate() works out the
 * fades, the slide and the title's flip, and Render() turns them into positions and opacities.
 * After the last location that can be earned, both slides are skipped.
 */
#include "menus/NewSkinPopup.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Math.h"
#include "game/data/GameData.h"
#include "game/data/GameStrings.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveState.h"
#include "game/scenery/Skins.h"
#include "menus/MenuArt.h"
#include "services/sound/Sound.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr float kOverlayFadeRate = 2;
constexpr float kContentFadeSeconds = 0.2f;
constexpr float kCompletedListSeconds = 2;
constexpr float kSlideSeconds = 0.35f;
constexpr float kSlideReach = 800;
/// From here on the content is out of sight.
constexpr float kSlideEnd = 768;

/// The list trails behind the picture: it leaves later and comes in from further away.
constexpr float kListLagReach = 384;
// On its way out the list starts at a tenth of the picture's distance and has caught up with it at
// 384.
constexpr float kListLeavingShare = 0.1f;
constexpr float kListArrivingLag = 4.01111f;
constexpr float kListY = -16;

constexpr float kTitleFlipRate = 2;
// At 2 per second the flip needs 0.75 seconds to climb back to 0. The pause and the slide in take
// 0.7 together, so the new title turns up just after the content has arrived.
constexpr float kNextTitleFlip = -1.5f;
constexpr float kTitleTilt = kPi / 5;
constexpr float kTitleZoom = 0.3f;
constexpr float kTitleMargin = 64;
constexpr TRect<int> kTitleBounds{-256, -32, 512, 64};

constexpr float kLocationY = -92;
constexpr Vec3 kHeroPos{196, -164, 0};
constexpr Vec3 kHeroTextOffset{-64, 0, 0};
constexpr TRect<int> kHeroTextBounds{-512, -32, 512, 64};
constexpr float kButtonMargin = 16;

/// The last location is free, so the one before it is the last to be earned.
int GetLastEarnedLocation() {
    // With six locations, 0 to 5, this is 4: completing 0 to 3 can unlock the next one, completing
    // 4 unlocks nothing.
    return GameData::GetInstance()->GetSkinCount() - 2;
}

/// The first location from `location` on that is still to be completed, short of one that the
/// player does not have: a record may hold completed locations that it never opened.
int FindIncompleteLocation(int location) {
    const SaveState& save = *SaveState::GetInstance();
    const int last = GameData::GetInstance()->GetSkinCount() - 1;
    while (location < last && save.IsLocationComplete(location) &&
           save.IsLocationUnlocked(location + 1)) {
        ++location;
    }
    return location;
}

/// How far the content is from the centre at `progress` of a slide away from it.
float GetSlideDistance(float progress) {
    // The fourth power makes the content leave slowly and then shoot away: 50 at half of the
    // slide, 800 at its end. SlideIn() runs it backwards, so the content brakes as it arrives.
    const float square = progress * progress;
    return kSlideReach * square * square;
}

}  // namespace

// True only while the next location is still locked, so the answer changes once it has been
// unlocked.
bool NewSkinPopup::UnlocksNext(int location) {
    return location < GetLastEarnedLocation() &&
           !SaveState::GetInstance()->IsLocationUnlocked(location + 1);
}

void NewSkinPopup::Initialize(VertexBuffer* vb) {
    RemoveChildren();
    SetUpSprite(m_backdrop, vb, "bg_title");
    SetUpWipe(m_overlay, vb, "bg_unlock");
    // The location and the hero start without a picture: Render() supplies the first,
    // MoveToNextLocation() the second.
    SetUpSprite(m_location, vb, AnimationData(), kBottomCenter);
    m_location.SetScale({kLocationPictureScale, kLocationPictureScale});
    SetUpSprite(m_hero, vb, AnimationData());
    SetUpText(m_heroText, vb, "white_text_38", TEXT_RIGHT | TEXT_VCENTER, kHeroTextBounds);
    SetUpText(m_title, vb, "white_text_74", TEXT_HCENTER | TEXT_VCENTER, kTitleBounds);
    m_okButton.Initialize(vb, "ok_button");
    m_okButton.SetMotion(MakeSwingIn());
    m_challenges.Initialize(vb);
    Enter(State::Closed);
}

void NewSkinPopup::Open(UIElement* parent) {
    RemoveChildren();
    // Without a parent the popup is not presented, but the sequence is still set up.
    if (parent) Present(*parent, UI_DEFAULT | UI_TOPMOST);
    // Has to come before FadeIn() takes the render focus; the OK button gives it back.
    RememberRenderFocus();

    m_screen = GetScreenBounds();
    m_center = {m_screen.Center().x, 0, 0};
    m_backdrop.SetPos(m_center);
    m_backdrop.SetShader(SHADER_TEXTURE_OPAQUE);
    m_overlay.SetPos(m_center);
    m_title.SetText(GetGameString(L"ChallengeComplete"));

    m_overlayFade = m_contentFade = m_slide = m_titleFlip = 0;
    Enter(State::Opening);
    // Places the OK button right away, which needs the bounds read above.
    Frame();
}

void NewSkinPopup::Close() {
    Dismiss();
    Enter(State::Closed);
}

// Each state counts from its own zero. A delay starts the timer below it, and states that test for
// m_timer > 0 wait that long.
void NewSkinPopup::Enter(State state, float delay) {
    m_state = state;
    m_timer = -delay;
}

bool NewSkinPopup::ProcessMessage(const InputMessage& /*message*/) {
    if (!IsOpen() || !m_okButton.TakeRelease()) return false;
    RemoveChild(&m_okButton);
    ReturnRenderFocus();
    // Leaving Waiting also matters for the button: Simulate() would add it again on the next step.
    Enter(State::FadingOut);
    return true;
}

void NewSkinPopup::Simulate(float dt) {
    m_timer += dt;
    // The timer is back at 0 after this, so the fade waits for the next step and the first dt,
    // however long, is not part of it.
    if (m_state == State::Opening) Enter(State::FadingIn);
    if (m_state >= State::CompletedList) m_titleFlip += kTitleFlipRate * dt;

    // One step may pass through several states.
    if (m_state == State::FadingIn && m_timer > 0) FadeIn(dt);
    if (m_state == State::CompletedList && m_timer > kCompletedListSeconds) SlideOut();
    if (m_state == State::NextList && m_timer > 0) SlideIn();
    if (m_state == State::Waiting) AddChild(&m_okButton);
    if (m_state == State::FadingOut) FadeOut();
    PlaceChallenges();
}

void NewSkinPopup::FadeIn(float dt) {
    // Takes half a second. Later steps push the value over 1 again and are set back to 1 below,
    // which is how they get through to the content's fade.
    m_overlayFade += kOverlayFadeRate * dt;
    if (m_overlayFade <= 1) return;
    // The overlay now hides both the backdrop and the menu.
    m_overlayFade = 1;
    m_backdrop.SetShader(SHADER_DEFAULT);
    SetRenderFocus(this);

    m_contentFade += dt / kContentFadeSeconds;
    if (m_contentFade <= 1) return;
    m_contentFade = 1;
    Sound::PostEvent(SoundEvent::CheerLarge);
    // Still the location that was just completed; the index moves on only in MoveToNextLocation().
    const int location = SaveState::GetInstance()->GetUserData()->locationIndex;
    m_challenges.Open(this, location, false);
    Enter(location == GetLastEarnedLocation() ? State::Waiting : State::CompletedList);
}

void NewSkinPopup::SlideOut() {
    m_slide = GetSlideDistance(GetClamped((m_timer - kCompletedListSeconds) / kSlideSeconds, 1));
    if (m_slide < kSlideEnd) return;
    // The old content left to the right, so the new content comes in from the left.
    m_slide = -kSlideEnd;
    m_titleFlip = kNextTitleFlip;
    // The delay holds the new content off screen for 0.35 seconds before it moves.
    Enter(State::NextList, kSlideSeconds);
    MoveToNextLocation();
}

void NewSkinPopup::MoveToNextLocation() {
    SaveState& save = *SaveState::GetInstance();
    UserData user = *save.GetUserData();
    // Asked before the unlock, which would turn the answer to false. The unlock in turn must come
    // before the search, which does not step onto a locked location.
    const bool isNew = UnlocksNext(user.locationIndex);
    if (isNew) save.UnlockLocation(user.locationIndex + 1);
    user.locationIndex = FindIncompleteLocation(user.locationIndex);
    if (isNew) {
        // A location's own hero has the location's index.
        user.heroIndex = user.locationIndex;
        user.newHeroCount = 1;
    }

    m_title.SetText(GetGameString(isNew ? L"SkinUnlocked" : L"NextLocation"));
    m_heroText.SetText(isNew ? GetGameString(L"HeroUnlocked").GetString() : L"");
    m_challenges.Open(this, user.locationIndex, true);
    m_hero.SetAnimation(GetHeroPortrait(GameData::GetInstance()->GetHero(user.heroIndex)));

    save.UnlockHero(user.heroIndex);
    // The index and hero were changed in a copy and take effect only here, so this has to come
    // before the save and the two loads.
    save.SetUserData(user);
    SaveGameData();
    LoadSkin();
    LoadHero();
    Sound::PostEvent(SoundEvent::CheerHuge);
}

void NewSkinPopup::SlideIn() {
    // Runs from -800 to 0 as the timer goes from 0 to 0.35 seconds.
    m_slide = -GetSlideDistance(1 - GetClamped(m_timer / kSlideSeconds, 1));
    if (m_timer >= kSlideSeconds) Enter(State::Waiting);
}

void NewSkinPopup::FadeOut() {
    m_overlayFade = m_contentFade = 1 - std::min(m_timer / kContentFadeSeconds, 1.0f);
    if (m_timer >= kContentFadeSeconds) Close();
}

void NewSkinPopup::PlaceChallenges() {
    // A picture at 192 on its way out has the list at 0.55 of that, about 106. A picture at -192
    // on its way in has it at about three times that, -577. At 0 both branches would be moot: the
    // list is centred.
    const float away = std::min(std::abs(m_slide) / kListLagReach, 1.0f);
    const float share = m_slide > 0 ? kListLeavingShare + (1 - kListLeavingShare) * away
                                    : 1 + kListArrivingLag * away;
    const float slide = m_slide * share;
    m_challenges.SetArea({m_screen.min.x + slide, kListY, 0}, {m_screen.max.x + slide, kListY, 0});
    m_challenges.SetFade(m_overlayFade);
}

void NewSkinPopup::Frame() {
    m_okButton.SetPos({m_center.x, m_screen.Height() / 2 - kButtonMargin, 0}, kBottomCenter);
}

void NewSkinPopup::Render(Renderer& renderer) {
    if (!IsOpen()) return;
    m_backdrop.Render(renderer);
    // The wipe goes over the title backdrop and under everything that follows.
    RenderWipe(m_overlay, m_overlayFade, renderer);

    // Taken anew each frame, so the picture changes along with the skin that MoveToNextLocation()
    // loads.
    m_location.SetAnimation(GetSkin()->loc);
    m_location.SetPos(m_center + Vec3{m_slide, kLocationY, 0});
    m_location.SetOpacity(m_contentFade);
    m_location.Render(renderer);

    if (m_state >= State::NextList) RenderHero(renderer);
    RenderTitle(renderer);
    m_okButton.SetOpacity(m_contentFade);
}

void NewSkinPopup::RenderHero(Renderer& renderer) {
    StickPortrait(m_hero, m_center + Vec3{m_slide, 0, 0} + kHeroPos);
    m_hero.SetOpacity(m_contentFade);
    m_hero.Render(renderer);
    // Measured from the portrait, so it has to follow StickPortrait(). The right-aligned text ends
    // 64 to the left of it and slides along.
    m_heroText.SetPos(m_hero.GetPos() + kHeroTextOffset);
    m_heroText.SetFade(m_contentFade);
    m_heroText.Render(renderer);
}

void NewSkinPopup::RenderTitle(Renderer& renderer) {
    // At flip 0 the title is edge-on, tilted by 36 degrees, 1.3 times its size and invisible. At
    // 0.5 only an eighth of that turn is left, so it is nearly flat and 0.875 opaque; from 1 on it
    // rests.
    const float remaining = 1 - GetClamped(m_titleFlip, 1);
    const float turned = remaining * remaining * remaining;
    Transform placement;
    placement.RotateZ(turned * kTitleTilt);
    placement.RotateY(turned * kHalfPi);
    placement.SetTranslation({m_center.x + m_slide, m_screen.min.y + kTitleMargin, 0});
    m_title.SetTransform(placement);
    m_title.SetFade((1 - turned) * m_contentFade);
    m_title.SetScale(1 + turned * kTitleZoom);
    m_title.Render(renderer);
}
