/*
 * Tests the two scrolling lists, of locations and of heroes, through one fixture template that
 * opens a list on the stage, leaves it and deals with its popups. Taps only take effect in the
 * simulation steps that follow, so where a test omits Play between two taps, it means both to fall
 * into the same step. What has to survive a restart is read back from the save file rather than
 * from the record in memory.
 */
#include <cstdint>
#include <utility>
#include <vector>

#include "game/data/SaveFile.h"
#include "game/scenery/Skins.h"
#include "game/scenery/StadiumLocation.h"
#include "menus/HeroMenu.h"
#include "menus/MenuStage.h"
#include "menus/SkinMenu.h"
#include "support/AllocationCounter.h"

using namespace QLX;

namespace {

// Menu is the list under test; it has to offer Initialize, Open and the queries about focus that
// the helpers use.
template <typename Menu>
class ListTest : public MenuStage {
protected:
    ListTest() { m_menu.Initialize(Vertices()); }

    void Open() {
        m_menu.Open(&m_root);
        Play(1);
    }
    void GoBack() {
        // The way back is at the bottom of the screen; the list closes in the step after the tap,
        // not in the tap itself.
        Tap(0, 450);
        Play(1);
    }
    // The focus lies inside the list but not on the list itself, so a child of it, the popup, has
    // it.
    bool IsPopupOpen() { return m_menu.HasInputFocusWithin() && !m_menu.HoldsInputFocus(); }
    void DismissPopup() {
        // Gives the popup time to come up before the tap that sends it away.
        Play(80);
        Tap(0, -480);
        ASSERT_FALSE(IsPopupOpen());
    }
    /// What a restart would find.
    static UserData ReadSavedUser() {
        // Empties the record in memory first, so that a value which was never saved cannot pass
        // for a loaded one.
        Save().Reset();
        LoadGameData();
        return User();
    }
    int64_t CountAllocationsWhileScrolling() {
        const auto scroll = [this] {
            Drag(200, -200, 10);
            Release(0, -200);
            for (int frame = 0; frame < 20; ++frame) Play(4);
        };
        Open();
        // The first pass makes the allocations that happen once; only the second, over the same
        // way, is counted.
        scroll();
        const AllocationCounter allocations;
        scroll();
        return allocations.Count();
    }

