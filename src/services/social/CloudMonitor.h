#pragma once

#include "framework/core/CriticalSection.h"
#include "services/social/JexCloud.h"
#include "services/social/MonitorStatus.h"

/// Latches the cloud service's answers, which may come from any thread.
class CloudMonitor : public JexCloudCallback {
public:
    void ConfigReturned(const CloudObject& config) override;
    void QueryStarted(const QLX::CString<wchar_t>& id) override;
    void QueryReturned(const QLX::CString<wchar_t>& id, const QLX::Array<CloudObject>& objects,
                       const QLX::CString<wchar_t>& error) override;
    void SaveStarted(const QLX::CString<wchar_t>& id) override;
    void SaveReturned(const QLX::CString<wchar_t>& id, const QLX::CString<wchar_t>& error) override;

    CloudObject GetConfig() const;

    MonitorStatus GetQueryStatus() const;
    QLX::CString<wchar_t> GetQueryError() const;
    int GetQueryObjectCount() const;
    /// Empty past the count, which a new answer can lower at any moment.
    CloudObject GetQueryObject(int index) const;
    void ClearQuery();

    MonitorStatus GetSaveStatus() const;
    QLX::CString<wchar_t> GetSaveError() const;
    void ClearSave();

    /// The save object is the GL thread's alone, and is not locked.
    CloudObject& GetSaveObject() { return m_saveObject; }
    void SetSaveObject(const CloudObject& object) { m_saveObject = object; }

private:
    struct Request {
        MonitorStatus status = MONITOR_IDLE;
        QLX::CString<wchar_t> error;

        void Finish(const QLX::CString<wchar_t>& errorText);
    };

    /// A copy of the member, made under the lock.
    template <typename T>
    T Read(const T& member) const {
        const QLX::CriticalSection::BlockLock lock(m_lock);
        return member;
    }

    QLX::CriticalSection m_lock;
    QLX::Array<CloudObject> m_queryResults;
    Request m_query;
    Request m_save;
    CloudObject m_saveObject;
    CloudObject m_config;
};

extern CloudMonitor g_cloudMonitor;
