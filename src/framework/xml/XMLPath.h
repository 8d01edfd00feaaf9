#pragma once

#include <cwchar>

#include "framework/core/CString.h"

namespace QLX {

/// Takes the first name off an element path. The name is empty when the path holds none.
inline StringHelper<wchar_t> TakePathComponent(const wchar_t*& path) {
    constexpr const wchar_t* kSeparators = L"/\\";
    if (!path) return {};
    const wchar_t* const name = path + std::wcsspn(path, kSeparators);
    path = name + std::wcscspn(name, kSeparators);
    return {name, static_cast<int>(path - name)};
}

inline bool HasPathComponent(const wchar_t* path) {
    return TakePathComponent(path).length > 0;
}

}  // namespace QLX
