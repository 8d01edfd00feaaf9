/*
 * Tests the cloud service, which answers requests from a queue of timed transactions with made-up
 * data. A test sends requests, moves time on with AdvanceTransactions and reads the answers from a
 * CloudMonitor. The queue outlives a test, so the fixture runs it empty. The last test lets a
 * network thread deliver the answers instead, while the test thread polls the monitor.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "framework/core/Format.h"
#include "framework/core/Random.h"
#include "services/social/CloudMonitor.h"
#include "services/social/JexGameCenter.h"
#include "services/social/JexNetwork.h"

namespace {

TEST(CloudObject, KeepsItsKeysInOrderAndCopiesByValue) {
    CloudObject user;
    GetCloudObjectTemplate(L"Other", user);
    EXPECT_TRUE(user.GetPairs().IsEmpty());

    GetCloudObjectTemplate(L"UserData", user);
    CloudObject copy = user;
    copy.Add(L"bestscore", L"207");
    ASSERT_EQ(copy.GetPairs().GetCount(), 6);
    // Index 2 is the key's place in the template; an appended pair would stand last, at 5.
    EXPECT_STREQ(copy.GetPairs()[2].value.GetString(), L"207");
    EXPECT_STREQ(copy.GetValue(L"bestscore").GetString(), L"207");
    EXPECT_TRUE(user.GetValue(L"bestscore").IsEmpty());
    EXPECT_TRUE(copy.GetValue(L"unknown").IsEmpty());
}

class Cloud : public testing::Test {
protected:
    // Runs before the members go, so that no waiting request is left with a pointer to
    // `m_monitor`.
    ~Cloud() override { AdvanceTransactions(60); }

    JexCloud& m_cloud = *JexCloud::GetInstance();
    CloudMonitor m_monitor;
    CloudObject m_object;
};

TEST_F(Cloud, AnswersAfterOneToTwoSeconds) {
    m_cloud.Query(m_object, L"userid", L"1", &m_monitor);
    m_cloud.Save(m_object, L"userid", &m_monitor);
    m_cloud.QueryConfig(m_object, &m_monitor);
    AdvanceTransactions(0.99F);
    EXPECT_EQ(m_monitor.GetQueryStatus(), MONITOR_PENDING);
    EXPECT_EQ(m_monitor.GetSaveStatus(), MONITOR_PENDING);

    // Brings the total to 2.01 seconds, just past the longest delay.
    AdvanceTransactions(1.02F);
    EXPECT_EQ(m_monitor.GetQueryStatus(), MONITOR_DONE);
    EXPECT_EQ(m_monitor.GetSaveStatus(), MONITOR_DONE);
    EXPECT_FALSE(m_monitor.GetConfig().GetValue(L"waves").IsEmpty());
    ASSERT_EQ(m_monitor.GetQueryObjectCount(), 5);
    EXPECT_STREQ(m_monitor.GetQueryObject(4).GetValue(L"userid").GetString(), L"4");
}

TEST_F(Cloud, MakesUpAnswersWithTheCLibrarysAndTheGamesGenerators) {
    struct Reports : JexGameCenterCallback {
        void AchievementReported(const QLX::CString<wchar_t>& /*name*/, int /*percent*/,
                                 bool ok) override {
            flags.push_back(ok);
        }
        void ScoreReported(const QLX::CString<wchar_t>& /*name*/, bool ok) override {
            flags.push_back(ok);
        }
        std::vector<bool> flags;
    } reports;
    constexpr long kSeed = 207;
    srand48(kSeed);
    std::vector<bool> flags;
    // Foretells the eight flags: lrand48 gives 0 to 2^31 - 1, so a draw above 0x3FFFFFFF is in the
    // upper half. The same seed is set again below, and the service must draw in the same order.
    for (int i = 0; i < 8; ++i) flags.push_back(lrand48() > 0x3FFFFFFF);
    // A copy, so foretelling the bricks does not advance the game's generator.
    QLX::RNGTwister bricks = QLX::g_rng;

    srand48(kSeed);
    for (int i = 0; i < 4; ++i) {
        AddTransaction(TransactionType::Score, 0, L"", &reports);
        AddTransaction(TransactionType::Achievement, 0, L"", &reports);
    }
    AddTransaction(TransactionType::Query, 0, L"UserData", &m_monitor);
    // All nine requests have no delay and are due at once, in the order they were added.
    AdvanceTransactions(0);
    EXPECT_EQ(reports.flags, flags);
    for (int i = 0; i < 5; ++i) {
        const int brick = static_cast<int>(bricks.GenerateU32(0, 23));
        EXPECT_STREQ(m_monitor.GetQueryObject(i).GetValue(L"brick").GetString(),
                     QLX::ToDecimalW(brick).GetString());
    }
}

