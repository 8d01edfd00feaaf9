/*
 * Writes numbers, clock times and bytes as text, and reads hexadecimal text back. The narrow and
 * wide number functions share one template, the clock is put together in a local buffer before it
 * is copied out, and `HexToData` decodes each byte through `wtoh`. Output strings are replaced,
 * not appended to.
 */
#include "framework/core/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "framework/core/StringUtil.h"

namespace QLX {
namespace {

constexpr int kClockCells = 32;
constexpr int kNibbleBits = 4;
constexpr int kNotHex = -1;

template <typename T>
void FormatNumber(int number, CString<T>& out, const T* separator) {
    constexpr int kGroupSize = 3;
    // The literal's size leaves room for the longest `int` with its sign. `std::to_chars` writes
    // no terminator, so `end` marks where the digits stop.
    std::array<char, sizeof "-2147483648"> cells{};
    const char* const end = std::to_chars(cells.data(), cells.data() + cells.size(), number).ptr;
    out.Clear();
    for (const char* c = cells.data(); c != end; ++c) {
        out += static_cast<T>(*c);
        const auto digitsLeft = end - c - 1;
        // In 1234567 a separator follows the 1, with 6 digits left, and the 4, with 3 left.
        // Without the test for the sign, -123 would get one right after the minus.
        if (*c != '-' && digitsLeft > 0 && digitsLeft % kGroupSize == 0) out += separator;
    }
}

int HexValue(wchar_t c) {
    constexpr int kValueOfA = 10;
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + kValueOfA;
    if (c >= L'A' && c <= L'F') return c - L'A' + kValueOfA;
    return kNotHex;
}

}  // namespace

void FormatNumberW(int number, CString<wchar_t>& out, const wchar_t* separator) {
    FormatNumber(number, out, separator);
}

void FormatNumberA(int number, CString<char>& out, const char* separator) {
    FormatNumber(number, out, separator);
}

CString<wchar_t> ToDecimalW(int number) {
    CString<wchar_t> text;
    // Adding a null text to a `CString` adds nothing, so the digits stay ungrouped.
    FormatNumberW(number, text, nullptr);
    return text;
}

// A time of 3725.5 with all parts on gives "1:02:05.50". Parts that are off are left out, not
// carried over: without hours and hundredths the same time gives "2:05".
wchar_t* FormatTime(bool hours, bool minutes, bool seconds, bool hundredths, float time,
                    wchar_t* buffer, int size) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    const auto hour = static_cast<int>(time / kHour);
    const auto minute = static_cast<int>((time - hour * kHour) / kMinute);
    const auto second = static_cast<int>(time - (hour * kHour + minute * kMinute));
    const auto hundredth = static_cast<int>((time - std::floor(time)) * 100);

    std::array<wchar_t, kClockCells> text{};
    int length = 0;
    // The first part shown uses `alone`, and later ones bring their own separator. Hours can only
    // come first, so their null format is not used. A negative result from the formatter counts as
    // 0, so `length` never moves back.
    const auto append = [&](const wchar_t* alone, const wchar_t* following, int value) {
        const wchar_t* format = length == 0 ? alone : following;
        length += std::max(StringPrintfW(&text[length], kClockCells - length, format, value), 0);
    };
    if (hours) append(L"%d", nullptr, hour);
    if (minutes) append(L"%d", L":%02d", minute);
    if (seconds) append(L"%d", L":%02d", second);
    if (hundredths) append(L"0.%02d", L".%02d", hundredth);

    // `size` includes the terminator: with 5 cells "1:02:05" is cut to "1:02". With a size of 0 or
    // less the buffer is not touched.
    if (size > 0) *std::copy_n(text.begin(), std::min(length, size - 1), buffer) = 0;
    return buffer;
}

void FormatTime(bool hours, bool minutes, bool seconds, bool hundredths, float time,
                CString<wchar_t>& out) {
    std::array<wchar_t, kClockCells> text{};
    out = FormatTime(hours, minutes, seconds, hundredths, time, text.data(), kClockCells);
}

// `out` needs 2 * `size` + 1 characters. The terminator is written but not counted in the result.
int DataToHex(const void* data, int size, char* out) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (int i = 0; i < size; ++i) {
        *out++ = kDigits[bytes[i] >> kNibbleBits];
        *out++ = kDigits[bytes[i] & 0xF];
    }
    *out = 0;
    return 2 * size;
}

// An odd last character is ignored. Nothing reports a bad digit: `wtoh` skips it, so the pair "G5"
// gives 5. `out` needs one byte for every two characters.
int HexToData(const char* text, void* out) {
    const int size = StringLengthA(text) / 2;
    auto* bytes = static_cast<unsigned char*>(out);
    for (int i = 0; i < size; ++i, text += 2) {
        const wchar_t pair[] = {Widen(text[0]), Widen(text[1]), 0};
        bytes[i] = static_cast<unsigned char>(wtoh(pair));
    }
    return size;
}

// Skipping other characters lets "0x1F" give 31, as its leading 0 adds nothing. Null gives 0, and
// when there are too many digits the earliest are shifted out.
unsigned wtoh(const wchar_t* text) {
    unsigned value = 0;
    for (; text && *text; ++text) {
        if (const int digit = HexValue(*text); digit != kNotHex) {
            value = value << kNibbleBits | digit;
        }
    }
    return value;
}

}  // namespace QLX
