#pragma once

#include <memory>

#include "framework/core/CString.h"
#include "framework/core/Singleton.h"

/// The percentage at which an achievement is unlocked.
inline constexpr int kAchievementComplete = 100;

/// Called on whichever thread the leaderboard plug-in answers on.
class JexGameCenterCallback {
public:
    virtual ~JexGameCenterCallback() = default;

    virtual void AchievementReported(const QLX::CString<wchar_t>& name, int percent, bool ok) = 0;
    virtual void ScoreReported(const QLX::CString<wchar_t>& name, bool ok) = 0;
};

class JexPlayListener;

/// Sign-in, leaderboards and achievements, through the leaderboard plug-in.
class JexGameCenter : public QLX::Singleton<JexGameCenter> {
public:
    JexGameCenter();
    ~JexGameCenter() override;

    /// Replaces the earlier callback. Answers that come while there is none are dropped.
    void SetCallback(JexGameCenterCallback* callback);

    void Authenticate();
    bool IsAuthenticated() const;
    QLX::CString<wchar_t> GetPlayerId();

    /// Shows all the leaderboards.
    void ShowLeaderboard();
    void ShowLeaderboard(const QLX::CString<wchar_t>& name);
    /// The plug-in takes the low 32 bits of the score.
    void ReportScore(const QLX::CString<wchar_t>& name, long long score);

    /// Below 100, adds that many steps to the achievement; otherwise unlocks it.
    void ReportAchievement(const QLX::CString<wchar_t>& name, int percent);
    void ShowAchievements();

private:
    std::unique_ptr<JexPlayListener> m_playListener;
};
