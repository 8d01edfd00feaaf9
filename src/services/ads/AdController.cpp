/*
 * Turns requests for ads, banners, links and sharing into static calls on the Java controller.
 * Each request packs its arguments in the order of the Java signature, and replies are unpacked
 * with a default for an empty result. Ad states are asked for anew each time; the banner's
 * rectangle is the only value kept between calls.
 */
#include "services/ads/AdController.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>

namespace AdService {
namespace {

using java::CallStatic;
using java::ResultOr;

// A string_view must not be built from a null pointer, so null becomes "" before the view is made.
std::string_view Text(const char* text) {
    return text ? text : "";
}

// Numbers without a name pass through the cast unchanged: -2 stays -2, and `IsFailedState` still
// counts it as a failure.
AdState StateIn(const java::Result& result) {
    return static_cast<AdState>(ResultOr(result, static_cast<int>(AdState::Unavailable)));
}

}  // namespace

AdController _adcontroller;

void AdController::Init() {
    CallStatic(methods::kInit);
}

void AdController::FetchAd(AdType type, const char* name) {
    // A scoped enum does not turn into the `int` of an `Argument` by itself. Java receives the
    // position in the enum, so `Video` goes out as 2 and the order of `AdType` must not change.
    CallStatic(methods::kFetchAd, {static_cast<int>(type), Text(name)});
}

void AdController::ShowAd(AdType type, const char* name) {
    CallStatic(methods::kShowAd, {static_cast<int>(type), Text(name)});
}

AdState AdController::GetAdState(AdType type, const char* name) {
    return StateIn(CallStatic(methods::kGetAdState, {static_cast<int>(type), Text(name)}));
}

AdState AdController::GetIncentiveResult(const char* name) {
    return StateIn(CallStatic(methods::kGetIncentiveResult, {Text(name)}));
}

void AdController::ShowMediationDialog() {
    CallStatic(methods::kShowMediationDialog);
}

void AdController::ShowBanner(const char* name, bool flag) {
    CallStatic(methods::kShowBanner, {Text(name), flag});
}

void AdController::HideBanner() {
    CallStatic(methods::kHideBanner);
}

bool AdController::IsBannerShowing() const {
    return ResultOr(CallStatic(methods::kIsBannerShowing), false);
}

void AdController::GetBannerDimensions() {
    constexpr int kFigures = 4;
    const std::string reply = ResultOr(CallStatic(methods::kGetBannerDimensions), std::string());
    QLX::TRect<int> told;
    // Parsed into a temporary, so a partial reply cannot mix with the stored rectangle. "0 10 320
    // 50" replaces it; "0 10", or the empty text of a missing method, converts fewer than four
    // figures and leaves it alone.
    if (std::sscanf(reply.c_str(), "%d %d %d %d", &told.x, &told.y, &told.width, &told.height) ==
        kFigures) {
        m_banner = told;
    }
}

bool AdController::OpenURL(const char* url) {
    return ResultOr(CallStatic(methods::kOpenURL, {Text(url)}), false);
}

void AdController::InviteFriends() {
    CallStatic(methods::kInviteFriends);
}

void AdController::Share(const ShareInfo& info) {
    rapidjson::StringBuffer json;
    rapidjson::Writer<rapidjson::StringBuffer> writer(json);
    const auto addMember = [&](const char* key, const char* value) {
        writer.Key(key);
        // The writer reads up to the terminating zero, which `data()` has here only because `Text`
        // views a whole C string.
        writer.String(Text(value).data());
    };
    writer.StartObject();
    addMember("title", info.title);
    addMember("desc", info.description);
    addMember("url", info.url);
    addMember("imagePath", info.imagePath);
    writer.EndObject();
    // `json` owns the text that the call borrows, so it must live until the call returns.
    CallStatic(methods::kShare, {Text(json.GetString())});
}

bool AdController::IsCompleteState(AdState state) {
    return state == AdState::Closed || state == AdState::Completed;
}

bool AdController::IsFailedState(AdState state) {
    return state >= AdState::Unavailable && state <= AdState::Failed;
}

void GetUserImage(const char* key, bool photo) {
    CallStatic(photo ? methods::kGetPhotoImage : methods::kGetLibraryImage, {Text(key)});
}

}  // namespace AdService