    Menu m_menu;
};

class SkinMenuTest : public ListTest<SkinMenu> {
protected:
    /// Of a row on the screen, while the list rests on a whole row.
    static float RowY(int row) { return -270.0f + 108 * row; }
    static void UnlockUpTo(int last) {
        for (int location = 1; location <= last; ++location) Save().UnlockLocation(location);
    }
};

TEST_F(SkinMenuTest, APickIsSavedAndLoadedAndTheListStaysOpen) {
    UnlockUpTo(2);
    LoadSkin();
    Open();
    // RowY(2) is -270 + 2 * 108 = -54. With location 0 current the list rests at its top, so row 2
    // is location 2.
    Tap(0, RowY(2));
    Play(1);
    EXPECT_TRUE(m_menu.IsOpen());
    EXPECT_EQ(ReadSavedUser().locationIndex, 2);
    EXPECT_TRUE(GetSkin()->loc.texture);
}

TEST_F(SkinMenuTest, APickCountsWhenBackFollowsInTheSameStep) {
    UnlockUpTo(1);
    // No row stands for -1, so the tap is sure to change the location.
    Save().EditUserData([](UserData& user) { user.locationIndex = -1; });
    LoadSkin();
    Open();
    // No step is played between this tap and the one in GoBack, so the list closes in the very
    // step that has to carry out the pick.
    Tap(0, RowY(1));
    GoBack();
    EXPECT_FALSE(m_menu.IsOpen());
    EXPECT_TRUE(GetSkin()->loc.texture);
}

TEST_F(SkinMenuTest, APopupThatFollowsBackInTheSameStepDoesNotTrapThePlayer) {
    Open();
    Tap(0, 450);
    // Location 1 is still locked, so this tap calls up a popup on a list that has already been
    // told to close.
    Tap(0, RowY(1));
    DismissPopup();
    Play(1);
    EXPECT_FALSE(m_menu.IsOpen());
    EXPECT_FALSE(m_menu.HasInputFocusWithin());
}

TEST_F(SkinMenuTest, OpensWithOneRowAboveTheCurrentLocation) {
    UnlockUpTo(8);
    Save().EditUserData([](UserData& user) { user.locationIndex = 6; });
    Open();
    // Location 6 is in row 1 and 5 above it in row 0, so the tap picks 5.
    Tap(0, RowY(0));
    EXPECT_EQ(User().locationIndex, 5);
}

TEST_F(SkinMenuTest, OnlyATapOnAListAtRestPicks) {
    UnlockUpTo(11);
    Open();
    Press(0, RowY(1));
    Release(280, RowY(1));
    EXPECT_EQ(User().locationIndex, 0) << "released beside the row";
    // RowY(5) is 270, where the row can still be seen in part but must not react.
    Tap(0, RowY(5));
    EXPECT_EQ(User().locationIndex, 0) << "a row that is fading out below the list";

    Drag(RowY(3), RowY(3) - 40, 4);
    Release(0, RowY(3) - 40);
    EXPECT_EQ(User().locationIndex, 0) << "dragged";
    Play(1);
    // One step after the release the list is still moving, and a tap may only stop it.
    Tap(0, RowY(2));
    EXPECT_EQ(User().locationIndex, 0) << "coasting";

    Play(160);
    Tap(0, RowY(2));
    // Which row lies here depends on where the list came to rest, so the test asks only that some
    // other location was picked.
    EXPECT_NE(User().locationIndex, 0);
}

TEST_F(SkinMenuTest, LeavingGivesTheFocusBackAndMarksTheLocationsSeen) {
    UnlockUpTo(3);
    Open();
    EXPECT_EQ(m_root.GetRenderFocus(), &m_menu);
    GoBack();
    EXPECT_EQ(m_root.GetChildCount(), 0);
    EXPECT_FALSE(m_root.GetInputFocus() || m_root.GetRenderFocus());
    EXPECT_EQ(ReadSavedUser().highestLocationSeen, 3);
}

TEST_F(SkinMenuTest, LeavingTakesBackALockedLocation) {
    Open();
    // Puts a locked location into the record directly; leaving falls back to 0 and saves that.
    Save().EditUserData([](UserData& user) { user.locationIndex = 4; });
    GoBack();
    EXPECT_EQ(ReadSavedUser().locationIndex, 0);
}

TEST_F(SkinMenuTest, TheLocationsNameStaysInFrontOfTheList) {
    // Where the name stands, which the top row reaches on the right while the list is scrolled.
    std::vector<std::pair<float, float>> name;
    for (float y = -420; y < -380; y += 2) {
        for (float x = -160; x < 160; x += 2) name.emplace_back(x, y);
    }
    UnlockUpTo(8);
    Save().EditUserData([](UserData& user) { user.locationIndex = 8; });
    Open();
    // The colors while a row lies behind the name, to be compared with those after the list has
    // been scrolled back to its top.
    std::vector<uint32_t> overRow;
    for (const auto& [x, y] : name) overRow.push_back(ColorAt(x, y));

    Drag(-300, 300, 20);
    Release(0, 300);
    Play(300);
    int lettering = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        // Only white points belong to the lettering. Each of them must have been white before as
        // well, or the row was drawn over it.
        if (!ColorsMatch(ColorAt(name[i].first, name[i].second), 0xFFFFFF, 8)) continue;
        ++lettering;
        EXPECT_TRUE(ColorsMatch(overRow[i], 0xFFFFFF, 8))
            << name[i].first << ", " << name[i].second;
    }
    // Without enough white points the loop above would have compared nothing and passed.
    EXPECT_GT(lettering, 20);
}

TEST_F(SkinMenuTest, ScrollingAllocatesNothing) {
    EXPECT_EQ(CountAllocationsWhileScrolling(), 0);
}

