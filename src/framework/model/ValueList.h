#pragma once

#include <type_traits>

#include "framework/core/Array.h"
#include "framework/core/CStringTokenizer.h"
#include "framework/core/StringUtil.h"

namespace QLX {

/// Splits a text into `int`s, `float`s or wide strings, and appends them. A malformed number is 0.
template <typename T>
void ParseValues(const wchar_t* text, Array<T>& values, const wchar_t* separators = L" \t\r\n") {
    for (CStringTokenizer<wchar_t> tokens(text, separators); tokens.FindToken();) {
        const wchar_t* token = tokens.GetToken().GetString();
        if constexpr (std::is_same_v<T, int>) {
            values.Push(wtoi(token));
        } else if constexpr (std::is_same_v<T, float>) {
            values.Push(static_cast<float>(wtof(token)));
        } else {
            values.Push(token);
        }
    }
}

}  // namespace QLX
