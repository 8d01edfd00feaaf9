#pragma once

#include "platform/java/Java.h"

/// The static methods of the application's Java controller, and the numbers that pass through
/// them: all that a host needs in order to answer in its place.
namespace AdService {

enum class AdType { Banner, Interstitial, Video, RewardedVideo };

/// The controller may give any failure from `Unavailable` to `Failed`.
enum class AdState {
    Unavailable = -4,  ///< Also the answer when the Java method is missing.
    Failed = -1,
    None = 0,
    Loading = 1,
    Ready = 2,
    Showing = 3,
    Closed = 4,
    Completed = 5,  ///< Watched to its end: a rewarded video has earned its reward.
};

namespace methods {

inline constexpr char kClass[] = "com/lumivexgames/adservice/AdController";

inline constexpr java::Method kInit{kClass, "Init", "()V"};
/// These three take an `AdType` and the placement's name; the last gives an `AdState`.
inline constexpr java::Method kFetchAd{kClass, "FetchAd", "(ILjava/lang/String;)V"};
inline constexpr java::Method kShowAd{kClass, "ShowAd", "(ILjava/lang/String;)V"};
inline constexpr java::Method kGetAdState{kClass, "GetAdState", "(ILjava/lang/String;)I"};
/// Takes the placement's name and gives an `AdState`.
inline constexpr java::Method kGetIncentiveResult{kClass, "GetIncentiveResult",
                                                  "(Ljava/lang/String;)I"};
inline constexpr java::Method kShowMediationDialog{kClass, "ShowMediationDialog", "()V"};

inline constexpr java::Method kShowBanner{kClass, "ShowBanner", "(Ljava/lang/String;Z)V"};
inline constexpr java::Method kHideBanner{kClass, "HideBanner", "()V"};
inline constexpr java::Method kIsBannerShowing{kClass, "IsBannerShowing", "()Z"};
/// Gives "x y width height".
inline constexpr java::Method kGetBannerDimensions{kClass, "GetBannerDimensions",
                                                   "()Ljava/lang/String;"};

inline constexpr java::Method kOpenURL{kClass, "OpenURL", "(Ljava/lang/String;)Z"};
inline constexpr java::Method kInviteFriends{kClass, "InviteFriends", "()V"};
/// Takes a JSON object of the texts "title", "desc", "url" and "imagePath".
inline constexpr java::Method kShare{kClass, "Share", "(Ljava/lang/String;)V"};
inline constexpr java::Method kGetPhotoImage{kClass, "GetPhotoImage", "(Ljava/lang/String;)V"};
inline constexpr java::Method kGetLibraryImage{kClass, "GetLibraryImage", "(Ljava/lang/String;)V"};

}  // namespace methods
}  // namespace AdService
