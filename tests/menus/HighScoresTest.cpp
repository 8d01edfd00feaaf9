/*
 * Tests the high score panel on a `MenuStage`: its slide in and out, the scrolling list of
 * statistics, and the leaderboard tab, which has to sign in first. The fixture installs a counting
 * leaderboard plugin, saves known statistics and plays the opening slide to its end, so each of
 * its tests starts with an open panel at rest. Time passes only through `Play` and `Step`, so
 * fades, springs and timeouts are checked at exact frame counts.
 */
#include "menus/HighScores.h"
#include "menus/MenuStage.h"
#include "platform/kit/Leaderboards.h"
#include "support/AllocationCounter.h"

using namespace QLX;

namespace {

// Signing in only counts the request. A test sets `signedIn` itself, and the panel has to notice
// by asking, since the plugin has no callback.
struct Leaderboards : kit::LeaderboardPlugin {
    void SignIn() override { ++signIns; }
    bool IsSignedIn() const override { return signedIn; }
    void ShowAllLeaderboards() override { ++showings; }

    bool signedIn = false;
    int signIns = 0;
    int showings = 0;
};

class HighScoresTest : public MenuStage {
protected:
    HighScoresTest() {
        kit::InstallLeaderboards(&m_leaderboards);
        // The values are all different and not in the order of display, so reading 12,345 and then
        // 2 to 9 from the list proves that each stands in its place.
        Save().SetStatData({.bestScore = 12345,
                            .mostTurns = 5,
                            .mostCash = 2,
                            .mostPerfects = 3,
                            .bestPerfectStreak = 4,
                            .mostFakies = 9,
                            .mostGrinds = 8,
                            .mostPlants = 6,
                            .mostQuicks = 7});
        m_panel.Initialize(Vertices());
        m_panel.Open(&m_root);
        Play(60);
    }

    // Touches take points of the screen, which the slide does not move.
    void TapStatisticsTab() { Tap(-140, -350); }
    void TapLeaderboardTab() { Tap(140, -350); }
    float Offset() const { return m_panel.GetStatistics().GetScrollOffset(); }

