#pragma once

#include <atomic>

#include "framework/core/CriticalSection.h"
#include "services/social/FacebookLib.h"
#include "services/social/MonitorStatus.h"

/// Latches the social service's answers, which may come from any thread.
class FacebookMonitor : public FacebookLibCallback {
public:
    void OnUserLogOut() override;
    void OnUserLogReady() override {}
    /// Goes on to ask for the friend list.
    void OnBasicInfoReady() override;
    void OnScoreReady() override { m_scoreReady = true; }
    void OnLeaderboardReady() override { Set(m_leaderboard, MONITOR_DONE); }
    void OnFriendListReady() override { Set(m_friendList, MONITOR_DONE); }

    MonitorStatus GetBasicInfoStatus() const { return Get(m_basicInfo); }
    MonitorStatus GetFriendListStatus() const { return Get(m_friendList); }
    MonitorStatus GetLeaderboardStatus() const { return Get(m_leaderboard); }
    bool IsScoreReady() const { return m_scoreReady; }

    /// A finished request becomes idle; a pending one stays pending.
    void ResetBasicInfoStatus() { Reset(m_basicInfo); }
    void ResetFriendListStatus() { Reset(m_friendList); }
    void ResetLeaderboardStatus() { Reset(m_leaderboard); }

private:
    MonitorStatus Get(const MonitorStatus& status) const;
    void Set(MonitorStatus& status, MonitorStatus value);
    void Reset(MonitorStatus& status);

    QLX::CriticalSection m_lock;
    MonitorStatus m_basicInfo = MONITOR_IDLE;
    MonitorStatus m_friendList = MONITOR_IDLE;
    MonitorStatus m_leaderboard = MONITOR_IDLE;
    std::atomic<bool> m_scoreReady = false;
};

extern FacebookMonitor g_fbMonitor;
