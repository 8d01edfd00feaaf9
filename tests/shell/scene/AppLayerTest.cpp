/*
 * Checks that links and shares reach the controller: a wide URL arrives as plain text and the
 * controller's answer comes back, while the four texts of a share arrive as one JSON object.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/java/InProcessBackend.h"
#include "services/ads/AdMethods.h"
#include "shell/scene/AppLayer.h"

TEST(AppLayer, HandsLinksAndSharesToTheController) {
    std::string shared;
    java::InProcessBackend controller;
    controller.Define(AdService::methods::kOpenURL,
                      [](const java::Call& call) { return call.Text(0) == "https://example.org"; });
    controller.Define(AdService::methods::kShare, [&](const java::Call& call) {
        shared = call.Text(0);
        return java::Result();
    });
    java::InstallBackend(&controller);

    EXPECT_TRUE(GetAppLayer()->OpenURL(L"https://example.org"));
    EXPECT_FALSE(GetAppLayer()->OpenURL(L"file:///"));
    GetAppLayer()->Share("a", "b", "c", "d");
    EXPECT_EQ(shared, R"({"title":"a","desc":"b","url":"c","imagePath":"d"})");
}
