/*
 * Decides what the menu offers besides play: a cross promotion, a rewarded video and the question
 * for a rating. PrepareOffers() picks at most one of the promotion and the question, and the
 * question then waits in m_rateQuestionDue until nothing else is in the way. The remaining steps
 * are polled and do nothing until a reward, a change of ad state or an answer turns up. Counts and
 * times in the user data carry the limits from one visit to the next.
 */
#include "framework/core/Math.h"
#include "game/data/GameData.h"
#include "game/data/GameStrings.h"
#include "game/data/PlayerParams.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveState.h"
#include "menus/LoadScreen.h"
#include "menus/MainMenu.h"
#include "services/ads/jexAds.h"
#include "services/sound/Sound.h"
#include "shell/scene/AppLayer.h"

using namespace QLX;

namespace {

// Seconds of play before the next ad may come.
constexpr double kRestAfterCrossPromo = 60;
constexpr double kRestAfterVideo = 150;

constexpr int kSessionsBeforeRateQuestion = 4;
constexpr int kRoundsBeforeRateQuestion = 5;
constexpr int kMaxRateQuestions = 5;
/// What the count of rate questions becomes once the player has rated.
constexpr int kRated = 10;
// Seconds of play before the question is asked again.
constexpr double kRateBackOff = 300;
constexpr double kRateBackOffPerRefusal = 600;

// The web page is only a fallback, opened when OpenURL() reports that the market link failed.
void OpenStorePage(const wchar_t* marketId, const wchar_t* webId) {
    AppLayer& app = *GetAppLayer();
    if (!app.OpenURL(GetGameString(marketId))) app.OpenURL(GetGameString(webId));
}

// Changes the record it is given and does not save it; it is meant to run inside an EditUserData()
// call, as both callers do.
void RestFromAds(UserData& user, double seconds) {
    user.roundsSinceMenuAd = 0;
    user.nextMenuAdTime = SaveState::GetInstance()->GetPlayTimeIn(seconds);
}

/// Returns whether it was ready.
bool ShowCrossPromo() {
    // With no ad at hand one is fetched for a later try. The stage is left alone, so the promotion
    // stays due.
    if (!jexAds::IsAdReady(kCrossPromoPlacement)) {
        jexAds::FetchAd(jexAds::AdType::Interstitial, kCrossPromoPlacement);
        return false;
    }
    jexAds::ShowAd(kCrossPromoPlacement);
    SaveState& save = *SaveState::GetInstance();
    save.EditUserData([](UserData& user) {
        // This is what ends the promotion: PrepareOffers() only considers it while the stage is
        // below Shown.
        user.crossPromoStage = CrossPromoStage::Shown;
        RestFromAds(user, kRestAfterCrossPromo);
    });

    FlurryParams params = GetProgressParams();
    params.AddRange("AdShownCount", save.GetUserData()->menuAdsShown, 0, 200, 1);
    LogEvent("ShowCrossPromo", params);
    LogEvent("ShowAd", params.AddParam("AdType", ""));
    return true;
}

/// Only a regular who has just had a success is asked.
bool IsGoodTimeToAskForRating() {
    const SaveState& save = *SaveState::GetInstance();
    const UserData& user = *save.GetUserData();
    // All five conditions must hold. The count of questions has to be below 5, which shuts out
    // both a player who has refused five times and one who has rated, whose count is 10.
    return user.sessionCount >= kSessionsBeforeRateQuestion &&
           save.GetStatData()->roundCount >= kRoundsBeforeRateQuestion &&
           save.GetRoundData()->challengesCompleted > 0 &&
           user.ratePopupCount < kMaxRateQuestions &&
           save.GetTime(TIMER_PLAY) > user.nextRatePopupTime;
}

void LogRateEvent(const char* name) {
    const UserData user = *SaveState::GetInstance()->GetUserData();
    LogEvent(name, GetProgressParams()
                       .AddCount("AdShownCount", user.menuAdsShown)
                       .AddCount("RatePopupCount", user.ratePopupCount));
}

// The count goes up before the wait is worked out, so the first refusal costs 300 + 1 * 600 = 900
// seconds of play, the second 1500 and the third 2100. The fifth brings the count to the limit and
// ends the questions.
void PutOffRating() {
    SaveState& save = *SaveState::GetInstance();
    save.EditUserData([&save](UserData& user) {
        ++user.ratePopupCount;
        user.nextRatePopupTime =
            save.GetPlayTimeIn(kRateBackOff + user.ratePopupCount * kRateBackOffPerRefusal);
    });
    SaveGameData();
    LogRateEvent("Button_RatePopup_Cancel");
}

// Runs after the reward has been added, so the cash it reports includes it.
void LogReward() {
    const UserData user = *SaveState::GetInstance()->GetUserData();
    LogEvent("RewardVideo",
             FlurryParams()
                 .AddRange("Cash", user.cash, 0, 50000, 1000)
                 .AddEarnings(user.gameCash, user.rewardCash)
                 .AddRange("SessionRoundCount", user.sessionRoundCount, 0, 100, 5)
                 .AddCount("RoundCount", SaveState::GetInstance()->GetStatData()->roundCount)
                 .AddParam("MaxLocation", GameData::GetInstance()->GetMaxSkinUnlocked()));
}

}  // namespace

