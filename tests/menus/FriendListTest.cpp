/*
 * Plays the friend list on a `MenuStage` with taps, drags and counted frames, and checks how
 * logins, cloud answers and avatars change its entries. The login adds the friends and starts a
 * cloud query, whose answers raise values and change the ranking. Avatars are loaded one at a
 * time: the list points the global `g_ppIconTexture` at the entry to fill, and the worker clears
 * it when done. Session, query and request are global, so the fixture's destructor ends the
 * session and clears the query for the next test.
 */
#include <thread>

#include "menus/AvatarWorker.h"
#include "menus/FriendList.h"
#include "menus/MenuStage.h"
#include "services/social/CloudMonitor.h"
#include "services/social/FacebookMonitor.h"
#include "services/social/JexNetwork.h"
#include "support/AllocationCounter.h"

using namespace QLX;

namespace {

using Friend = FriendList::Friend;

std::wstring TextOf(const TextBox& box) {
    return box.GetText().GetString();
}

// Numbers are given as text, and the list has to parse them. The skin is always 3 and comes back
// as the friend's `badge`.
CloudObject MakeCloudUser(const wchar_t* id, const wchar_t* score, const wchar_t* cash) {
    CloudObject user;
    user.Add(L"userid", id);
    user.Add(L"bestscore", score);
    user.Add(L"cash", cash);
    user.Add(L"skin", L"3");
    return user;
}

class FriendListTest : public MenuStage {
protected:
    FriendListTest() {
        Social().StartSession();
        Save().SetStatData({.bestScore = 1500});
        m_list.Initialize(Vertices(), {-288, -220, 0}, 576, 450);
        m_list.Enable(true);
        m_root.AddChild(&m_list);
        Play(20);
    }
    ~FriendListTest() override {
        Social().EndSession();
        FacebookLib::Destroy();
        AdvanceTransactions(10);
        g_cloudMonitor.ClearQuery();
    }

    static FacebookLib& Social() { return *FacebookLib::GetInstance(); }
    // Places count from 0, so the entry at place 1 shows the rank "2.".
    const Friend& Ranked(int place) const { return *m_list.GetOrder()[place]; }

    void Connect() {
        Tap(0, 100);
        Play(1);
        Play(100);
    }
    /// Runs the avatar worker until it has served one request.
    void ServeOneAvatar() {
        // The worker runs here, where the GL context is.
        std::thread stopper([] {
            // Polls under the lock that guards the request, and releases it before each yield so
            // that the worker can get in. An empty slot counts as served, so a request must be
            // pending on entry or the worker may be stopped before it has loaded anything.
            for (bool served = false; !served; std::this_thread::yield()) {
                const CriticalSection::BlockLock lock(g_facebookUserLock);
                served = !g_ppIconTexture;
            }
            g_loadThreadState = LoadThreadState::Stopped;
        });
        // Returns only once the other thread has set the state to Stopped. The frame after the
        // join lets the list show the texture and ask for the next one.
        LoadFriendTextures(nullptr);
        stopper.join();
        Play(1);
    }
    // The monitor only holds the answer; the list takes it in during the frame that follows and
    // leaves no objects behind.
    void AnswerFromCloud(const Array<CloudObject>& users) {
        g_cloudMonitor.QueryReturned(L"UserData", users, L"");
        Play(1);
    }

