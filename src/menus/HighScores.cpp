/*
 * Lays the panel out one screen width to the right and brings it into view by moving g_viewT
 * instead of the elements. Simulate advances m_slide, and Frame writes it to the view. Opening
 * remains the state for as long as the panel is up; the back button switches to Closing, which
 * ends in Close once the slide is back at 0. A leaderboard request without a sign-in turns on the
 * spinner, and Frame then polls the service until it is signed in or the spinner goes off.
 */
#include "menus/HighScores.h"

#include <algorithm>

#include "game/data/PlayerParams.h"
#include "services/social/JexGameCenter.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

enum TabFrame { kPlainTab, kChosenTab, kTabFrameCount };

constexpr float kTabMargin = 112;
constexpr float kTabRowHalfWidth = 200;
constexpr float kListTop = -220;
constexpr float kListHeight = 450;
constexpr float kBackButtonX = -256;

constexpr float kSlideRate = 10;
/// The slide aims this share of the width beyond its end, so that it gets there.
constexpr float kSlideOvershoot = 0.01f;
constexpr float kSlideSpriteSpeed = 1.3f;

void SetUpTab(Button& tab, VertexBuffer* vb, const char* name, const Vec3& pos,
              const Vec2& origin) {
    AnimationData picture = GetAnimResource(name);
    picture.InitFrames(kTabFrameCount, kTabFrameCount, 1);
    tab.Initialize(vb, picture, {}, ButtonType::Generic);
    tab.SetPos(pos, origin);
    tab.SetDownFrame(kChosenTab);
}

}  // namespace

void HighScores::Initialize(VertexBuffer* vb) {
    RemoveChildren();
    m_screen = GetScreenBounds();
    const float width = m_screen.Width();

    // The x values here are main menu positions plus one width: on a screen 640 wide the tab row
    // runs from 440 to 840.
    const Vec3 tabRow{width, m_screen.min.y + kTabMargin, 0};
    const Vec3 toSide = kAxisX * kTabRowHalfWidth;
    SetUpTab(m_statisticsButton, vb, "stats_button", tabRow - toSide, kTopLeft);
    SetUpTab(m_friendsButton, vb, "facebook_button", tabRow, kTopCenter);
    SetUpTab(m_leaderboardButton, vb, "google_leaderboard_button", tabRow + toSide, kTopRight);
    m_backButton.Initialize(vb, "back_button");

    const Vec3 listCorner{width + m_screen.min.x, kListTop, 0};
    m_statistics.Initialize(vb, listCorner, width, kListHeight);
    m_friends.Initialize(vb, listCorner, width, kListHeight);
    m_connecting.Initialize(vb, kAxisX * width);
}

void HighScores::Open(UIElement* parent) {
    RemoveChildren();
    RemoveAllRenderObjects();
    if (parent) Present(*parent);
    AddChild(&m_statisticsButton);
    AddChild(&m_leaderboardButton);
    AddChild(&m_backButton);
    AddChild(&m_statistics);
    AddRenderFront(&m_connecting);

    m_friends.SetOpacity(0);
    ShowStatistics();
    m_slide = 0;
    m_state = State::Opening;
    // A step of zero time places everything for the first picture without moving the slide.
    Simulate(0);
    Frame();
}

void HighScores::Close() {
    Dismiss();
    CenterView();
    m_state = State::Closed;
}

void HighScores::Highlight(const Button& tab) {
    for (Button* button : {&m_statisticsButton, &m_friendsButton, &m_leaderboardButton}) {
        button->SetFrame(button == &tab ? kChosenTab : kPlainTab);
    }
}

void HighScores::ShowStatistics() {
    Highlight(m_statisticsButton);
    m_statistics.Enable(true);
    m_friends.Enable(false);
    m_connecting.Enable(false);
}

void HighScores::ShowLeaderboards() {
    JexGameCenter::GetInstance()->ShowLeaderboard();
    // This turns the spinner off, or Frame would open the leaderboard again on each call.
    if (IsConnecting()) ShowStatistics();
}

void HighScores::RequestLeaderboards() {
    JexGameCenter& service = *JexGameCenter::GetInstance();
    if (service.IsAuthenticated()) {
        ShowLeaderboards();
    } else {
        service.Authenticate();
        Highlight(m_leaderboardButton);
        m_statistics.Enable(false);
        m_friends.Enable(false);
        m_connecting.Enable(true);
    }
    LogEvent("Button_Leaderboards", GetProgressParams());
}

bool HighScores::ProcessMessage(const InputMessage& /*message*/) {
    if (m_statisticsButton.TakePress()) {
        ShowStatistics();
        return true;
    }
    if (m_friendsButton.TakePress()) return true;
    if (m_leaderboardButton.TakeRelease()) {
        RequestLeaderboards();
        return true;
    }
    if (m_backButton.TakeRelease()) {
        // Only starts the movement, from wherever the opening had got to; Slide calls Close at its
        // end.
        m_state = State::Closing;
        return true;
    }
    return false;
}

void HighScores::Simulate(float dt) {
    // The slide is measured in pixels, so the width is converted by the view's horizontal scale.
    const float pixelWidth = m_screen.Width() * g_viewT(0, 0);
    Slide(dt, pixelWidth);
    m_slideSprite.SetPos(
        {m_screen.Width() + (m_slide + pixelWidth) * kSlideSpriteSpeed, m_screen.min.y, 0});
    m_connecting.Simulate(dt);
}

void HighScores::Slide(float dt, float pixelWidth) {
    const float overshoot = kSlideOvershoot * pixelWidth;
    if (m_state == State::Opening) {
        // For a width of 1000 pixels the aim is -1010, and at a dt of 1/60 the first step is -1010
        // * 10 / 60, about -168. The clamp then holds the view at -1000, even after a long dt.
        m_slide += (-pixelWidth - overshoot - m_slide) * kSlideRate * dt;
        m_slide = std::max(m_slide, -pixelWidth);
    } else if (m_state == State::Closing) {
        m_slide += (overshoot - m_slide) * kSlideRate * dt;
        // The aim lies just past 0, so the slide does cross it; until then the panel stays open.
        if (m_slide <= 0) return;
        m_slide = 0;
        Close();
    }
}

void HighScores::Frame() {
    g_viewT.SetTranslation({m_slide, 0, kFocalLength});
    // Tested only while the spinner is on, so a sign-in that completes after it has given up opens
    // nothing.
    if (IsConnecting() && JexGameCenter::GetInstance()->IsAuthenticated()) ShowLeaderboards();
    m_backButton.SetPos(
        {m_screen.Width() + kBackButtonX, m_screen.max.y - GetPanelButtonMargin(), 0}, kBottomLeft);
    m_connecting.Frame();
}
