/*
 * Runs the friend panel from login to drawing. In each frame `Frame` works out the login stage,
 * picks the button that belongs to it, brings the entries up to date and then lays out their rows.
 * `Simulate` turns that stage into a fade, which `Render` uses to cross from the offer to connect
 * to the list. `Initialize` has to come first, as these three return at once until it is done.
 * Entries and avatar requests are shared with a worker thread, so they are touched under
 * `g_facebookUserLock`.
 */
#include "menus/FriendList.h"

#include "game/data/GameStrings.h"
#include "game/data/PlayerParams.h"
#include "game/data/SaveState.h"
#include "menus/AvatarWorker.h"
#include "services/social/FacebookMonitor.h"
#include "services/social/JexCloud.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr TRect<int> kTitleBounds{-256, 0, 512, 64};
// From the middle of the window.
constexpr Vec3 kLogoOffset{0, -100, 0};
constexpr Vec3 kTitleOffset{0, -24, 0};
constexpr Vec3 kConnectButtonOffset{0, 96, 0};
constexpr float kInviteButtonX = 256;

constexpr float kRowFadeOutSeconds = 0.3f;
constexpr float kRowFadeInRate = 4;

}  // namespace

FriendList::~FriendList() {
    // Taking the lock waits out a load in progress. The request must be gone before the entries
    // are, or the worker would write its texture into a purged one.
    const CriticalSection::BlockLock lock(g_facebookUserLock);
    g_loadThreadState = LoadThreadState::Stopped;
    ClearAvatarRequest();
    m_entries.Purge();
}

void FriendList::Initialize(VertexBuffer* vb, const Vec3& position, float width, float height) {
    InitializePanel(vb, position, width, height);
    m_screenBottom = GetScreenBounds().max.y;

    const Vec3 middle = position + Vec3{width / 2, height / 2, 0};
    SetUpSprite(m_logo, vb, "network_logo");
    m_logo.SetPos(middle + kLogoOffset);
    SetUpText(m_title, vb, "white_text_38", TEXT_HCENTER | TEXT_TOP, kTitleBounds,
              GetGameString(L"CompeteWithFriends").GetString());
    m_title.SetPos(middle + kTitleOffset);
    m_connectButton.Initialize(vb, "facebook_connect_button");
    m_connectButton.SetPos(middle + kConnectButtonOffset, kCenter);
    m_inviteButton.Initialize(vb, "invite_friends_button");
    SetUpRows();

    m_rowFade = 0;
    m_rowPressed = false;
    m_initialized = true;
    // The worker's loop lasts only while this says Running, so a thread begun earlier would return
    // at once.
    g_loadThreadState = LoadThreadState::Running;
}

void FriendList::Enable(bool on) {
    // Only a change from off to on counts, so this test has to come before the base class is
    // switched. Clearing the flag makes the next logged-in `Frame` send a new query.
    if (on && !IsEnabled()) {
        m_cloudAsked = false;
        SaveCloudData();
    }
    ScrollPanel::Enable(on);
}

// A login whose basic information has not arrived still counts as logged out, so `AdoptUser` does
// not run before the user's name and id are there.
FriendList::LoginStage FriendList::GetLoginStage() {
    if (!FacebookLib::GetInstance()->IsLoggedIn() ||
        g_fbMonitor.GetBasicInfoStatus() != MONITOR_DONE) {
        return LoginStage::LoggedOut;
    }
    return g_fbMonitor.GetFriendListStatus() == MONITOR_DONE ? LoginStage::FriendsReady
                                                             : LoginStage::LoggedIn;
}

void FriendList::InviteFriends() {
    FacebookLib& social = *FacebookLib::GetInstance();
    Array<uint64_t> ids;
    for (int i = 0; i < social.GetFriendCount(); ++i) ids.Push(social.RefFriend(i).GetId());
    social.SendRequestTo(ids, L"Play Vertigan Hero!");

    const int rounds = SaveState::GetInstance()->GetStatData()->roundCount;
    LogEvent("FacebookAddFriend", GetPlayerAgeParams().AddCount("RoundCount", rounds));
}

bool FriendList::ProcessMessage(const InputMessage& message) {
    if (!IsEnabled()) return false;
    if (m_connectButton.TakeRelease()) {
        FacebookLib& social = *FacebookLib::GetInstance();
        if (!social.IsLoggedIn()) social.LogIn(true, &g_fbMonitor);
        return true;
    }
    if (m_inviteButton.TakeRelease()) {
        InviteFriends();
        return true;
    }

    if (message.type == MSG_PRESS) {
        // Remembered from press to release, so that the messages between them are claimed too,
        // even where the panel itself has no use for them.
        m_rowPressed = IsActionRowAt(message.GetWorldPos().y);
    } else if (message.type == MSG_RELEASE) {
        m_rowPressed = false;
    }
    return ScrollPanel::ProcessMessage(message) || m_rowPressed;
}

void FriendList::Simulate(float dt) {
    if (!IsActive()) return;
    // Fading out is linear and takes 0.3 s from full. Fading in closes four times the remaining
    // distance in a second: with steps of 0.1 s it goes 0, 0.4, 0.64. A step longer than 0.25 s
    // would overshoot 1, hence the clamp.
    m_rowFade += m_loginStage == LoginStage::LoggedOut ? -dt / kRowFadeOutSeconds
                                                       : (1 - m_rowFade) * kRowFadeInRate * dt;
    m_rowFade = GetClamped(m_rowFade, 1);
    ScrollPanel::Simulate(dt);
}

void FriendList::Frame() {
    if (!IsActive()) return;
    m_loginStage = GetLoginStage();
    const bool loggedOut = m_loginStage == LoginStage::LoggedOut;
    RemoveChild(loggedOut ? &m_inviteButton : &m_connectButton);
    AddChild(loggedOut ? &m_connectButton : &m_inviteButton);

    {
        // One lock spans both calls: the rows are laid out from pointers to entries, and may leave
        // the worker a pointer into one.
        const CriticalSection::BlockLock lock(g_facebookUserLock);
        UpdateEntries();
        LayOutRows();
    }

    const float middle = GetPosition().x + GetSize().x / 2;
    m_inviteButton.SetPos({middle + kInviteButtonX, m_screenBottom - GetPanelButtonMargin(), 0},
                          kBottomRight);
}

void FriendList::Render(Renderer& renderer) {
    if (!IsActive()) return;
    // The offer to connect and the list take each other's place.
    const float listOpacity = GetOpacity() * m_rowFade;
    // The two shares add up to the panel's own opacity: at 0.8 with a row fade of 0.25, the list
    // gets 0.2 and the offer 0.6.
    const float offerOpacity = GetOpacity() - listOpacity;
    m_connectButton.SetOpacity(offerOpacity);
    m_inviteButton.SetOpacity(listOpacity);

    BeginContent(renderer, listOpacity);
    RenderRows(renderer, listOpacity);
    EndContent(renderer);

    m_title.SetFade(offerOpacity);
    m_title.Render(renderer);
    m_logo.SetOpacity(offerOpacity);
    m_logo.Render(renderer);
    RenderFrame(renderer, GetOpacity());
}
