#include <map>

#include "framework/io/PackKey.h"
#include "framework/resources/ResourceLoader.h"
#include "game/scenery/Skins.h"
#include "menus/LoadScreen.h"
#include "menus/MainMenu.h"
#include "platform/java/InProcessBackend.h"
#include "platform/kit/Analytics.h"
#include "platform/kit/Leaderboards.h"
#include "services/ads/jexAds.h"
#include "services/social/FacebookMonitor.h"
#include "services/social/JexGameCenter.h"
#include "shell/scene/GameGlobals.h"
#include "support/AllocationCounter.h"
#include "support/FreshGameData.h"
#include "support/Stage.h"

using namespace QLX;
using AdService::AdState;

namespace {

struct EventLog : kit::AnalyticsPlugin {
    void LogEvent(const std::string& name, const kit::EventParams& /*params*/,
                  bool /*timed*/) override {
        ++counts[name];
    }

    std::map<std::string, int> counts;
};

/// The real content, as the scene director leaves it for the load screen.
class Loading : public Stage {
protected:
    Loading() {
        g_resKey = DerivePackKey();
        ResourceScript script;
        script.AddNode(GetResourceXML().FindNode(L"Resources/Startup"));
        script.AddNode(GetResourceXML().FindNode(L"Resources/LoadXML"));
        LoadResources(script);
        GameData::GetInstance()->Initialize();
        Save().Reset();

        VB::pUIVB = Vertices();
        LoadScreen::extraStage = LoadScreen::FirstStart::NotBegun;
        m_loadScreen.Initialize({});
        m_root.AddChild(&m_loadScreen);
    }
    ~Loading() override {
        VB::pUIVB = nullptr;
        jexAds::adMaps.RemoveAll();
    }

    static SaveState& Save() { return *SaveState::GetInstance(); }

    FreshGameData m_data;
    LoadScreen m_loadScreen;
};

TEST_F(Loading, ShowsAFrameBeforeItLoadsAndLastsLongEnoughToBeSeen) {
    Play(1);
    EXPECT_FALSE(GetAnimResource("play_button").texture);
    Play(1);
    EXPECT_TRUE(GetAnimResource("play_button").texture);

    int steps = 2;
    for (; !m_loadScreen.IsDone() && steps < 400; ++steps) Play(1);
    EXPECT_NEAR(steps * kSimulationStep, 2.76, 0.02);
    EXPECT_TRUE(GetSkin()->loc.texture && GetSkin()->skater.texture);
}

TEST_F(Loading, IsDoneAtOnceAndUnseenTheSecondTime) {
    EXPECT_EQ(m_loadScreen.Initialize({}), 0);
    EXPECT_TRUE(m_loadScreen.IsDone());
    Play(1);
    EXPECT_EQ(m_canvas.Draws(), 0);
}

class MainMenuTest : public Loading {
protected:
    MainMenuTest() {
        for (int frame = 0; frame < 3; ++frame) Play(1);
        m_loadScreen.RemoveFromParent();
        m_root.AddChild(&m_menu);

        m_java.Define(AdService::methods::kGetAdState,
                      [this](const java::Call&) { return static_cast<int>(m_adState); });
        m_java.Define(AdService::methods::kOpenURL, [this](const java::Call& call) {
            m_links.emplace_back(call.Text(0));
            return false;
        });
        java::InstallBackend(&m_java);
        kit::InstallAnalytics(&m_events);
    }

    void Visit() {
        m_root.SetInputFocus(nullptr);
        m_menu.Initialize(Vertices());
        Play(40);
    }
    bool IsAsked() { return m_menu.GetInputFocus() != nullptr; }

    /// One who has only just qualified for the rate question.
    static void MakeRegular() {
        Save().SetUserData({.sessionCount = 4, .ratePopupCount = 4, .nextRatePopupTime = 900});
        Save().SetStatData({.roundCount = 5});
        Save().SetRoundData({.challengesCompleted = 1});
        Save().SetTimer(TimerType::Play, 900.5);
    }

