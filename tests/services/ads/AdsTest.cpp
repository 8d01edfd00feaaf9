/*
 * Tests the ad layer against a Java side that lives in the same process. The fixture's handlers
 * answer from `m_states`, `m_bannerShowing` and `m_bannerReply`, and write each shown ad to
 * `m_shown`; a test sets the answers, calls jexAds and compares. An ad must be fetched, or shown
 * as a banner, before jexAds knows its name. The fetched ads and the rewards are shared by the
 * tests in a process, so the fixture empties them after each one.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/java/InProcessBackend.h"
#include "services/ads/AdController.h"
#include "services/ads/jexAds.h"
#include "support/AllocationCounter.h"

using namespace AdService;
using State = jexAds::State;

namespace {

class Ads : public testing::Test {
protected:
    Ads() {
        m_java.Define(methods::kGetAdState,
                      [this](const java::Call& call) { return StateOf(call.Text(1)); });
        m_java.Define(methods::kGetIncentiveResult,
                      [this](const java::Call& call) { return StateOf(call.Text(0)); });
        m_java.Define(methods::kIsBannerShowing, [this](auto&) { return m_bannerShowing; });
        m_java.Define(methods::kGetBannerDimensions, [this](auto&) { return m_bannerReply; });
        m_java.Define(methods::kShowAd, [this](const java::Call& call) {
            m_shown.emplace_back(AdType{call.Int(0)}, call.Text(1));
            return java::Result();
        });
        java::InstallBackend(&m_java);
    }

    ~Ads() override {
        jexAds::adMaps.RemoveAll();
        jexAds::rewards.RemoveAll();
    }

    // An unknown name is added with state 0, which jexAds reads as None.
    int StateOf(std::string_view name) { return static_cast<int>(m_states[std::string(name)]); }

    java::InProcessBackend m_java;
    std::map<std::string, AdState> m_states;
    std::vector<std::pair<AdType, std::string>> m_shown;
    bool m_bannerShowing = false;
    std::string m_bannerReply;
};

TEST_F(Ads, IgnoresNamesThatWereNeverFetched) {
    m_states["stranger"] = AdState::Ready;
    EXPECT_FALSE(jexAds::IsAdReady("stranger"));
    jexAds::ShowAd("stranger");
    jexAds::HideBanner("stranger");
    EXPECT_EQ(jexAds::GetAd("stranger").type, AdType::Interstitial);
    EXPECT_TRUE(m_shown.empty());
    EXPECT_TRUE(jexAds::adMaps.IsEmpty());
}

TEST_F(Ads, FollowsTheControllersState) {
    // What the Java side tells, and what it must become. 4 and 5 both mean Finished; numbers
    // outside 1 to 5 fall back to None.
    const std::pair<int, State> cases[] = {
        {1, State::Loading},  {2, State::Ready}, {3, State::Showing}, {4, State::Finished},
        {5, State::Finished}, {0, State::None},  {-2, State::None},   {6, State::None}};
    jexAds::FetchAd(AdType::Video, "clip");
    for (const auto& [told, state] : cases) {
        SCOPED_TRACE(told);
        m_states["clip"] = AdState{told};
        EXPECT_EQ(jexAds::GetAd("clip").state, state);
        EXPECT_EQ(jexAds::IsAdReady("clip"), state == State::Ready);
        EXPECT_EQ(jexAds::IsAdShowing(), state == State::Showing);
    }
}

TEST_F(Ads, PaysEachFinishedVideoOnce) {
    jexAds::FetchAd(AdType::RewardedVideo, "skipped");
    jexAds::FetchAd(AdType::RewardedVideo, "watched");
    // Type 9 is not a known type and is shown as an interstitial, so its completion earns nothing.
    jexAds::FetchAd(AdType{9}, "promo");
    for (const char* name : {"promo", "skipped", "watched", "watched"}) jexAds::ShowAd(name);
    EXPECT_EQ(m_shown.front().first, AdType::Interstitial);
    EXPECT_EQ(m_shown.back(), std::pair(AdType::RewardedVideo, std::string("watched")));

    m_states = {{"promo", AdState::Completed},
                {"skipped", AdState::Closed},
                {"watched", AdState::Completed}};
    jexAds::AdReward reward;
    ASSERT_TRUE(jexAds::ClaimReward(reward));
    EXPECT_STREQ(reward.name.GetString(), "watched");
    EXPECT_FALSE(jexAds::ClaimReward(reward));
    EXPECT_EQ(jexAds::rewards.GetCount(), 1);
}

TEST_F(Ads, ABannerKeepsItsLastWholeRectangleAndCoversNothing) {
    jexAds::ShowBanner("top", true);
    m_bannerShowing = true;
    // Only the first reply holds four numbers; the others must leave the rectangle as it was.
    for (const char* reply : {"1 -2 320 50", "7 8 9", ""}) {
        m_bannerReply = reply;
        EXPECT_EQ(jexAds::GetAd("top").banner, (QLX::TRect<int>{1, -2, 320, 50}));
    }
    EXPECT_EQ(jexAds::GetAd("top").state, State::Showing);
    EXPECT_FALSE(jexAds::IsAdShowing());

    m_bannerShowing = false;
    EXPECT_EQ(jexAds::GetAd("top").state, State::BannerHidden);
}

TEST_F(Ads, PollingAllocatesNothing) {
    // At 27 characters it is too long for the buffer inside a std::string, so a temporary copy
    // would allocate and be counted.
    constexpr char kName[] = "too-long-for-a-small-string";
    // The fixture's handlers build a string for the lookup, which would be counted too.
    m_java.Define(methods::kGetAdState, [](auto&) { return 0; });
    m_java.Define(methods::kGetIncentiveResult, [](auto&) { return 0; });
    jexAds::FetchAd(AdType::RewardedVideo, kName);
    jexAds::ShowAd(kName);

    const AllocationCounter allocations;
    jexAds::AdReward reward;
    // Each call returns false, so || goes on to the next and all three run.
    EXPECT_FALSE(jexAds::IsAdReady(kName) || jexAds::IsAdShowing() || jexAds::ClaimReward(reward));
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(Ads, MissingMethodsGiveTheDefaults) {
    // Takes an int where OpenURL passes a string, so the signature does not match and the handler
    // is not called.
    m_java.Define({methods::kClass, "OpenURL", "(I)Z"}, [](auto&) { return true; });
    EXPECT_FALSE(_adcontroller.OpenURL("https://example.org"));

    java::InstallBackend(nullptr);
    EXPECT_EQ(_adcontroller.GetAdState(AdType::Video, "clip"), AdState::Unavailable);
    EXPECT_TRUE(AdController::IsFailedState(_adcontroller.GetIncentiveResult("clip")));
}

}  // namespace