TEST_F(Cloud, DropsTheSeventeenthRequestAfterStartingIt) {
    for (int i = 0; i < 15; ++i) m_cloud.QueryConfig(m_object, &m_monitor);
    m_cloud.Save(m_object, L"", &m_monitor);
    // Fifteen configs and the save fill the sixteen places. The query is marked pending and then
    // finds no room, so it stays pending.
    m_cloud.Query(m_object, L"", L"", &m_monitor);
    AdvanceTransactions(3);
    EXPECT_EQ(m_monitor.GetSaveStatus(), MONITOR_DONE);
    EXPECT_EQ(m_monitor.GetQueryStatus(), MONITOR_PENDING);
}

TEST_F(Cloud, TakesARequestWithoutACallbackAndKeepsNoPlaceForIt) {
    m_cloud.Query(m_object, L"", L"", nullptr);
    m_cloud.Save(m_object, L"", nullptr);
    m_cloud.QueryConfig(m_object, nullptr);
    // Had the three requests above taken places, the save would be the nineteenth and stay
    // pending.
    for (int i = 0; i < 15; ++i) m_cloud.QueryConfig(m_object, &m_monitor);
    m_cloud.Save(m_object, L"", &m_monitor);
    AdvanceTransactions(3);
    EXPECT_EQ(m_monitor.GetSaveStatus(), MONITOR_DONE);
}

TEST_F(Cloud, LatchesAnErrorUntilItIsCleared) {
    m_monitor.QueryReturned(L"", {m_object}, L"offline");
    m_monitor.SaveReturned(L"", L"full");
    m_monitor.ClearQuery();
    EXPECT_EQ(m_monitor.GetQueryStatus(), MONITOR_IDLE);
    EXPECT_TRUE(m_monitor.GetQueryError().IsEmpty());
    EXPECT_TRUE(m_monitor.GetQueryObject(0).GetPairs().IsEmpty());
    EXPECT_EQ(m_monitor.GetSaveStatus(), MONITOR_ERROR);
    EXPECT_STREQ(m_monitor.GetSaveError().GetString(), L"full");
}

using CloudThreads = Cloud;

TEST_F(CloudThreads, PollsWhileTheNetworkThreadAnswers) {
    // Raised before the thread starts, and lowered before `network` is joined at the end of the
    // scope.
    ++g_netThreadRefCount;
    const std::jthread network(JexNetworkMain);
    for (int i = 0; i < 50; ++i) {
        // Without this the wait below would end at once on the last answer.
        m_monitor.ClearQuery();
        AddTransaction(TransactionType::Query, 0.001F, L"UserData", &m_monitor);
        while (m_monitor.GetQueryObject(4).GetPairs().IsEmpty()) std::this_thread::yield();
        // Objects and status have to change together: whoever sees the fifth object must also see
        // DONE.
        EXPECT_EQ(m_monitor.GetQueryStatus(), MONITOR_DONE);
    }
    AddTransaction(TransactionType::SignIn, 0.001F, L"");
    while (!g_bGameCenterAuthenticated) std::this_thread::yield();
    --g_netThreadRefCount;
}

}  // namespace
