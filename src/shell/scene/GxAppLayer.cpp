/*
 * Passes links and shares on to the ad service's controller as plain character pointers.
 * GetAppLayer lends out one static object, which callers must not delete.
 */
#include "shell/scene/GxAppLayer.h"

#include "framework/core/Unicode.h"
#include "services/ads/AdController.h"

using namespace QLX;

namespace {

GxAppLayer gAppLayer;

}  // namespace

AppLayer* GetAppLayer() {
    return &gAppLayer;
}

bool GxAppLayer::OpenURL(const Text& url) {
    // The narrowed temporary lives until the call returns, so its buffer is valid for that long.
    return AdService::_adcontroller.OpenURL(Narrow(url).GetString());
}

void GxAppLayer::Share(const NarrowText& title, const NarrowText& message, const NarrowText& url,
                       const NarrowText& imagePath) {
    AdService::_adcontroller.Share({.title = title.GetString(),
                                    .description = message.GetString(),
                                    .url = url.GetString(),
                                    .imagePath = imagePath.GetString()});
}
