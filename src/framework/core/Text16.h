#pragma once

// Helpers for buffers of 16-bit text units.
namespace QLX {

/// Truncates exactly `count` characters to 16 bits, then writes a terminator.
void CStringToU16(const wchar_t* src, unsigned short* dst, int count);
/// Widens the units before the terminator, at most `count`, then writes a terminator.
void U16toCString(const unsigned short* src, wchar_t* dst, int count);

/// The units that `ConvertToUnicode` writes for these bytes, the terminator included.
int GetRequiredUnicodeSize(const void* data, int size);
/// Turns UTF-16 with a byte-order mark, or else plain bytes, into terminated units.
void ConvertToUnicode(const void* src, int size, void* dst);
/// Truncates `count` characters to bytes. `dst` needs room for the terminator too.
void ConvertToAnsi(const wchar_t* src, int count, char* dst);

/// The first unit of a line, or null. Lines are numbered from 1 and end at CR or CR LF.
/// `length` may be null.
const void* GetUnicodeLine(const void* text16, int count, int line, int* length);
int GetUnicodeLineLength(const void* text16, int count, int line);

}  // namespace QLX
