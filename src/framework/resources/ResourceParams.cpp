/*
 * Keeps an entry's attributes as an ordered list that is searched from the front, with the name
 * and type also copied out for direct access. The number getters go through GetParamValue and use
 * the fallback when it returns an empty string.
 */
#include "framework/resources/ResourceParams.h"

#include <algorithm>

#include "framework/core/StringUtil.h"

namespace QLX {

ResourceParams::ResourceParams(std::initializer_list<Param> params) {
    for (const auto& [name, value] : params) AddParam(name, value);
}

void ResourceParams::AddParam(const CString<wchar_t>& name, const CString<wchar_t>& value) {
    if (name == L"name") m_name = value;
    if (name == L"type") m_type = value;
    m_params.Push({name, value});
}

const CString<wchar_t>& ResourceParams::GetParamValue(const wchar_t* name) const {
    // Static, so that the reference returned for a missing parameter stays valid after the call.
    static const CString<wchar_t> missing;
    for (const Param& param : m_params) {
        if (param.name == name) return param.value;
    }
    return missing;
}

int ResourceParams::GetInt(const wchar_t* name, int fallback) const {
    const CString<wchar_t>& value = GetParamValue(name);
    return value.IsEmpty() ? fallback : wtoi(value.GetString());
}

float ResourceParams::GetFloat(const wchar_t* name, float fallback) const {
    const CString<wchar_t>& value = GetParamValue(name);
    return value.IsEmpty() ? fallback : static_cast<float>(wtof(value.GetString()));
}

bool ResourceParams::operator==(const ResourceParams& other) const {
    // Given both ends, std::equal also finds lists of different lengths unequal.
    return std::equal(m_params.begin(), m_params.end(), other.m_params.begin(),
                      other.m_params.end(),
                      [](const Param& a, const Param& b) { return a.value == b.value; });
}

}  // namespace QLX