    Leaderboards m_leaderboards;
    HighScores m_panel;
};

TEST_F(HighScoresTest, SlidesInByOneScreenAndOutAgain) {
    EXPECT_FLOAT_EQ(g_viewT.GetTranslation().x, -kWidth);
    EXPECT_TRUE(m_panel.HoldsInputFocus());

    Tap(-160, 450);
    // After 10 frames the view is more than halfway back but the panel is still open; it closes
    // only when the slide has ended.
    Play(10);
    EXPECT_TRUE(m_panel.IsOpen());
    EXPECT_GT(g_viewT.GetTranslation().x, -kWidth / 2);
    Play(50);
    EXPECT_FALSE(m_panel.IsOpen());
    EXPECT_EQ(g_viewT.GetTranslation(), (Vec3{0, 0, kFocalLength}));
    EXPECT_FALSE(m_root.GetInputFocus() || m_root.GetChildCount() > 0);
}

TEST_F(HighScoresTest, ListsNineCaptionedValues) {
    std::wstring values;
    const auto& elements = m_panel.GetStatistics().GetElements();
    // Three elements belong to each value, and the last value lacks the third: 9 * 3 - 1 = 26. The
    // loop's last step starts at 24, so `i + 1` is 25 and still within range.
    ASSERT_EQ(elements.GetCount(), 9 * 3 - 1);
    for (int i = 0; i < elements.GetCount(); i += 3) {
        EXPECT_GT(elements[i].width, 0);
        EXPECT_LE(elements[i].width, 512);
        values += std::wstring(elements[i + 1].text.GetText().GetString()) + L" ";
    }
    EXPECT_EQ(values, L"12,345 2 3 4 5 6 7 8 9 ");
}

TEST_F(HighScoresTest, NothingShowsOutsideTheWindowWhereverTheListIs) {
    Press(0, 200);
    // The finger stays down and goes from 200 to -80 in steps of 20, so the list follows by 280
    // points, the offset expected at the end.
    for (float y = 200; y > -100; y -= 20) {
        Move(0, y);
        Play(1);
        int inside = 0;
        for (float x = -100; x < 100; x += 8) {
            EXPECT_EQ(ColorAt(x, -236) | ColorAt(x, 246), 0U) << "at offset " << Offset();
            // Counts what is drawn in the middle row, as an empty list would pass the check above
            // without proving anything.
            inside += ColorAt(x, 0) != 0;
        }
        EXPECT_GT(inside, 0);
    }
    EXPECT_NEAR(Offset(), -280, 1);
}

TEST_F(HighScoresTest, AThrowReachesTheLastValueAndAllocatesNothing) {
    const auto throwUp = [this] {
        Drag(200, -200, 5);
        Release(0, -200);
        for (int frame = 0; frame < 40; ++frame) Play(8);
    };
    // The first throw may still allocate; only the second is counted.
    throwUp();
    const auto& elements = m_panel.GetStatistics().GetElements();
    EXPECT_FALSE(elements[0].visible);
    EXPECT_TRUE(elements.Last().visible);
    // At the end of the list, the last value's lower edge and a margin of 64 come to rest at 450.
    EXPECT_NEAR(elements.Last().position.y + elements.Last().height + 64 + Offset(), 450, 1);

    const AllocationCounter allocations;
    throwUp();
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(HighScoresTest, APullPastTheTopIsResistedAndSpringsBack) {
    // Pulls 400 points past the top, of which less than 100 may show as an offset.
    Drag(-200, 200, 40);
    EXPECT_GT(Offset(), 10);
    EXPECT_LT(Offset(), 100);
    Release(0, 200);
    Play(160);
    EXPECT_NEAR(Offset(), 0, 0.1);
}

TEST_F(HighScoresTest, TheLeaderboardsComeOnceTheSignInHasSucceeded) {
    TapLeaderboardTab();
    Play(20);
    EXPECT_EQ(m_leaderboards.signIns, 1);
    EXPECT_TRUE(m_panel.IsConnecting());
    EXPECT_NE(ColorAt(-250, -474), 0U) << "the spinner is in view";
    EXPECT_EQ(m_panel.GetStatistics().GetOpacity(), 0);

    m_leaderboards.signedIn = true;
    Play(1);
    Play(1);
    EXPECT_EQ(m_leaderboards.showings, 1);
    EXPECT_TRUE(m_panel.GetStatistics().IsEnabled());

    // Already signed in, so the boards show at once, without another frame or sign-in. The event
    // is logged per tap, which makes two in all.
    TapLeaderboardTab();
    EXPECT_EQ(m_leaderboards.showings, 2);
    const kit::EventParams params{{"Session", "0"}, {"RoundCount", "0"}};
    EXPECT_EQ(m_events["Button_Leaderboards"], (std::vector{params, params}));
}

TEST_F(HighScoresTest, TheStatisticsTabCallsOffTheWaitForTheSignIn) {
    TapLeaderboardTab();
    TapStatisticsTab();
    // The sign-in succeeds only after the player has gone back, and must no longer open the
    // boards.
    m_leaderboards.signedIn = true;
    Play(1);
    EXPECT_EQ(m_leaderboards.showings, 0);
    EXPECT_TRUE(m_panel.GetStatistics().IsEnabled());
}

using PanelTest = MenuStage;

TEST_F(PanelTest, ContentThatFitsTakesNoDrag) {
    Statistics statistics;
    statistics.Initialize(Vertices(), {-288, -400, 0}, 576, 4000);
    statistics.Enable(true);
    m_root.AddChild(&statistics);
    Drag(200, -200, 5);
    EXPECT_FALSE(statistics.HasFocus());
    EXPECT_EQ(statistics.GetScrollOffset(), 0);
}

TEST_F(PanelTest, TheConnectingPanelGivesUpTenSecondsAfterItWasFirstSwitchedOn) {
    GameCenter panel;
    panel.Initialize(Vertices());
    panel.Enable(true);
    // 8 steps bring half the visibility, so a whole fade takes 16, as the last lines confirm for
    // the way out.
    Step(panel, 8);
    EXPECT_NEAR(panel.GetVisibility(), 0.5, 1e-4);

    // Enabling again must not restart the clock. The panel is still on after 8 + 790 = 798 steps
    // and off after 802; counted from here it would have had only 794 and would still be on.
    panel.Enable(true);
    Step(panel, 790);
    EXPECT_TRUE(panel.IsEnabled());
    EXPECT_EQ(panel.GetVisibility(), 1);
    Step(panel, 4);
    EXPECT_FALSE(panel.IsEnabled());
    Step(panel, 16);
    EXPECT_EQ(panel.GetVisibility(), 0);
}

}  // namespace
