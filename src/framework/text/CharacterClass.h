#pragma once

// What line breaking needs to know about a character.

namespace QLX {

/// The white space that justification may widen: no line breaks.
template <typename T>
constexpr bool IsSpace(T c) {
    return c == L'\t' || c == L' ' || c == L'\u3000';
}

/// Written without spaces, so a line may break on either side of it. Hangul has spaces.
bool IsEastAsianChar(wchar_t c);
/// Whether a line may begin with the character.
bool IsBeginningChar(wchar_t c);
/// Whether a line may end with the character.
bool IsEndingChar(wchar_t c);

}  // namespace QLX
