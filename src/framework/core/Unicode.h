#pragma once

#include "framework/core/CString.h"

namespace QLX {

class IIOStream;

/// Change the width of each character, with no encoding: only ASCII keeps its meaning.
void ConvertAtoW(const CString<char>& narrow, CString<wchar_t>& wide);
void ConvertWtoA(const CString<wchar_t>& wide, CString<char>& narrow);
inline CString<char> Narrow(const CString<wchar_t>& wide) {
    CString<char> narrow;
    ConvertWtoA(wide, narrow);
    return narrow;
}

/// The rest of a stream as text, in the encoding that its byte-order mark names, or else UTF-8.
CString<wchar_t> ReadText(IIOStream& stream);

/// Write a text with neither length nor terminator; a wide character becomes one 16-bit unit.
void WriteStringW(IIOStream& stream, const CString<wchar_t>& text);
void WriteStringA(IIOStream& stream, const CString<char>& text);
/// Replace `text` with up to `count` characters written that way. Return the bytes read.
int ReadStringW(IIOStream& stream, CString<wchar_t>& text, int count);
int ReadStringA(IIOStream& stream, CString<char>& text, int count);

constexpr char16_t GetBOM_UTF16() {
    return 0xFEFF;
}
constexpr char32_t GetBOM_UTF32() {
    return 0xFEFF;
}
void WriteBOM_UTF16(IIOStream& stream);
void WriteBOM_UTF32(IIOStream& stream);

/// Copy a text to little-endian UTF-32 or UTF-16, without a mark. Input that has no mark is
/// widened byte by byte. False when a stream is null or a write fails.
bool ConvertToUTF(IIOStream* in, IIOStream* out);
bool ConvertToUTF32(IIOStream* in, IIOStream* out);
bool ConvertToUTF16(IIOStream* in, IIOStream* out);

}  // namespace QLX
