#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/desktop/DesktopServices.h"
#include "host/desktop/Outside.h"
#include "platform/engine/Files.h"
#include "services/ads/AdController.h"
#include "support/TempDir.h"

using AdService::_adcontroller;
using AdService::AdState;
using AdService::AdType;

namespace {

class DesktopServicesTest : public testing::Test, protected Outside {
protected:
    DesktopServicesTest() {
        engine::SetWritableDirectory(m_data.Path());
        Restart();
    }

    void Restart() { m_services.emplace(static_cast<Outside&>(*this)); }

    bool OpenInBrowser(const std::string& url) override {
        m_opened.push_back(url);
        return m_hasBrowser;
    }
    bool CopyToClipboard(const std::string& text) override {
        m_clipboard = text;
        return true;
    }
    std::string DescribePath(const std::string& path) const override { return path; }

    TempDir m_data;
    std::optional<DesktopServices> m_services;
    std::vector<std::string> m_opened;
    std::string m_clipboard;
    bool m_hasBrowser = true;
};

TEST_F(DesktopServicesTest, OpensOnlyWebAddresses) {
    for (const char* url : {"market://details?id=x", "file:///etc/passwd", "--help", "",
                            " https://example.org", "https://example.org/a b", "http://a\nb"}) {
        EXPECT_FALSE(_adcontroller.OpenURL(url)) << url;
    }
    EXPECT_TRUE(_adcontroller.OpenURL("https://example.org/?a=1&b=$(x)"));
    EXPECT_EQ(m_opened, std::vector<std::string>{"https://example.org/?a=1&b=$(x)"});
}

TEST_F(DesktopServicesTest, WithoutABrowserItShowsTheAddress) {
    m_hasBrowser = false;
    EXPECT_FALSE(_adcontroller.OpenURL("https://example.org"));
    EXPECT_TRUE(m_services->notice.GetText().ends_with("https://example.org"));
}

TEST_F(DesktopServicesTest, ShareCopiesTheMessageAndTellsTheTruthAboutTheGif) {
    _adcontroller.Share({.description = "I scored \"207\"", .imagePath = "/saves/share.gif"});
    EXPECT_EQ(m_clipboard, "I scored \"207\"");
    EXPECT_TRUE(m_services->notice.GetText().ends_with("/saves/share.gif"));

    _adcontroller.Share({.description = "again"});
    EXPECT_TRUE(m_services->notice.GetText().ends_with("could not be saved."));
}

TEST_F(DesktopServicesTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
    _adcontroller.FetchAd(AdType::RewardedVideo, "video");
    for (const bool watched : {false, true, false}) {
        ASSERT_EQ(_adcontroller.GetAdState(AdType::RewardedVideo, "video"), AdState::Ready);
        _adcontroller.ShowAd(AdType::RewardedVideo, "video");
        m_services->Update(HouseAds::kSeconds - 0.5f);
        EXPECT_EQ(_adcontroller.GetIncentiveResult("video"), AdState::Showing);

        if (!watched) m_services->card.Close();
        m_services->Update(1);
        EXPECT_FALSE(m_services->card.IsOpen());
        EXPECT_EQ(_adcontroller.GetIncentiveResult("video"),
                  watched ? AdState::Completed : AdState::Closed);
    }
}

TEST_F(DesktopServicesTest, HasNoCrossPromotion) {
    _adcontroller.FetchAd(AdType::Interstitial, "promo");
    _adcontroller.ShowAd(AdType::Interstitial, "promo");
    EXPECT_EQ(_adcontroller.GetAdState(AdType::Interstitial, "promo"), AdState::Failed);
    EXPECT_FALSE(m_services->card.IsOpen());
}

TEST_F(DesktopServicesTest, KeepsTheBestScoresOverARestart) {
    for (const int score : {5, 90, 20, 90, 70, 30, 10, 60, 40, 50}) {
        kit::Leaderboards().SubmitScore("board", score);
    }
    Restart();
    std::vector<int> scores;
    for (const auto& entry : m_services->leaderboard.GetEntries()) scores.push_back(entry.score);
    EXPECT_EQ(scores, (std::vector{90, 70, 60, 50, 40, 30, 20, 10}));
}

TEST_F(DesktopServicesTest, TheAnalyticsLogStaysBoundedAndKeepsTheNewest) {
    const std::string padding(1000, 'x');
    for (int i = 0; i < 1000; ++i) {
        kit::Analytics().LogEvent("Event", {{"A", padding}, {"N", std::to_string(i)}}, false);
    }
    EXPECT_TRUE(m_data.Read("analytics.log").ends_with(" N=\"999\"\n"));
    for (const char* file : {"analytics.log", "analytics.log.old"}) {
        EXPECT_LE(m_data.Read(file).size(), AnalyticsLog::kMaxFileBytes);
    }
}

}  // namespace
