/*
 * Checks when a best score is sent to a platform leaderboard, sent again or held back. Calls go
 * from the monitor through the JexGameCenter singleton to a fake service, and answers return
 * through the service's listener to the callback that is set. The tests pass time in through
 * Update, so a minute's wait costs nothing.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/kit/Leaderboards.h"
#include "services/social/ScoreMonitor.h"

using QLX::CString;

namespace {

struct FakeService : kit::LeaderboardPlugin {
    void SubmitScore(const std::string& board, int32_t score) override {
        scores.push_back(score);
        if (confirmAtOnce) Listener().OnScoreSubmitted(board, score, {});
    }
    void IncrementAchievement(const std::string& name, int steps) override {
        Listener().OnIncrementalStep(name, steps);
    }
    void UnlockAchievement(const std::string& name) override { Listener().OnUnlocked(name, true); }

    std::vector<int> scores;
    bool confirmAtOnce = false;
};

class Leaderboard : public testing::Test {
protected:
    Leaderboard() {
        kit::InstallLeaderboards(&m_service);
        m_monitor.Initialize(L"best");
        JexGameCenter::GetInstance()->SetCallback(&m_monitor);
    }
    // This body runs before the members are destroyed, so the singleton goes while the monitor it
    // calls back still exists.
    ~Leaderboard() override { JexGameCenter::Destroy(); }

    void Run(int seconds) {
        for (int i = 0; i < 4 * seconds; ++i) m_monitor.Update(0.25F);
    }
    void Submit(int score) {
        m_monitor.SetScore(score);
        m_monitor.Update(0);
    }
    static void Confirm(const char* board) {
        FakeService::Listener().OnScoreSubmitted(board, 0, {});
    }

    FakeService m_service;
    ScoreMonitor m_monitor;
};

TEST_F(Leaderboard, SendsOnlyScoresThatBeatTheConfirmedOne) {
    m_service.confirmAtOnce = true;
    // 0 is not sent, the second 40 and the 30 do not beat the confirmed 40, and 41 does.
    for (const int score : {0, 40, 40, 30, 41}) {
        Submit(score);
        Run(20);
    }
    EXPECT_EQ(m_service.scores, (std::vector{40, 41}));
}

TEST_F(Leaderboard, ResendsThreeTimesFiveSecondsApart) {
    Submit(40);
    Confirm("another board");
    // Twenty steps of 0.25 make exactly 5 seconds, and the resend must come after that point, not
    // at it. After three unanswered resends 40 is given up, yet a higher score still goes out.
    Run(5);
    EXPECT_EQ(m_service.scores.size(), 1U);
    Run(1);
    EXPECT_EQ(m_service.scores.size(), 2U);
    Run(60);
    EXPECT_EQ(m_service.scores, (std::vector{40, 40, 40, 40}));

    Submit(50);
    m_monitor.Update(0);
    EXPECT_EQ(m_service.scores.back(), 50);
}

TEST_F(Leaderboard, ANewBestWaitsForTheSubmissionUnderWay) {
    Submit(40);
    Submit(50);
    Run(4);
    // A failure reported at 4 seconds starts the wait anew. Otherwise 40 would go out again soon
    // after 5 seconds, well within the second run, which ends at 8.
    m_monitor.ScoreReported(L"best", /*ok=*/false);
    Run(4);
    EXPECT_EQ(m_service.scores, std::vector{40});

    Confirm("best");
    m_monitor.Update(0);
    EXPECT_EQ(m_service.scores, (std::vector{40, 50}));
}

TEST_F(Leaderboard, StepsOrUnlocksAchievementsAndCutsScoresTo32Bits) {
    struct : JexGameCenterCallback {
        void AchievementReported(const CString<wchar_t>& name, int percent, bool) override {
            EXPECT_STREQ(name.GetString(), L"air");
            percents.push_back(percent);
        }
        void ScoreReported(const CString<wchar_t>&, bool) override {}
        std::vector<int> percents;
    } reports;

    JexGameCenter& center = *JexGameCenter::GetInstance();
    center.SetCallback(nullptr);
    center.ReportAchievement(L"air", 1);
    Confirm("best");
    center.SetCallback(&reports);
    // 99 goes out as steps, while 100 and 250 unlock the achievement, which is reported as 100.
    for (const int percent : {99, 100, 250}) center.ReportAchievement(L"air", percent);
    EXPECT_EQ(reports.percents, (std::vector{99, 100, 100}));

    center.ReportScore(L"best", (1LL << 32) + 7);
    EXPECT_EQ(m_service.scores, std::vector{7});
}

using LeaderboardThreads = Leaderboard;

TEST_F(LeaderboardThreads, TakesReportsFromAnotherThread) {
    constexpr int kBest = 2000;
    // The thread is stopped and joined when it leaves scope, before the fixture's destructor
    // destroys the singleton it reports to.
    const std::jthread reporter([](const std::stop_token& stop) {
        while (!stop.stop_requested()) Confirm("best");
    });
    for (int score = 1; score <= kBest; ++score) Submit(score);
    while (m_service.scores.back() != kBest) m_monitor.Update(0.01F);
    EXPECT_TRUE(std::is_sorted(m_service.scores.begin(), m_service.scores.end()));
}

}  // namespace