void MainMenu::PrepareOffers() {
    if (!jexAds::IsAdReady(VideoAdUI::kPlacement)) VideoAdUI::FetchVideo();
    const bool promoDue =
        SaveState::GetInstance()->GetUserData()->crossPromoStage < CrossPromoStage::Shown;
    // The order of the tests matters, since ShowCrossPromo() really shows the ad: it must not be
    // reached while some element holds the input focus.
    const bool adShown = promoDue && !GetInputFocus() && ShowCrossPromo();
    // A visit that began with an ad does not ask for a rating too.
    m_rateQuestionDue = !adShown && IsGoodTimeToAskForRating();
}

void MainMenu::PayReward() {
    jexAds::AdReward reward;
    // A reward that names another placement pays nothing here.
    if (!jexAds::ClaimReward(reward) || reward.name != VideoAdUI::kPlacement) return;

    SaveState::GetInstance()->EditUserData([](UserData& user) {
        AddSaturated(user.cash, VideoAdUI::kReward);
        AddSaturated(user.rewardCash, VideoAdUI::kReward);
        AddSaturated(user.menuAdsShown, 1);
        RestFromAds(user, kRestAfterVideo);
    });
    // Saved at once, before the next video is fetched and the thanks are shown.
    SaveGameData();
    VideoAdUI::FetchVideo();
    LogReward();

    // Closed first, so that it cannot be opened on itself.
    m_thanksPopup.Close();
    m_thanksPopup.Initialize(m_vb);
    m_thanksPopup.Show(*GetInputElement(), VideoAdUI::GetRewardText(L"RewardThanks"),
                       {ButtonType::Ok});
}

// Acts only when the ad state flips, so the music events are sent once per change and not on each
// call. Play() relies on m_adShowing to ignore taps under an ad.
void MainMenu::WatchForAds() {
    if (jexAds::IsAdShowing() == m_adShowing) return;
    m_adShowing = !m_adShowing;
    if (!m_adShowing) m_logoPulse.SetTime(0);
    Sound::PostEvent(m_adShowing ? SoundEvent::StopMenuMusic : SoundEvent::StartMenuMusic);
}

void MainMenu::UpdateRateQuestion() {
    if (m_rateQuestionDue && !m_newSkinPopup.IsOpen() && !GetInputFocus()) {
        // Cleared before the popup is shown, so one PrepareOffers() leads to one question at most.
        m_rateQuestionDue = false;
        m_ratePopup.Initialize(m_vb);
        m_ratePopup.Show(*this, GetGameString(L"AppRating_Msg"),
                         {ButtonType::Later, ButtonType::Rate});
    }

    const ButtonType answer = m_ratePopup.GetButtonPressed();
    // An answer counts only once the popup has closed; until then this returns on each call.
    if (m_ratePopup.IsOpen() || answer == ButtonType::None) return;
    // Without the reset the same answer would be found again on the next call, and a refusal would
    // be counted twice.
    m_ratePopup.ResetInput();
    answer == ButtonType::Rate ? Rate(true) : PutOffRating();
}

void MainMenu::Rate(bool fromPopup) {
    OpenStorePage(L"AppRating_Google_Market", L"AppRating_Google_Web");
    // Logged before the count is overwritten, so the event still tells how many questions came
    // before.
    LogRateEvent(fromPopup ? "Button_Rate_Popup" : "Button_Rate_Main");
    SaveState::GetInstance()->EditUserData([](UserData& user) {
        // At 10 the count is past the limit of 5, so IsGoodTimeToAskForRating() stays false
        // whatever the play time. This holds for the menu's own rate button as well.
        user.ratePopupCount = kRated;
        user.nextRatePopupTime = 0;
    });
    SaveGameData();
}

void MainMenu::OpenMoreGames() {
    OpenStorePage(L"MoreGames_Google_Market", L"MoreGames_Google_Web");
}
