/*
 * Stores a record as an array of pairs, which keeps the order, and a map from key to array index,
 * which makes lookup quick. Add must keep the two in step.
 */
#include "services/social/CloudObject.h"

using namespace QLX;

void CloudObject::Add(const CString<wchar_t>& key, const CString<wchar_t>& value) {
    if (const int* position = m_positions.Lookup(key)) {
        m_pairs[*position].value = value;
        return;
    }
    // The count before the push is the index the new pair will get.
    m_positions.Insert(key, m_pairs.GetCount());
    m_pairs.Push({key, value});
}

const CString<wchar_t>& CloudObject::GetValue(const CString<wchar_t>& key) const {
    // Static, because the result is a reference and must outlive the call.
    static const CString<wchar_t> empty;
    const int* position = m_positions.Lookup(key);
    return position ? m_pairs[*position].value : empty;
}

void GetCloudObjectTemplate(const CString<wchar_t>& className, CloudObject& out) {
    if (className != L"UserData") return;
    out.SetClassName(className);
    for (const wchar_t* key : {L"userid", L"email", L"bestscore", L"cash", L"skin", L"hero"}) {
        out.Add(key, L"");
    }
}
