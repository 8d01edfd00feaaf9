#pragma once

namespace QLX {

/// Converts as many whole characters as `src` holds and `dst` has room for, and reports the bytes
/// used and written. Where a name gives no byte order, it is little-endian.
using UnicodeConverter = void (*)(const unsigned char* src, int srcBytes, unsigned char* dst,
                                  int dstBytes, int& srcUsed, int& dstWritten);

// The readers work unit by unit: they neither join nor make surrogate pairs. UTF-8 is not
// validated, and ends at a NUL byte.
extern const UnicodeConverter DecodeUTF8_UTF32, DecodeUTF16LE_UTF32, DecodeUTF16BE_UTF32,
    DecodeUTF32LE_UTF32, DecodeUTF32BE_UTF32;
extern const UnicodeConverter DecodeUTF8_UTF16, DecodeUTF16LE_UTF16, DecodeUTF16BE_UTF16,
    DecodeUTF32LE_UTF16, DecodeUTF32BE_UTF16;

// The writers join and make surrogate pairs. UTF-8 and UTF-16 get U+FFFD for what is not Unicode.
extern const UnicodeConverter DecodeUTF32_UTF8, DecodeUTF32_UTF16, DecodeUTF32_UTF32;
extern const UnicodeConverter DecodeUTF16_UTF8, DecodeUTF16_UTF16, DecodeUTF16_UTF32;

}  // namespace QLX
