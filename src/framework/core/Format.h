#pragma once

#include "framework/core/CString.h"

namespace QLX {

/// Writes `number` with `separator`, which may be null, between groups of three digits.
void FormatNumberW(int number, CString<wchar_t>& out, const wchar_t* separator);
void FormatNumberA(int number, CString<char>& out, const char* separator);

/// In plain decimal.
CString<wchar_t> ToDecimalW(int number);

/// Writes the chosen fields of `time`, in seconds, as a clock shows them: "1:02:05.50".
/// The text is cut to fit `size` cells. Returns `buffer`.
wchar_t* FormatTime(bool hours, bool minutes, bool seconds, bool hundredths, float time,
                    wchar_t* buffer, int size);
void FormatTime(bool hours, bool minutes, bool seconds, bool hundredths, float time,
                CString<wchar_t>& out);

/// Writes two upper-case digits a byte and a terminator. Returns the number of digits.
int DataToHex(const void* data, int size, char* out);
/// Writes a byte for each pair of digits, which are not validated. Returns the number of bytes.
int HexToData(const char* text, void* out);
/// The value of a text's last eight hexadecimal digits. Other characters, as in "0x", are skipped.
unsigned wtoh(const wchar_t* text);

}  // namespace QLX
