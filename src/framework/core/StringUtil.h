#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

// Helpers for raw, terminated texts. One byte is one character here; encodings are in Unicode.h.
namespace QLX {

/// Copies the low bytes of at most `size` - 1 characters, terminates, and returns their number.
/// With a null `dst`, returns the length of `src`.
unsigned WideToMultiByte(char* dst, const wchar_t* src, unsigned size);
/// Converts at most `srcCount` characters. The result is also stored in `*written`.
unsigned WideToMultiByte_s(unsigned* written, char* dst, unsigned dstSize, const wchar_t* src,
                           unsigned srcCount);

/// The reverse of `WideToMultiByte`. Bytes are sign-extended: those from 0x80 up become negative.
unsigned MultiByteToWide(wchar_t* dst, const char* src, unsigned size);
/// Unlike in `WideToMultiByte_s`, `srcCount` includes the terminator.
unsigned MultiByteToWide_s(unsigned* written, wchar_t* dst, unsigned dstSize, const char* src,
                           unsigned srcCount);

/// One byte as `MultiByteToWide` widens it, whether or not this processor's `char` has a sign.
constexpr wchar_t Widen(char byte) {
    constexpr int kSignBit = 0x80;
    return static_cast<wchar_t>((static_cast<unsigned char>(byte) ^ kSignBit) - kSignBit);
}

/// Tab to carriage return, the space and the ideographic space.
constexpr bool IsWhiteSpace(wchar_t c) {
    return (c >= L'\t' && c <= L'\r') || c == L' ' || c == L'\u3000';
}

/// A narrow character changes only if it is an ASCII letter.
constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
wchar_t ToLower(wchar_t c);

/// The low 32 bits of an address.
inline unsigned PtrToUInt(const void* pointer) {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(pointer));
}

int StringLengthA(const char* text);
int StringLengthA_s(const char* text, unsigned max);
/// The wide forms give -1 for null.
int StringLengthW(const wchar_t* text);
int StringLengthW_s(const wchar_t* text, unsigned max);

void StringCopyA(char* dst, const char* src);
void StringCopyW(wchar_t* dst, const wchar_t* src);
/// The bounded forms write no terminator.
void StringCopyA_s(char* dst, unsigned count, const char* src);
void StringCopyW_s(wchar_t* dst, unsigned bytes, const wchar_t* src);

/// Order two texts as `strcmp` does, ignoring case. They give 0 when either text is null.
int StringCmpA_i(const char* a, const char* b);
int StringCmpA_ni(const char* a, const char* b, unsigned count);
int StringCmpW_i(const wchar_t* a, const wchar_t* b);
int StringCmpW_ni(const wchar_t* a, const wchar_t* b, unsigned count);

/// Read the number that a text starts with, or 0. The wide forms see its first 127 characters.
int atoi(const char* text);
double atof(const char* text);
int wtoi(const wchar_t* text);
double wtof(const wchar_t* text);

/// Return the length written, or -1 when the text and its terminator do not fit.
[[gnu::format(printf, 3, 4)]] int StringPrintfA(char* buffer, unsigned size, const char* format,
                                                ...);
int StringPrintfW(wchar_t* buffer, unsigned size, const wchar_t* format, ...);

/// The framework's wide printf. Returns the length written, or -1 with `dst` untouched when the
/// text and its terminator do not fit. It allocates nothing, and differs from the C library's:
/// - `%s` and `%c` are narrow, `%ls` and `%lc` wide; there are no other length modifiers.
/// - `%e`, `%f`, `%g` and `%a` all mean `%g`, so a precision counts significant digits.
/// - Flags, the precision and upper case last to the end of the format. A width is used once.
/// - What is not a conversion is copied without its `%`.
int vswprintf(wchar_t* dst, size_t size, const wchar_t* format, va_list args);

}  // namespace QLX
