/*
 * Records how far login, friend list and leaderboard have come, for code that polls. Get, Set and
 * Reset take a reference to the status member, so the member itself is read or written only once
 * the lock is held.
 */
#include "services/social/FacebookMonitor.h"

using namespace QLX;

FacebookMonitor g_fbMonitor;

void FacebookMonitor::OnUserLogOut() {
    const CriticalSection::BlockLock lock(m_lock);
    // Unlike Reset, a logout also drops pending requests.
    m_basicInfo = m_friendList = m_leaderboard = MONITOR_IDLE;
    m_scoreReady = false;
}

void FacebookMonitor::OnBasicInfoReady() {
    {
        const CriticalSection::BlockLock lock(m_lock);
        m_basicInfo = MONITOR_DONE;
        // Set before the request, or it would overwrite the answer that arrives during the call.
        m_friendList = MONITOR_PENDING;
    }
    // Outside the lock, because the service answers before it returns.
    FacebookLib::GetInstance()->RequestFriends();
}

MonitorStatus FacebookMonitor::Get(const MonitorStatus& status) const {
    const CriticalSection::BlockLock lock(m_lock);
    return status;
}

void FacebookMonitor::Set(MonitorStatus& status, MonitorStatus value) {
    const CriticalSection::BlockLock lock(m_lock);
    status = value;
}

void FacebookMonitor::Reset(MonitorStatus& status) {
    const CriticalSection::BlockLock lock(m_lock);
    if (status != MONITOR_PENDING) status = MONITOR_IDLE;
}
