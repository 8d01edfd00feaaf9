/*
 * Drives the main menu as a player would, with taps at fixed points of the world, and judges it by
 * the input focus, the saved record, the pixels drawn and the analytics events. The fixture stands
 * in for the Java side: it answers the menu's questions about ads from m_adState and notes the
 * links it is asked to open. A test first sets up the record and the ad state, then calls Visit,
 * because the menu decides on its questions and reports as it is entered.
 */
#include <cstdint>

#include "game/scenery/Skins.h"
#include "menus/MainMenu.h"
#include "menus/MenuStage.h"
#include "platform/java/InProcessBackend.h"
#include "platform/kit/Leaderboards.h"
#include "services/ads/jexAds.h"
#include "services/social/FacebookMonitor.h"
#include "support/AllocationCounter.h"

using AdService::AdState;

namespace {

class MainMenuTest : public MenuStage {
protected:
    MainMenuTest() {
        LoadSkin();
        m_root.AddChild(&m_menu);

        // Reads m_adState at the time of the call, so a test can change the ad between or during
        // visits.
        m_java.Define(AdService::methods::kGetAdState,
                      [this](const java::Call&) { return static_cast<int>(m_adState); });
        // Answers false, meaning that the link did not open, which drives the menu on to its next
        // choice.
        m_java.Define(AdService::methods::kOpenURL, [this](const java::Call& call) {
            m_links.emplace_back(call.Text(0));
            return false;
        });
        java::InstallBackend(&m_java);
    }
    ~MainMenuTest() override { jexAds::adMaps.RemoveAll(); }

    void Visit() {
        // A question left from an earlier visit would otherwise keep the focus and make IsAsked
        // true for this one.
        m_root.SetInputFocus(nullptr);
        m_menu.Initialize(Vertices());
        Play(40);
    }
    // The menu has a focus of its own only while a question is up in it.
    bool IsAsked() { return m_menu.GetInputFocus() != nullptr; }

    /// One who has only just qualified for the rate question.
    static void MakeRegular() {
        // Each value sits right at its limit: one session or round less, one refusal more, or a
        // play time of 900 instead of 900.5 is enough to keep the question away.
        Save().SetUserData({.sessionCount = 4, .ratePopupCount = 4, .nextRatePopupTime = 900});
        Save().SetStatData({.roundCount = 5});
        Save().SetRoundData({.challengesCompleted = 1});
        Save().SetTimer(TIMER_PLAY, 900.5);
    }

    java::InProcessBackend m_java;
    AdState m_adState = AdState::Loading;
    std::vector<std::string> m_links;
    MainMenu m_menu;
};

TEST_F(MainMenuTest, AsksForARatingOnlyWhenEveryConditionHolds) {
    // Each entry spoils one condition of the record that MakeRegular has just restored. The ad has
    // to come last, as nothing sets m_adState back.
    const std::pair<const char*, std::function<void()>> obstacles[] = {
        {"sessions", [] { Save().EditUserData([](UserData& user) { --user.sessionCount; }); }},
        {"refusals", [] { Save().EditUserData([](UserData& user) { ++user.ratePopupCount; }); }},
        {"rounds", [] { Save().SetStatData({.roundCount = 4}); }},
        {"no challenge", [] { Save().SetRoundData({}); }},
        {"too soon", [] { Save().SetTimer(TIMER_PLAY, 900); }},
        {"an ad", [this] { m_adState = AdState::Ready; }},
    };
    for (const auto& [name, obstacle] : obstacles) {
        MakeRegular();
        obstacle();
        Visit();
        EXPECT_FALSE(IsAsked()) << name;
    }
    // The record is still regular and the ad still Ready, so this visit differs from the one
    // before only in that the ad has had its turn.
    Visit();
    EXPECT_TRUE(IsAsked()) << "the ad comes only once";
}

TEST_F(MainMenuTest, WaitsLongerAfterEachRefusal) {
    MakeRegular();
    Save().EditUserData([](UserData& user) { user.ratePopupCount = 0; });
    // The pause grows by 600 with each refusal: 900 + 600 * 0 up to 900 + 600 * 4.
    for (const uint32_t pause : {900, 1500, 2100, 2700, 3300}) {
        Visit();
        ASSERT_TRUE(IsAsked());
        Tap(-104, 90);
        Play(1);
        const uint32_t next = Save().GetUserData()->nextRatePopupTime;
        EXPECT_EQ(next, Save().GetPlayTimeIn(pause));
        // One past the limit, since a play time equal to nextRatePopupTime still counts as too
        // soon.
        Save().SetTimer(TIMER_PLAY, next + 1);
    }
    // The time is ripe again, but five refusals are on record, and the question is asked only up
    // to a count of 4.
    Visit();
    EXPECT_FALSE(IsAsked());
    ASSERT_EQ(m_events["Button_RatePopup_Cancel"].size(), 5U);
    EXPECT_EQ(m_events["Button_RatePopup_Cancel"].back(),
              (kit::EventParams{{"Session", "4"},
                                {"RoundCount", "5"},
                                {"AdShownCount", "0"},
                                {"RatePopupCount", "5"}}));
}

TEST_F(MainMenuTest, RatingFallsBackToTheWebAndEndsTheQuestions) {
    MakeRegular();
    MainMenu::Rate(false);
    // The first link is refused by the backend, so a second, different one is tried.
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
        // Checks both ways: the tap does nothing while the ad is Showing and starts the round once
        // it is Closed.
        EXPECT_EQ(m_menu.IsDone(), state == AdState::Closed);
    }
}

