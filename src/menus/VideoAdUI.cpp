/*
 * Runs the offer of a rewarded video as a short dialogue spread over several messages. A release
 * of the button, or a call to `Ask` from outside, shows a yes/no popup, and each later message
 * polls it for the answer. `m_asking` joins the two steps. A yes shows the ad if one is ready;
 * otherwise one is requested and the player is told that there is none. One of the `Init` methods
 * has to run before `Ask`, which reuses the vertex buffer that they store.
 */
#include "menus/VideoAdUI.h"

#include "framework/core/Format.h"
#include "game/data/GameData.h"
#include "game/data/GameStrings.h"
#include "game/data/PlayerParams.h"
#include "game/data/SaveState.h"
#include "services/ads/jexAds.h"

using namespace QLX;

namespace {

void LogAttempt(bool adReady) {
    const UserData user = *SaveState::GetInstance()->GetUserData();
    LogEvent("RewardVideoAttempt",
             GetProgressParams()
                 .AddCount("AdShownCount", user.menuAdsShown)
                 .AddParam("MaxLocation", GameData::GetInstance()->GetMaxSkinUnlocked())
                 .AddEarnings(user.gameCash, user.rewardCash)
                 .AddParam("AdReady", adReady ? "true" : "false"));
}

}  // namespace

void VideoAdUI::FetchVideo() {
    jexAds::FetchAd(jexAds::AdType::RewardedVideo, kPlacement);
}

const CString<wchar_t>& VideoAdUI::GetRewardText(const wchar_t* id) {
    CString<wchar_t> amount;
    FormatNumberW(kReward, amount, L",");
    GameStrings::GetInstance()->Set(L"RewardCash", amount.GetString());
    return GetGameString(id);
}

void VideoAdUI::Init(VertexBuffer* vb) {
    m_vb = vb;
    m_button.Initialize(vb, AnimationData(), {}, ButtonType::Generic);
    m_popup.Initialize(vb);
    m_asking = false;
}

void VideoAdUI::InitMainMenu(VertexBuffer* vb, const Motion& motion, const Vec3& pos,
                             const Vec2& origin) {
    InitSkinMenu(vb, motion, pos, origin);
    // The button is a child only so that it gets input. `Render` draws it, hence the flag that
    // keeps it from being drawn twice.
    AddChild(&m_button, UI_NO_RENDER);
}

void VideoAdUI::InitSkinMenu(VertexBuffer* vb, const Motion& motion, const Vec3& pos,
                             const Vec2& origin) {
    Init(vb);
    m_button.Initialize(vb, "play_video_button");
    m_button.SetPos(pos, origin);
    m_button.SetMotion(motion);
}

void VideoAdUI::Open(UIElement* parent) {
    if (!parent) return;
    parent->AddChild(this);
    RememberInputFocus();
}

void VideoAdUI::Ask(const CString<wchar_t>& text) {
    if (UIElement* parent = GetParent()) {
        // Removing and adding this element again puts it last among the parent's children, so the
        // popup comes out on top.
        parent->RemoveChild(this);
        parent->AddChild(this);
    }
    m_popup.Initialize(m_vb);
    m_popup.Show(*this, text, {ButtonType::No, ButtonType::Yes}, this);
    m_asking = true;
}

bool VideoAdUI::ProcessMessage(const InputMessage& /*message*/) {
    if (m_asking) {
        TakeAnswer();
        return true;
    }
    if (m_button.TakeRelease()) Ask(GetRewardText(L"AskVideo"));
    return false;
}

void VideoAdUI::TakeAnswer() {
    const ButtonType answer = m_popup.GetButtonPressed();
    m_popup.ResetInput();
    // A popup that lost the focus without an answer counts as a no. Otherwise `m_asking` would
    // stay set and this element would claim every further message.
    if (answer == ButtonType::None && m_popup.HoldsInputFocus()) return;
    m_asking = false;
    if (answer == ButtonType::Yes) ShowVideo();
}

void VideoAdUI::ShowVideo() {
    const bool ready = jexAds::IsAdReady(kPlacement);
    if (ready) {
        jexAds::ShowAd(kPlacement);
    } else {
        FetchVideo();
        // `m_asking` is already false here, so the press of Ok is never taken for an answer.
        m_popup.Show(*this, GetGameString(L"NoVideo"), {ButtonType::Ok});
    }
    LogAttempt(ready);
}
