#pragma once

#include "framework/core/Singleton.h"
#include "services/social/CloudObject.h"

/// An `id` is the class name of the request's object. An empty `error` means success.
class JexCloudCallback {
public:
    virtual ~JexCloudCallback() = default;

    virtual void ConfigReturned(const CloudObject& config) = 0;
    virtual void QueryStarted(const QLX::CString<wchar_t>& id) = 0;
    virtual void QueryReturned(const QLX::CString<wchar_t>& id,
                               const QLX::Array<CloudObject>& objects,
                               const QLX::CString<wchar_t>& error) = 0;
    virtual void SaveStarted(const QLX::CString<wchar_t>& id) = 0;
    virtual void SaveReturned(const QLX::CString<wchar_t>& id,
                              const QLX::CString<wchar_t>& error) = 0;
};

/// The cloud service, simulated without a network. A request is reported as started at once, and
/// is answered a second or two later only if `JexNetworkMain` runs, which the game never starts.
class JexCloud : public QLX::Singleton<JexCloud> {
public:
    /// Looks for objects of `object`'s class whose `key` has the value, or one of the values.
    void Query(const CloudObject& object, const QLX::CString<wchar_t>& key,
               const QLX::CString<wchar_t>& value, JexCloudCallback* callback);
    void Query(const CloudObject& object, const QLX::CString<wchar_t>& key,
               const QLX::Array<QLX::CString<wchar_t>>& values, JexCloudCallback* callback);
    void Save(const CloudObject& object, const QLX::CString<wchar_t>& key,
              JexCloudCallback* callback);
    void QueryConfig(const CloudObject& object, JexCloudCallback* callback);
};

/// Marks the moments at which the player's record is worth a backup. The simulation keeps none.
inline void SaveCloudData() {}
