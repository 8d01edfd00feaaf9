/*
 * Tests the Facebook service, whose answers arrive through the callback given to LogIn, here a
 * FacebookMonitor that keeps a status for each kind of request. The answers are in before the call
 * returns, so the tests check the monitor straight away. Sessions are counted, and the end of the
 * last one logs out. Further tests cover the generated avatars, and the last one polls the monitor
 * while another thread feeds it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <thread>

#include "framework/core/Color.h"
#include "framework/core/Math.h"
#include "framework/core/Random.h"
#include "services/social/Avatar.h"
#include "services/social/FacebookMonitor.h"
#include "support/Canvas.h"

namespace {

class Facebook : public testing::Test {
protected:
    // Gives the next test a new service, and does so while `m_monitor` still exists.
    ~Facebook() override { FacebookLib::Destroy(); }

    FacebookLib& m_service = *FacebookLib::GetInstance();
    FacebookMonitor m_monitor;
};

TEST_F(Facebook, LoggingInFetchesTheFriendsAndTheLastSessionLogsOut) {
    m_service.LogIn(true, &m_monitor);
    // No session is open, so this must neither log out nor take the count below 0: from -1, the
    // two starts and one end below would already log out.
    m_service.EndSession();
    EXPECT_EQ(m_monitor.GetBasicInfoStatus(), MONITOR_DONE);
    EXPECT_EQ(m_monitor.GetFriendListStatus(), MONITOR_DONE);

    m_service.StartSession();
    m_service.StartSession();
    m_service.EndSession();
    EXPECT_TRUE(m_service.IsLoggedIn());
    m_service.EndSession();
    EXPECT_FALSE(m_service.IsLoggedIn());
    EXPECT_EQ(m_monitor.GetFriendListStatus(), MONITOR_IDLE);
}

TEST_F(Facebook, ALogInWithoutACallbackLogsOutAndTellsNoOne) {
    m_service.LogIn(true, &m_monitor);
    m_service.LogIn(true, nullptr);
    EXPECT_FALSE(m_service.IsLoggedIn());
    m_service.RequestLeaderboard(1);
    m_service.StartSession();
    m_service.EndSession();
    // The second LogIn replaced the monitor, so it hears neither of the logout nor of later
    // requests. Its friend list therefore stays DONE.
    EXPECT_EQ(m_monitor.GetLeaderboardStatus(), MONITOR_IDLE);
    EXPECT_EQ(m_monitor.GetFriendListStatus(), MONITOR_DONE);
}

TEST_F(Facebook, AResetLeavesAPendingRequestPending) {
    m_monitor.OnBasicInfoReady();
    m_monitor.ResetBasicInfoStatus();
    m_monitor.ResetFriendListStatus();
    EXPECT_EQ(m_monitor.GetBasicInfoStatus(), MONITOR_IDLE);
    // Only an answered request goes back to idle. The friend list has not arrived, so it stays
    // pending.
    EXPECT_EQ(m_monitor.GetFriendListStatus(), MONITOR_PENDING);
}

TEST_F(Facebook, ScoresAsMuchOfTheLeaderboardAsIsAskedFor) {
    m_service.LogIn(true, &m_monitor);
    m_service.RequestLeaderboard(-3);
    EXPECT_EQ(m_monitor.GetLeaderboardStatus(), MONITOR_DONE);
    EXPECT_EQ(m_service.RefLbUser(0).GetScore(), FacebookUser::kNoScore);

    m_service.RequestLeaderboard(40);
    EXPECT_EQ(m_service.RefLbUser(11).GetScore(), 65000);
    EXPECT_EQ(m_service.RefFriend(12).GetScore(), FacebookUser::kNoScore);
}

TEST_F(Facebook, SendsTheScoreToTheFriendWithTheUsersId) {
    m_service.StartSession();
    EXPECT_EQ(m_service.FindFriend(0), nullptr);
    // Ids run one ahead of the index, and 0 is no friend's id.
    ASSERT_EQ(m_service.FindFriend(128), &m_service.RefFriend(127));

    m_service.RefUser().SetId(128);
    m_service.SetScore(207);
    m_service.SendScore();
    EXPECT_EQ(m_service.RefFriend(127).GetScore(), 207);
}

TEST_F(Facebook, AssigningAUserCopiesOnlyTheProfile) {
    FacebookUser source;
    source.SetId(5);
    source.SetFirstName(L"Source");
    FacebookUser target;
    target = source;
    EXPECT_STREQ(target.GetFirstName(), L"Source");
    // Assignment leaves the id alone, while the copy constructor below takes it along.
    EXPECT_EQ(target.GetId(), FacebookUser::kNoId);
    EXPECT_EQ(FacebookUser(source).GetId(), 5U);
}

TEST_F(Facebook, AnIconIsARealTexture) {
    const Canvas canvas(16, 16);
    const std::unique_ptr<QLX::ITexture> icon = m_service.LoadUserIcon(1);
    EXPECT_NE(icon->GetId(), 0U);
    EXPECT_EQ(icon->GetWidth(), 256);
}

TEST(Avatar, IsAnOpaquePastelGradient) {
    constexpr int kSize = 10;
    for (uint32_t seed = 0; seed < 20; ++seed) {
        const QLX::Surface avatar = PaintAvatar(seed, kSize, kSize);
        std::set<uint32_t> colors;
        for (int i = 0; i < kSize * kSize; ++i)
            colors.insert(avatar.GetColor(i % kSize, i / kSize));
        EXPECT_GT(colors.size(), kSize * kSize / 2U);
        for (const uint32_t color : colors) {
            ASSERT_EQ(QLX::AlphaOf(color), 255);
            // Both waves at their lowest give 0.7 - 0.3 = 0.4, or 102 of 255, and 101 allows for
            // rounding.
            ASSERT_GE(std::min({QLX::RedOf(color), QLX::GreenOf(color), QLX::BlueOf(color)}), 101);
        }
    }
}

TEST(Avatar, PaintsEachDrawInTheChannelThatItIsFor) {
    // In the top-left corner each channel is 0.7 + 0.15 (cos 2πr - sin 2πr) of its own draw r.
    const auto corner = [](float r) {
        const float wave = std::cos(QLX::kTwoPi * r) - std::sin(QLX::kTwoPi * r);
        return static_cast<int>((0.7F + 0.15F * wave) * 255);
    };
    for (const uint32_t seed : {3U, 11U, 29U}) {
        QLX::RNGTwister rng;
        rng.SetKey(seed);
        // Separate statements fix the order of the draws: red, green, blue.
        const float red = rng.GenerateF32(0, 1);
        const float green = rng.GenerateF32(0, 1);
        const float blue = rng.GenerateF32(0, 1);

        const uint32_t color = PaintAvatar(seed, 4, 4).GetColor(0, 0);
        EXPECT_EQ(QLX::RedOf(color), corner(red));
        EXPECT_EQ(QLX::GreenOf(color), corner(green));
        EXPECT_EQ(QLX::BlueOf(color), corner(blue));
    }
}

using FacebookThreads = Facebook;

TEST_F(FacebookThreads, PollsWhileAnotherThreadAnswers) {
    // The thread is stopped and joined when `service` goes out of scope, before the fixture
    // destroys what it uses.
    const std::jthread service([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            m_monitor.OnUserLogOut();
            m_service.LogIn(true, &m_monitor);
            m_monitor.OnScoreReady();
            m_monitor.OnLeaderboardReady();
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < 100; ++i) {
        while (m_monitor.GetFriendListStatus() != MONITOR_DONE || !m_monitor.IsScoreReady()) {
            std::this_thread::yield();
        }
        // Makes the next turn wait for a new answer.
        m_monitor.ResetFriendListStatus();
        m_monitor.ResetLeaderboardStatus();
    }
}

}  // namespace
