/*
 * Carries one submission at a time from a wanted score to a confirmed one. SetScore records the
 * target, Update asks Advance whether a sending is due and passes it to the game center, and
 * ScoreReported ends the submission or restarts the wait. They share m_submission under m_lock.
 */
#include "services/social/ScoreMonitor.h"

using namespace QLX;

namespace {

constexpr float kResendAfter = 5;  // seconds
constexpr int kMaxResends = 3;

}  // namespace

ScoreMonitor g_scoreMonitor;

void ScoreMonitor::Initialize(const CString<wchar_t>& leaderboardId) {
    const CriticalSection::BlockLock lock(m_lock);
    m_leaderboardId = leaderboardId;
    // The confirmed score starts again at 0, so the first score sent has to be above 0.
    m_submission = {};
}

void ScoreMonitor::SetScore(int score) {
    const CriticalSection::BlockLock lock(m_lock);
    m_submission.wantedScore = score;
}

void ScoreMonitor::Update(float dt) {
    // Outside the lock, because the service may report before it returns.
    if (const std::optional<int> score = Advance(dt)) {
        JexGameCenter::GetInstance()->ReportScore(m_leaderboardId, *score);
    }
}

std::optional<int> ScoreMonitor::Advance(float dt) {
    const CriticalSection::BlockLock lock(m_lock);
    Submission& submission = m_submission;
    submission.timer += dt;

    if (!submission.underWay) {
        if (submission.wantedScore <= submission.confirmedScore) return std::nullopt;
        submission.underWay = true;
        submission.sentScore = submission.wantedScore;
        submission.resendCount = 0;
    } else if (submission.timer <= kResendAfter) {
        return std::nullopt;
    } else if (submission.resendCount < kMaxResends &&
               submission.wantedScore == submission.sentScore) {
        // An unanswered 10 goes out at once and again after each wait of over 5 seconds, until
        // this count is 3.
        ++submission.resendCount;
    } else {
        // A newer best replaces the score that timed out, at the next update.
        if (submission.wantedScore > submission.sentScore) submission.underWay = false;
        return std::nullopt;
    }
    submission.timer = 0;
    return submission.sentScore;
}

void ScoreMonitor::ScoreReported(const CString<wchar_t>& name, bool ok) {
    const CriticalSection::BlockLock lock(m_lock);
    if (name != m_leaderboardId) return;
    if (ok) {
        m_submission.underWay = false;
        // Confirms what was sent, since the wanted score may have risen meanwhile; the next
        // Advance then sends the higher one.
        m_submission.confirmedScore = m_submission.sentScore;
    }
    // After a refusal the submission stays under way and waits a fresh 5 seconds.
    m_submission.timer = 0;
}
