/*
 * Measures, copies, converts, compares, parses and formats raw texts, mostly as thin narrow and
 * wide wrappers round a few shared templates. `LengthWithin` bounds the scans of the conversions
 * and the sized copies, `ConvertText` serves both directions of widening, and `CompareFolded`
 * serves the comparisons. Wide numbers are first narrowed into a fixed buffer and then parsed by
 * the narrow functions.
 */
#include "framework/core/StringUtil.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <type_traits>

namespace QLX {
namespace {

template <typename T>
unsigned LengthWithin(const T* text, unsigned max) {
    unsigned length = 0;
    while (length < max && text[length]) ++length;
    return length;
}

template <typename To, typename From, typename Conversion>
unsigned ConvertText(To* dst, const From* src, unsigned size, Conversion convert) {
    if (!dst) return LengthWithin(src, UINT_MAX);
    // This must come before `size - 1`, which would wrap round to a huge limit.
    if (size == 0) return 0;
    // One cell is kept for the terminator: with `size` 5, a text of 7 characters is cut to 4, and
    // 4 is returned.
    const unsigned length = LengthWithin(src, size - 1);
    *std::transform(src, src + length, dst, convert) = 0;
    return length;
}

// The result is unsigned so that bytes from 0x80 up sort after ASCII, even where `char` has a
// sign.
template <typename T>
std::make_unsigned_t<T> Fold(T c) {
    return ToLower(c);
}

template <typename T>
int CompareFolded(const T* a, const T* b, unsigned count) {
    if (!a || !b) return 0;
    for (; count > 0; --count, ++a, ++b) {
        if (Fold(*a) != Fold(*b)) return Fold(*a) < Fold(*b) ? -1 : 1;
        // The two characters are equal here, so testing one finds the end of both texts.
        if (!*a) break;
    }
    return 0;
}

auto NarrowNumber(const wchar_t* text) {
    constexpr unsigned kCells = 128;
    // Zero-filled, so a null text reads as an empty one and parses to 0.
    std::array<char, kCells> narrow{};
    if (text) WideToMultiByte(narrow.data(), text, kCells);
    return narrow;
}

}  // namespace

unsigned WideToMultiByte(char* dst, const wchar_t* src, unsigned size) {
    return ConvertText(dst, src, size, [](wchar_t c) { return static_cast<char>(c); });
}

unsigned WideToMultiByte_s(unsigned* written, char* dst, unsigned dstSize, const wchar_t* src,
                           unsigned srcCount) {
    // One more than `srcCount` leaves room for the terminator: 3 characters into 10 cells pass
    // size 4. Comparing first keeps the sum from overflowing.
    const unsigned length = WideToMultiByte(dst, src, srcCount < dstSize ? srcCount + 1 : dstSize);
    if (written) *written = length;
    return length;
}

unsigned MultiByteToWide(wchar_t* dst, const char* src, unsigned size) {
    return ConvertText(dst, src, size, Widen);
}

unsigned MultiByteToWide_s(unsigned* written, wchar_t* dst, unsigned dstSize, const char* src,
                           unsigned srcCount) {
    const unsigned length = MultiByteToWide(dst, src, std::min(dstSize, srcCount));
    if (written) *written = length;
    return length;
}

wchar_t ToLower(wchar_t c) {
    return static_cast<wchar_t>(std::towlower(c));
}

int StringLengthA(const char* text) {
    return static_cast<int>(std::strlen(text));
}

int StringLengthA_s(const char* text, unsigned max) {
    return static_cast<int>(LengthWithin(text, max));
}

int StringLengthW(const wchar_t* text) {
    // The limit is `INT_MAX` so that the length still fits the signed result.
    return StringLengthW_s(text, INT_MAX);
}

int StringLengthW_s(const wchar_t* text, unsigned max) {
    return text ? static_cast<int>(LengthWithin(text, max)) : -1;
}

void StringCopyA(char* dst, const char* src) {
    std::strcpy(dst, src);
}

void StringCopyW(wchar_t* dst, const wchar_t* src) {
    std::wcscpy(dst, src);
}

void StringCopyA_s(char* dst, unsigned count, const char* src) {
    std::copy_n(src, LengthWithin(src, count), dst);
}

void StringCopyW_s(wchar_t* dst, unsigned bytes, const wchar_t* src) {
    // The limit is in bytes: where `wchar_t` takes 4 bytes, 10 bytes allow 2 characters.
    std::copy_n(src, LengthWithin(src, bytes / sizeof(wchar_t)), dst);
}

int StringCmpA_i(const char* a, const char* b) {
    return CompareFolded(a, b, UINT_MAX);
}

int StringCmpA_ni(const char* a, const char* b, unsigned count) {
    return CompareFolded(a, b, count);
}

int StringCmpW_i(const wchar_t* a, const wchar_t* b) {
    return CompareFolded(a, b, UINT_MAX);
}

int StringCmpW_ni(const wchar_t* a, const wchar_t* b, unsigned count) {
    return CompareFolded(a, b, count);
}

int atoi(const char* text) {
    constexpr int kDecimal = 10;
    return static_cast<int>(std::strtol(text, nullptr, kDecimal));
}

double atof(const char* text) {
    return std::strtod(text, nullptr);
}

int wtoi(const wchar_t* text) {
    // The temporary array lives until the end of the full expression, so the pointer stays valid
    // during the call.
    return atoi(NarrowNumber(text).data());
}

double wtof(const wchar_t* text) {
    return atof(NarrowNumber(text).data());
}

int StringPrintfA(char* buffer, unsigned size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    // `std::vsnprintf` returns the length the whole text needs, so with `size` 8 a 7 fits and an 8
    // does not. An error is negative and becomes a huge unsigned number, which fails the same
    // test.
    return static_cast<unsigned>(length) < size ? length : -1;
}

int StringPrintfW(wchar_t* buffer, unsigned size, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    const int length = QLX::vswprintf(buffer, size, format, args);
    va_end(args);
    return length;
}

}  // namespace QLX
