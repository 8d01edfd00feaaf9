#pragma once

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/core/Rect.h"
#include "services/ads/AdMethods.h"

/// The ad placements, by name. Every question about one is passed on to the Java controller.
/// Used on the GL thread.
class jexAds {
public:
    using AdType = AdService::AdType;
    enum class AdMediation { Default };
    enum class State { None, Loading, Ready, Showing, BannerHidden, Finished };

    struct Advert {
        AdType type = AdType::Interstitial;
        State state = State::None;
        QLX::CString<char> name;
        QLX::TRect<int> banner{};
    };

    struct AdMap : Advert {
        AdType controllerType = AdType::Interstitial;
    };

    struct AdReward {
        QLX::CString<char> name;
        QLX::CString<char> text;
        bool flag = false;
    };

    jexAds() = delete;

    /// The Java side sets its networks up by itself.
    static void Initialize(AdMediation) {}
    static void ShowMediationDialog();

    /// A record stays where it is only until the next one is added.
    static AdMap* FindAd(const char* name);
    static AdMap& AddAd(AdType type, const char* name);
    /// An up-to-date copy; a blank record for an unknown name.
    static Advert GetAd(const char* name);
    static void UpdateState(AdMap& ad);

    static void FetchAd(AdType type, const char* name);
    static bool IsAdReady(const char* name);
    /// Does nothing for a name that was never fetched.
    static void ShowAd(const char* name);
    /// Whether an ad covers the game. Banners do not count.
    static bool IsAdShowing();
    /// Hands out, once, the reward of a video that was watched to its end.
    static bool ClaimReward(AdReward& out);

    static void ShowBanner(const char* name, bool flag);
    static void HideBanner(const char* name);

    static QLX::Array<AdMap> adMaps;
    /// One for each rewarded video that was shown and is not yet claimed.
    static QLX::Array<AdReward> rewards;
};