TEST_F(MainMenuTest, AVideoPaidWhileTheThanksAreUpThanksAgainInTheirPlace) {
    m_java.Define(AdService::methods::kGetIncentiveResult,
                  [](const java::Call&) { return static_cast<int>(AdState::Completed); });
    Visit();
    for (int video = 0; video < 2; ++video) {
        // The second reward arrives while the thanks for the first still hold the focus, as
        // nothing dismisses them in between.
        jexAds::rewards.Push() = {"cash-menu"};
        Play(1);
    }
    EXPECT_EQ(User().cash, 2 * VideoAdUI::kReward);
    const UIElement* thanks = m_root.GetInputFocus();
    ASSERT_NE(thanks, nullptr);
    // Thanks hung onto the element that has the focus could end up as their own parent; they
    // belong directly under the root.
    EXPECT_NE(thanks->GetParent(), thanks);
    EXPECT_EQ(thanks->GetParent(), &m_root);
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
    // Long enough to show that the wish neither opens the board without a sign-in nor lapses while
    // it waits.
    Play(80);
    EXPECT_EQ(service.shown, 0);

    service.signedIn = true;
    Play(1);
    // A further frame, so that a count of 1 also proves that the wish is dropped once it is met.
    Play(1);
    EXPECT_EQ(service.shown, 1);
}

TEST_F(MainMenuTest, ReportsTheFirstSocialConnectionOnce) {
    Visit();
    EXPECT_EQ(m_events["FacebookFirstConnect"].size(), 0U);
    AgePlayer();
    g_fbMonitor.OnBasicInfoReady();
    Visit();
    // The event log is compared as a whole, so a second report from this visit would fail the
    // test.
    Visit();
    EXPECT_EQ(m_events["FacebookFirstConnect"],
              (Events{{{"RoundCount", "<1"}, {"AppRunTime", "2 h"}, {"TimeFromInstall", "3 d"}}}));
    // The monitor is global and would stay connected for the tests that follow.
    g_fbMonitor.OnUserLogOut();
}

TEST_F(MainMenuTest, ReportsWhatItTookToCompleteALocation) {
    // Cash per round comes from the game cash alone: 1300 / 125 = 10.4, reported as 10. The reward
    // cash of 750 falls into 750-1250, so a range includes its lower end.
    Save().SetUserData(
        {.gameCash = 1300, .rewardCash = 750, .locationIndex = 2, .menuAdsShown = 3});
    AgePlayer();
    Save().SetStatData({.roundCount = 125});
    m_menu.Initialize(Vertices());
    m_menu.OpenNewSkin();
    EXPECT_EQ(m_events["Challenges_2"], (Events{{{"AppRunTime", "2 h"},
                                                 {"TimeFromInstall", "3 d"},
                                                 {"RoundCount", "120-130"},
                                                 {"CashPerRound", "10"},
                                                 {"GameCash", "1000-1500"},
                                                 {"RewardCash", "750-1250"},
                                                 {"AdShownCount", "3"}}}));
}

TEST_F(MainMenuTest, NumbersOnlyTheFirstTenRoundsOfASession) {
    // The number in the event's name is that of the rounds already played, so the tenth round is
    // reported as 9 and the eleventh gets no numbered event.
    for (const int played : {9, 10}) {
        Save().SetUserData({.sessionRoundCount = played});
        Visit();
        Tap(0, 231);
    }
    EXPECT_EQ(m_events["RoundStart"].size(), 2U);
    EXPECT_EQ(m_events["SessionRoundStart_9"].size(), 1U);
    EXPECT_EQ(m_events["SessionRoundStart_10"].size(), 0U);
}

TEST_F(MainMenuTest, TheTrickListCoversTheMenuUntilItHasFadedOut) {
    Visit();
    // A point that the open list paints over, which tells whether the list is still visible.
    const uint32_t backdrop = ColorAt(-230, -20);
    Tap(200, 140);
    Play(30);
    EXPECT_NE(ColorAt(-230, -20), backdrop);

    Tap(0, 450);
    Play(26);
    // 26 steps after the way back the list is still fading and must swallow the tap; four steps
    // later the menu is bare and takes it.
    Tap(0, 231);
    EXPECT_FALSE(m_menu.IsDone());
    Play(4);
    EXPECT_EQ(ColorAt(-230, -20), backdrop);
    Tap(0, 231);
    EXPECT_TRUE(m_menu.IsDone());
}

TEST_F(MainMenuTest, TagsAButtonUntilItsListHasBeenSeen) {
    Visit();
    const int untagged = m_menu.GetChildCount();
    Save().UnlockLocation(1);
    Save().EditUserData([](UserData& user) { user.newHeroCount = 1; });
    Play(1);
    // Both buttons are tagged at first. Opening and leaving one list takes away its own tag only,
    // so the count goes from two to one and then to none.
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
    for (const int cash : {1250, INT32_MAX}) {
        Save().EditUserData([cash](UserData& user) { user.cash = cash; });
        Visit();
        Play(1);
        // Counts from here on, after a visit and a frame have made the allocations that are needed
        // only once.
        const AllocationCounter allocations;
        for (int frame = 0; frame < 30; ++frame) Play(10);
        EXPECT_EQ(allocations.Count(), 0) << "with a cash of " << cash;
    }
}

}  // namespace
