#pragma once

#include "framework/core/Rect.h"
#include "services/ads/AdMethods.h"

namespace AdService {

/// UTF-8 texts, borrowed for the length of the call. Null counts as empty.
struct ShareInfo {
    const char* title = "";
    const char* description = "";
    const char* url = "";
    const char* imagePath = "";
};

/// The native side of the Java controller, used on the GL thread. A method that is missing or
/// throws does nothing, and answers false or `AdState::Unavailable`.
class AdController {
public:
    void Init();

    void FetchAd(AdType type, const char* name);
    void ShowAd(AdType type, const char* name);
    AdState GetAdState(AdType type, const char* name);
    AdState GetIncentiveResult(const char* name);
    void ShowMediationDialog();

    void ShowBanner(const char* name, bool flag);
    void HideBanner();
    bool IsBannerShowing() const;
    /// Asks for the banner's rectangle in pixels, and keeps the last one that was told in full.
    void GetBannerDimensions();
    int GetBannerX() const { return m_banner.x; }
    int GetBannerY() const { return m_banner.y; }
    int GetBannerWidth() const { return m_banner.width; }
    int GetBannerHeight() const { return m_banner.height; }

    bool OpenURL(const char* url);
    void InviteFriends();
    void Share(const ShareInfo& info);

    static bool IsCompleteState(AdState state);
    static bool IsFailedState(AdState state);

private:
    QLX::TRect<int> m_banner{};
};

extern AdController _adcontroller;

/// Asks for a picture from the camera (`photo`) or the library. Java answers through `UserImage`.
void GetUserImage(const char* key, bool photo);

}  // namespace AdService