class HeroMenuTest : public ListTest<HeroMenu> {
protected:
    static const HeroData& Hero(int index) { return *GameData::GetInstance()->GetHero(index); }
    static void SetCash(int cash) {
        Save().EditUserData([cash](UserData& user) { user.cash = cash; });
    }
    /// While the list is at its top.
    void TapHero(int index) {
        // Heroes stand in two columns, even alt on the left and odd on the right, 116 apart
        // downwards, with 244 for each skin. Skin 1 with alt 3 gives x = 130 and y = -240 + 244 +
        // 116 = 120.
        const HeroData& hero = Hero(index);
        Tap(hero.alt % 2 == 0 ? -130 : 130, -240.0f + 244 * hero.skin + 116 * (hero.alt >> 1));
        Play(1);
    }
    static int FirstHeroOf(int location) {
        // Expects a location that has a hero, as the search goes on until it finds one.
        int index = 0;
        while (Hero(index).skin != location) ++index;
        return index;
    }
};

TEST_F(HeroMenuTest, TheShownCashCountsDownToWhatIsLeftAndStopsThere) {
    Save().UnlockLocation(Hero(1).skin);
    // Seven more than the price, so the count has a remainder to stop at other than zero.
    SetCash(Hero(1).cash + 7);
    Open();
    TapHero(1);
    EXPECT_GT(m_menu.GetShownCash(), 7);
    EXPECT_LT(m_menu.GetShownCash(), Hero(1).cash + 7);
    Play(240);
    EXPECT_EQ(m_menu.GetShownCash(), 7);

    SetCash(100007);
    Play(80);
    // It counts upwards too: 80 steps make one second, so from 7 it gets to 3007 on its way to
    // 100007.
    EXPECT_NEAR(m_menu.GetShownCash(), 3007, 1) << "at most 3000 a second";
}

TEST_F(HeroMenuTest, TheShownCashIsExactForAnyCashTheRecordHolds) {
    // (1 << 24) + 1 is the first whole number that a float cannot hold, so a count kept in one
    // would show a neighbor.
    for (const int cash : {(1 << 24) + 1, INT32_MAX}) {
        SetCash(cash);
        Open();
        Play(1);
        EXPECT_EQ(m_menu.GetShownCash(), cash);
        GoBack();
    }
}

TEST_F(HeroMenuTest, AHeroIsPaidForOnce) {
    Save().UnlockLocation(Hero(1).skin);
    SetCash(3 * Hero(1).cash);
    Open();
    // The second tap finds hero 1 already chosen and the last finds it owned but not chosen;
    // neither may cost anything, which leaves two of the three prices.
    for (const int hero : {1, 1, 0, 1}) {
        TapHero(hero);
        EXPECT_EQ(User().heroIndex, hero);
    }
    EXPECT_EQ(ReadSavedUser().cash, 2 * Hero(1).cash);
    EXPECT_TRUE(Save().IsHeroUnlocked(1));
}

TEST_F(HeroMenuTest, NoCashBuysAHeroOfALockedLocation) {
    SetCash(1000000);
    Open();
    TapHero(FirstHeroOf(1));
    EXPECT_TRUE(IsPopupOpen());
    EXPECT_EQ(User().cash, 1000000);
    EXPECT_EQ(User().heroIndex, 0);

    DismissPopup();
    // Shows that the dismissed popup has given the focus back, so the list can still be left.
    GoBack();
    EXPECT_FALSE(m_menu.IsOpen());
}

TEST_F(HeroMenuTest, LeavingClearsTheCountOfNewHeroes) {
    Save().EditUserData([](UserData& user) { user.newHeroCount = 2; });
    Open();
    GoBack();
    EXPECT_EQ(ReadSavedUser().newHeroCount, 0);
}

TEST_F(HeroMenuTest, ScrollingAllocatesNothing) {
    for (int location = 0; location < kStadiumLocation; ++location) Save().UnlockLocation(location);
    SetCash(INT32_MAX);  // wider than its box
    EXPECT_EQ(CountAllocationsWhileScrolling(), 0);
}

}  // namespace
