#pragma once

#include <optional>

#include "framework/core/CString.h"
#include "framework/core/CriticalSection.h"
#include "services/social/JexGameCenter.h"

/// Sees the best score onto the leaderboard. A score goes out at most four times, five seconds
/// apart, until the service confirms it. Reports may come from any thread.
class ScoreMonitor : public JexGameCenterCallback {
public:
    void Initialize(const QLX::CString<wchar_t>& leaderboardId);
    /// The score that the leaderboard should hold. It is sent if it beats the confirmed one.
    void SetScore(int score);
    void Update(float dt);

    void AchievementReported(const QLX::CString<wchar_t>&, int, bool) override {}
    void ScoreReported(const QLX::CString<wchar_t>& name, bool ok) override;

private:
    /// The score to submit now, if any.
    std::optional<int> Advance(float dt);

    struct Submission {
        bool underWay = false;
        int wantedScore = 0;
        int sentScore = 0;
        int confirmedScore = 0;
        int resendCount = 0;
        float timer = 0;  ///< Seconds since the last sending or report.
    };

    QLX::CriticalSection m_lock;
    QLX::CString<wchar_t> m_leaderboardId;
    Submission m_submission;
};

extern ScoreMonitor g_scoreMonitor;
