#pragma once

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/core/HashMap.h"

/// A record of the cloud service: a class name, and texts by key in the order of adding.
class CloudObject {
public:
    struct Pair {
        QLX::CString<wchar_t> key;
        QLX::CString<wchar_t> value;
    };

    /// A known key takes the new value and keeps its place.
    void Add(const QLX::CString<wchar_t>& key, const QLX::CString<wchar_t>& value);
    /// Empty for a missing key.
    const QLX::CString<wchar_t>& GetValue(const QLX::CString<wchar_t>& key) const;
    const QLX::Array<Pair>& GetPairs() const { return m_pairs; }

    const QLX::CString<wchar_t>& GetClassName() const { return m_className; }
    void SetClassName(const QLX::CString<wchar_t>& name) { m_className = name; }

private:
    static constexpr int kBucketCount = 64;

    QLX::Array<Pair> m_pairs;
    QLX::HashMap<QLX::CString<wchar_t>, int> m_positions{kBucketCount};
    QLX::CString<wchar_t> m_className;
};

/// Gives `out` the class name and empty keys of "UserData". Any other class leaves it as it is.
void GetCloudObjectTemplate(const QLX::CString<wchar_t>& className, CloudObject& out);
