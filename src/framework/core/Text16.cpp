/*
 * Converts between `wchar_t`, 16-bit units and bytes, and finds lines in a counted buffer of
 * units. `GetRequiredUnicodeSize` and `ConvertToUnicode` choose their case through the same
 * `ConverterForMark`, so the first gives the room that the second needs. The line functions go by
 * `count` and do not stop at a terminator.
 */
#include "framework/core/Text16.h"

#include <algorithm>

#include "framework/core/UnicodeConverters.h"

namespace QLX {
namespace {

using Unit = unsigned short;
constexpr int kUnitSize = sizeof(Unit);

/// Null when the bytes do not start with a UTF-16 byte-order mark.
UnicodeConverter ConverterForMark(const unsigned char* bytes, int size) {
    if (size < kUnitSize) return nullptr;
    if (bytes[0] == 0xFF && bytes[1] == 0xFE) return DecodeUTF16LE_UTF16;
    if (bytes[0] == 0xFE && bytes[1] == 0xFF) return DecodeUTF16BE_UTF16;
    return nullptr;
}

// Steps over CR or CR LF. A line feed on its own does not start a new line, and without a CR the
// result is `end`.
const Unit* FindNextLine(const Unit* unit, const Unit* end) {
    unit = std::find(unit, end, u'\r');
    if (unit != end) ++unit;
    return unit != end && *unit == u'\n' ? unit + 1 : unit;
}

/// The unit before a line feed is taken for the first half of a line break.
const Unit* FindLineEnd(const Unit* unit, const Unit* end) {
    while (unit != end && *unit != u'\r' && (unit + 1 == end || unit[1] != u'\n')) ++unit;
    return unit;
}

}  // namespace

void CStringToU16(const wchar_t* src, unsigned short* dst, int count) {
    *std::copy_n(src, count, dst) = 0;
}

void U16toCString(const unsigned short* src, wchar_t* dst, int count) {
    for (; count > 0 && *src; --count) *dst++ = *src++;
    *dst = 0;
}

int GetRequiredUnicodeSize(const void* data, int size) {
    const bool marked = ConverterForMark(static_cast<const unsigned char*>(data), size) != nullptr;
    // The result counts units, not bytes: 10 bytes with a mark need 4 + 1 units, 10 without one
    // need 10 + 1.
    return (marked ? (size - kUnitSize) / kUnitSize : size) + 1;
}

void ConvertToUnicode(const void* src, int size, void* dst) {
    // Unsigned, so that the plain byte 0xE9 widens to 0x00E9, not to 0xFFE9.
    const auto* bytes = static_cast<const unsigned char*>(src);
    auto* units = static_cast<Unit*>(dst);
    if (const UnicodeConverter convert = ConverterForMark(bytes, size)) {
        const int textSize = size - kUnitSize;
        int used = 0;
        int written = 0;
        convert(bytes + kUnitSize, textSize, static_cast<unsigned char*>(dst), textSize, used,
                written);
        // `written` counts bytes, so it is halved to index the unit after the text.
        units[written / kUnitSize] = 0;
    } else {
        *std::copy_n(bytes, size, units) = 0;
    }
}

void ConvertToAnsi(const wchar_t* src, int count, char* dst) {
    *std::copy_n(src, count, dst) = 0;
}

const void* GetUnicodeLine(const void* text16, int count, int line, int* length) {
    // Cleared first, so that each early return leaves a length of 0.
    if (length) *length = 0;
    if (line < 1 || count < 1) return nullptr;
    const auto* start = static_cast<const Unit*>(text16);
    const Unit* const end = start + count;
    for (; line > 1 && start != end; --line) start = FindNextLine(start, end);
    if (start == end) return nullptr;
    if (length) *length = static_cast<int>(FindLineEnd(start, end) - start);
    return start;
}

int GetUnicodeLineLength(const void* text16, int count, int line) {
    // The result is 0 both for an empty line and for one that does not exist.
    int length = 0;
    GetUnicodeLine(text16, count, line, &length);
    return length;
}

}  // namespace QLX