    FriendList m_list;
};

TEST_F(FriendListTest, FriendsComeWithTheLoginAndGoWithTheLogout) {
    ASSERT_EQ(m_list.GetOrder().GetCount(), 1);
    EXPECT_EQ(Ranked(0).name, L"You");

    Connect();
    ASSERT_EQ(m_list.GetOrder().GetCount(), 1 + Social().GetFriendCount());
    EXPECT_EQ(Ranked(0).name, L"Sam Sample");
    EXPECT_EQ(TextOf(Ranked(0).view->score), L"1,500");
    EXPECT_EQ(TextOf(Ranked(1).view->rank), L"2.");
    EXPECT_EQ(TextOf(Ranked(1).view->score), L"No score yet");
    EXPECT_EQ(g_cloudMonitor.GetQueryStatus(), MONITOR_PENDING);

    Social().EndSession();
    Play(1);
    ASSERT_EQ(m_list.GetOrder().GetCount(), 1);
    EXPECT_EQ(Ranked(0).name, L"You");
    // The request pointed into an entry of the list, so it has to be withdrawn with the logout, or
    // the worker could write to an entry that is gone.
    EXPECT_EQ(g_ppIconTexture, nullptr);
}

TEST_F(FriendListTest, RowsComeInAsQuicklyAfterALongSpellLoggedOut) {
    // `Connect` plays 101 frames, and the rows must be fully in by then, however long the list has
    // been running.
    Play(8000);
    Connect();
    EXPECT_GT(Ranked(0).view->background.GetOpacity(), 0.99f);
}

TEST_F(FriendListTest, TheCloudRaisesFriendsValuesAndNeverLowersThem) {
    Connect();
    // The users with id 0 and with no id would lead with 99,999 if they were accepted. Without
    // them the order is 20,000 for 100, 1,500 for the player and 900 for 7. The second answer,
    // with lower values for 100, must change nothing.
    AnswerFromCloud({MakeCloudUser(L"100", L"20000", L"1200"), MakeCloudUser(L"0", L"99999", L"1"),
                     MakeCloudUser(L"7", L"900", L"0"), MakeCloudUser(L"", L"99999", L"1")});
    AnswerFromCloud({MakeCloudUser(L"100", L"5", L"5")});

    EXPECT_EQ(Ranked(0).id, 100U);
    EXPECT_EQ(Ranked(0).badge, 3);
    EXPECT_EQ(TextOf(Ranked(0).view->score), L"20,000");
    EXPECT_EQ(TextOf(Ranked(0).view->cash), L"1,200");
    EXPECT_EQ(Ranked(1).kind, Friend::Kind::Player);
    EXPECT_EQ(Ranked(1).score, 1500);
    EXPECT_EQ(Ranked(2).id, 7U);
    EXPECT_EQ(TextOf(Ranked(2).view->cash), L"");
    EXPECT_EQ(g_cloudMonitor.GetQueryObjectCount(), 0);

    // The player's own score is taken from the save while the list is open: 30,000 now beats
    // 20,000.
    Save().SetStatData({.bestScore = 30000});
    Play(1);
    EXPECT_EQ(Ranked(0).name, L"Sam Sample");
}

TEST_F(FriendListTest, EveryEntryInViewHasARowAndScrollingAllocatesNothing) {
    Connect();
    const auto throwUp = [this] {
        Drag(200, -200, 2);
        Release(0, -200);
        for (int frame = 0; frame < 20; ++frame) {
            Play(4);
            for (const Friend* entry : m_list.GetOrder()) {
                // Rows belong to entries only while these are in view, so a visible entry without
                // a row and a hidden one that keeps its row are both errors.
                ASSERT_EQ(entry->view != nullptr, entry->visible);
            }
        }
    };
    // Scrolls once before the counting starts, so that whatever is allocated on first use does not
    // count.
    throwUp();
    const AllocationCounter allocations;
    for (int i = 0; i < 4; ++i) throwUp();
    EXPECT_EQ(allocations.Count(), 0);
    Play(200);
    EXPECT_TRUE(m_list.GetOrder().Last()->visible);
}

TEST_F(FriendListTest, TheWorkerLoadsAnAvatarWhichIsDroppedFarFromTheWindow) {
    Connect();
    ASSERT_EQ(g_ppIconTexture, &Ranked(0).avatar);

    ServeOneAvatar();
    ASSERT_TRUE(Ranked(0).avatar);
    EXPECT_EQ(Ranked(0).view->icon.GetAnimation().texture, Ranked(0).avatar.get());
    // With the first avatar served, the request has moved on to the next place.
    EXPECT_EQ(g_loadUserId, Ranked(1).id);

    // Two throws take the first row far enough from the window for its texture to be released.
    for (int i = 0; i < 2; ++i) {
        Drag(200, -200, 1);
        Release(0, -200);
        Play(100);
    }
    EXPECT_FALSE(Ranked(0).avatar);
}

TEST_F(FriendListTest, TheAnonymousPlayerDoesNotKeepTheAvatarOfTheUserWhoLoggedOut) {
    Connect();
    ASSERT_EQ(g_ppIconTexture, &Ranked(0).avatar);
    ServeOneAvatar();
    ASSERT_TRUE(Ranked(0).avatar);

    Social().EndSession();
    Play(1);
    EXPECT_EQ(Ranked(0).name, L"You");
    EXPECT_FALSE(Ranked(0).avatar);
    // The icon must fall back to some other texture instead of showing none.
    EXPECT_NE(Ranked(0).view->icon.GetAnimation().texture, nullptr);
}

TEST_F(FriendListTest, InvitingIsOfferedOnlyAfterTheLogin) {
    // The same tap as the one below, but before the login, where it must log nothing.
    Tap(150, 460);
    Connect();
    EXPECT_TRUE(m_events.empty());
    AgePlayer();
    Save().SetStatData({.roundCount = 7});
    Tap(150, 460);
    EXPECT_EQ(m_events["FacebookAddFriend"],
              (Events{{{"RoundCount", "7"}, {"AppRunTime", "1 h"}, {"TimeFromInstall", "3 d"}}}));
}

TEST_F(FriendListTest, InvitableAndConnectEntriesShowAPromptInPlaceOfAScore) {
    Friend entry;
    FriendList::FriendView view;
    FriendList::InitFriend(L"Kim", 5, 100, 0, 0, true, entry);
    m_list.InitView(entry, view);
    EXPECT_EQ(TextOf(view.score), L"Invite");

    // Reuses the entry and its view, so the "Invite" from before has to be cleared and not just
    // left unset.
    FriendList::InitLogin(entry);
    m_list.InitView(entry, view);
    EXPECT_EQ(TextOf(view.score), L"");
    EXPECT_EQ(view.name.GetText(), GetGameString(L"FriendListConnectReward"));
}

}  // namespace
