/*
 * Keeps a record for each named ad placement and brings its state up to date from the Java
 * controller when the game asks. `FetchAd` and `ShowBanner` add a missing record, while `ShowAd`
 * needs one that exists and queues a reward for a rewarded video. `ClaimReward` later hands that
 * reward out, once the controller reports completion. States set on fetching, showing or hiding
 * are provisional: the next `UpdateState` overwrites them.
 */
#include "services/ads/jexAds.h"

#include <algorithm>

#include "services/ads/AdController.h"

using namespace QLX;
using namespace AdService;

Array<jexAds::AdMap> jexAds::adMaps;
Array<jexAds::AdReward> jexAds::rewards;

namespace {

template <typename Record>
Record* FindByName(Array<Record>& records, const char* name) {
    Record* found = std::find_if(records.begin(), records.end(),
                                 [&](const Record& record) { return record.name == name; });
    return found == records.end() ? nullptr : found;
}

jexAds::AdMap& FindOrAddAd(jexAds::AdType type, const char* name) {
    jexAds::AdMap* ad = jexAds::FindAd(name);
    return ad ? *ad : jexAds::AddAd(type, name);
}

jexAds::State RegistryStateFor(AdState state) {
    switch (state) {
        case AdState::Loading: return jexAds::State::Loading;
        case AdState::Ready: return jexAds::State::Ready;
        case AdState::Showing: return jexAds::State::Showing;
        case AdState::Closed:
        case AdState::Completed: return jexAds::State::Finished;
        // Failures and `AdState::None` both end here, so a failed fetch looks the same as an idle
        // placement.
        default: return jexAds::State::None;
    }
}

}  // namespace

void jexAds::ShowMediationDialog() {
    _adcontroller.ShowMediationDialog();
}

jexAds::AdMap* jexAds::FindAd(const char* name) {
    return FindByName(adMaps, name);
}

// Does not look for an existing record of the name. `FindAd` returns the first match, so a
// duplicate would never be found by name.
jexAds::AdMap& jexAds::AddAd(AdType type, const char* name) {
    const bool isKnownType = type >= AdType::Banner && type <= AdType::RewardedVideo;
    // The record keeps the type as given, but Java is sent only known ones: a number 7 cast to
    // `AdType` is stored as 7 and sent as `Interstitial`.
    return adMaps.Push({{type, State::None, name}, isKnownType ? type : AdType::Interstitial});
}

jexAds::Advert jexAds::GetAd(const char* name) {
    AdMap* ad = FindAd(name);
    if (!ad) return {};
    UpdateState(*ad);
    if (ad->type == AdType::Banner) {
        _adcontroller.GetBannerDimensions();
        ad->banner = {_adcontroller.GetBannerX(), _adcontroller.GetBannerY(),
                      _adcontroller.GetBannerWidth(), _adcontroller.GetBannerHeight()};
    }
    // Copies only the `Advert` part, so `controllerType` stays behind.
    return *ad;
}

void jexAds::UpdateState(AdMap& ad) {
    const AdState told = _adcontroller.GetAdState(ad.controllerType, ad.name.GetString());
    if (ad.type == AdType::Banner) {
        // The controller is asked without a name, so all banner records get the same answer.
        ad.state = _adcontroller.IsBannerShowing() ? State::Showing : State::BannerHidden;
    } else {
        ad.state = RegistryStateFor(told);
    }
}

void jexAds::FetchAd(AdType type, const char* name) {
    // For a known name `type` is ignored, and the record keeps the type it was added with.
    AdMap& ad = FindOrAddAd(type, name);
    ad.state = State::Loading;
    _adcontroller.FetchAd(ad.controllerType, name);
}

bool jexAds::IsAdReady(const char* name) {
    AdMap* ad = FindAd(name);
    if (!ad) return false;
    UpdateState(*ad);
    return ad->state == State::Ready;
}

void jexAds::ShowAd(const char* name) {
    AdMap* ad = FindAd(name);
    if (!ad) return;
    ad->state = State::Showing;
    if (ad->type == AdType::RewardedVideo) {
        // A video shown again before its reward is claimed reuses the waiting entry, so one name
        // has at most one reward pending.
        AdReward* pending = FindByName(rewards, name);
        (pending ? *pending : rewards.Push()) = {ad->name};
    }
    _adcontroller.ShowAd(ad->controllerType, name);
}

bool jexAds::IsAdShowing() {
    for (AdMap& ad : adMaps) {
        UpdateState(ad);
        // Stops at the first match, so the records after it keep their older state.
        if (ad.type != AdType::Banner && ad.state == State::Showing) return true;
    }
    return false;
}

bool jexAds::ClaimReward(AdReward& out) {
    for (int i = 0; i < rewards.GetCount(); ++i) {
        if (_adcontroller.GetIncentiveResult(rewards[i].name.GetString()) == AdState::Completed) {
            // Copied out before the removal, and the loop ends right after it, so `i` is not used
            // on the changed array. Rewards that are not completed stay queued for a later call.
            out = rewards[i];
            rewards.Remove(i);
            return true;
        }
    }
    return false;
}

void jexAds::ShowBanner(const char* name, bool flag) {
    FindOrAddAd(AdType::Banner, name).state = State::Showing;
    _adcontroller.ShowBanner(name, flag);
}

void jexAds::HideBanner(const char* name) {
    AdMap* ad = FindAd(name);
    if (!ad || ad->type != AdType::Banner) return;
    ad->state = State::BannerHidden;
    _adcontroller.HideBanner();
}
