#pragma once

#include <initializer_list>

#include "framework/core/Array.h"
#include "framework/core/CString.h"

namespace QLX {

/// The attributes of one entry of a resource script, in the order written.
class ResourceParams {
public:
    struct Param {
        CString<wchar_t> name;
        CString<wchar_t> value;
    };

    ResourceParams() = default;
    ResourceParams(std::initializer_list<Param> params);

    /// A name may repeat; lookups find the first.
    void AddParam(const CString<wchar_t>& name, const CString<wchar_t>& value);

    const CString<wchar_t>& GetName() const { return m_name; }
    const CString<wchar_t>& GetType() const { return m_type; }
    const Array<Param>& GetParamList() const { return m_params; }

    /// Empty when there is no such parameter.
    const CString<wchar_t>& GetParamValue(const wchar_t* name) const;
    /// `fallback` stands in for a parameter that is missing or empty.
    int GetInt(const wchar_t* name, int fallback = 0) const;
    float GetFloat(const wchar_t* name, float fallback = 0) const;

    /// Compares the values one by one, and not their names.
    bool operator==(const ResourceParams& other) const;

private:
    CString<wchar_t> m_name;
    CString<wchar_t> m_type;
    Array<Param> m_params;
};

}  // namespace QLX
