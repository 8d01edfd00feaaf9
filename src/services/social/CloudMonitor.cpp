/*
 * Keeps the latest answers of the cloud service for code that polls. The service's callbacks store
 * status, error and results under m_lock, and the getters hand out copies made under the same
 * lock. There is one slot for queries and one for saves; request ids are ignored, so a newer
 * answer replaces an older one.
 */
#include "services/social/CloudMonitor.h"

using namespace QLX;

CloudMonitor g_cloudMonitor;

// The caller holds the lock.
void CloudMonitor::Request::Finish(const CString<wchar_t>& errorText) {
    error = errorText;
    status = error.IsEmpty() ? MONITOR_DONE : MONITOR_ERROR;
}

void CloudMonitor::ConfigReturned(const CloudObject& config) {
    const CriticalSection::BlockLock lock(m_lock);
    m_config = config;
}

void CloudMonitor::QueryStarted(const CString<wchar_t>&) {
    const CriticalSection::BlockLock lock(m_lock);
    // The results and error of the previous query stay readable until the new answer or
    // ClearQuery.
    m_query.status = MONITOR_PENDING;
}

void CloudMonitor::QueryReturned(const CString<wchar_t>&, const Array<CloudObject>& objects,
                                 const CString<wchar_t>& error) {
    const CriticalSection::BlockLock lock(m_lock);
    // Results and status change under one lock, so whoever sees the query done also finds its
    // objects.
    m_queryResults = objects;
    m_query.Finish(error);
}

void CloudMonitor::SaveStarted(const CString<wchar_t>&) {
    const CriticalSection::BlockLock lock(m_lock);
    m_save.status = MONITOR_PENDING;
}

void CloudMonitor::SaveReturned(const CString<wchar_t>&, const CString<wchar_t>& error) {
    const CriticalSection::BlockLock lock(m_lock);
    m_save.Finish(error);
}

CloudObject CloudMonitor::GetConfig() const {
    return Read(m_config);
}

MonitorStatus CloudMonitor::GetQueryStatus() const {
    return Read(m_query.status);
}

CString<wchar_t> CloudMonitor::GetQueryError() const {
    return Read(m_query.error);
}

int CloudMonitor::GetQueryObjectCount() const {
    const CriticalSection::BlockLock lock(m_lock);
    return m_queryResults.GetCount();
}

CloudObject CloudMonitor::GetQueryObject(int index) const {
    const CriticalSection::BlockLock lock(m_lock);
    // The check and the copy share one lock, so the array cannot shrink between them.
    return m_queryResults.IsValidIndex(index) ? m_queryResults[index] : CloudObject();
}

void CloudMonitor::ClearQuery() {
    const CriticalSection::BlockLock lock(m_lock);
    m_queryResults.RemoveAll();
    // This also turns a pending query idle, but does not cancel it: its answer is still latched
    // when it comes.
    m_query = {};
}

MonitorStatus CloudMonitor::GetSaveStatus() const {
    return Read(m_save.status);
}

CString<wchar_t> CloudMonitor::GetSaveError() const {
    return Read(m_save.error);
}

void CloudMonitor::ClearSave() {
    const CriticalSection::BlockLock lock(m_lock);
    m_save = {};
}