    java::InProcessBackend m_java;
    AdState m_adState = AdState::Loading;
    std::vector<std::string> m_links;
    EventLog m_events;
    MainMenu m_menu;
};

TEST_F(MainMenuTest, AsksForARatingOnlyWhenEveryConditionHolds) {
    const std::pair<const char*, std::function<void()>> obstacles[] = {
        {"sessions", [] { Save().EditUserData([](UserData& user) { --user.sessionCount; }); }},
        {"refusals", [] { Save().EditUserData([](UserData& user) { ++user.ratePopupCount; }); }},
        {"rounds", [] { Save().SetStatData({.roundCount = 4}); }},
        {"no challenge", [] { Save().SetRoundData({}); }},
        {"too soon", [] { Save().SetTimer(TimerType::Play, 900); }},
        {"an ad", [this] { m_adState = AdState::Ready; }},
    };
    for (const auto& [name, obstacle] : obstacles) {
        MakeRegular();
        obstacle();
        Visit();
        EXPECT_FALSE(IsAsked()) << name;
    }
    Visit();
    EXPECT_TRUE(IsAsked()) << "the ad comes only once";
}

TEST_F(MainMenuTest, WaitsLongerAfterEachRefusal) {
    MakeRegular();
    Save().EditUserData([](UserData& user) { user.ratePopupCount = 0; });
    for (const uint32_t pause : {900, 1500, 2100, 2700, 3300}) {
        Visit();
        ASSERT_TRUE(IsAsked());
        Tap(-104, 90);
        Play(1);
        const uint32_t next = Save().GetUserData()->nextRatePopupTime;
        EXPECT_EQ(next, Save().GetPlayTimeIn(pause));
        Save().SetTimer(TimerType::Play, next + 1);
    }
    Visit();
    EXPECT_FALSE(IsAsked());
    EXPECT_EQ(m_events.counts["Button_RatePopup_Cancel"], 5);
}

TEST_F(MainMenuTest, RatingFallsBackToTheWebAndEndsTheQuestions) {
    MakeRegular();
    MainMenu::Rate(false);
    ASSERT_EQ(m_links.size(), 2U);
    EXPECT_NE(m_links[0], m_links[1]);
    Visit();
    EXPECT_FALSE(IsAsked());
}

TEST_F(MainMenuTest, StartsNoRoundBehindAnAd) {
    for (const AdState state : {AdState::Showing, AdState::Closed}) {
        m_adState = state;
        Visit();
        Tap(0, 231);
        EXPECT_EQ(m_menu.IsDone(), state == AdState::Closed);
    }
}

TEST_F(MainMenuTest, ShowsTheLeaderboardOnceTheSignInIsThrough) {
    struct SlowService : kit::LeaderboardPlugin {
        bool IsSignedIn() const override { return signedIn; }
        void ShowAllLeaderboards() override { ++shown; }

        bool signedIn = false;
        int shown = 0;
    } service;
    kit::InstallLeaderboards(&service);
    Visit();
    Tap(-174, 347);
    Play(80);
    EXPECT_EQ(service.shown, 0);

    service.signedIn = true;
    Play(1);
    Play(1);
    EXPECT_EQ(service.shown, 1);
}

TEST_F(MainMenuTest, ReportsTheFirstSocialConnectionOnce) {
    Visit();
    EXPECT_EQ(m_events.counts["FacebookFirstConnect"], 0);
    g_fbMonitor.OnBasicInfoReady();
    Visit();
    Visit();
    EXPECT_EQ(m_events.counts["FacebookFirstConnect"], 1);
    g_fbMonitor.OnUserLogOut();
}

TEST_F(MainMenuTest, TagsAButtonUntilItsListHasBeenSeen) {
    Visit();
    const int untagged = m_menu.GetChildCount();
    Save().UnlockLocation(1);
    Save().EditUserData([](UserData& user) { user.newHeroCount = 1; });
    Play(1);
    int tags = 2;
    for (const float x : {-100, 100}) {
        EXPECT_EQ(m_menu.GetChildCount(), untagged + tags--);
        Tap(x, -76);
        Play(1);
        Tap(0, 450);
        Play(2);
    }
    EXPECT_EQ(m_menu.GetChildCount(), untagged);
}

TEST_F(MainMenuTest, AWarmFrameAllocatesNothing) {
    Save().UnlockLocation(1);
    Save().EditUserData([](UserData& user) { user.cash = 1250; });
    Visit();
    Play(1);
    const AllocationCounter allocations;
    for (int frame = 0; frame < 30; ++frame) Play(10);
    EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
