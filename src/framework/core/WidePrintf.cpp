/*
 * Formats wide text in the manner of printf, with its own set of conversions. vswprintf makes two
 * passes with a WideFormatter, one to measure and one to write. In each, Run copies plain
 * characters, ReadFlags gathers what stands between the percent sign and the letter, and Convert
 * takes the argument. All output ends in PutField, which pads it, and in Repeat, which counts it,
 * so both passes arrive at the same length.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cwctype>

#include "framework/core/CString.h"
#include "framework/core/StringUtil.h"

namespace QLX {
namespace {

constexpr int kOctal = 8;
constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;
/// Holds a double with every one of its significant digits.
constexpr int kNumberCells = 800;

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

/// One run over a format. Without a destination it only measures.
class WideFormatter {
public:
    WideFormatter(wchar_t* destination, const wchar_t* format, va_list args)
        : m_destination(destination), m_cursor(format) {
        // A copy lets each pass start from the first argument and leaves the caller's list
        // untouched.
        va_copy(m_args, args);
    }
    ~WideFormatter() { va_end(m_args); }
    // The argument list is released in the destructor, so a plain copy of the object would release
    // it twice.
    WideFormatter(const WideFormatter&) = delete;
    WideFormatter& operator=(const WideFormatter&) = delete;

    /// Returns the length of the text, which it does not terminate.
    size_t Run() {
        while (*m_cursor) {
            if (*m_cursor != L'%') {
                PutCharacter(*m_cursor++);
                continue;
            }
            ++m_cursor;
            ReadFlags();
            // A percent sign that ends the format puts out nothing, and the cursor stays on the
            // terminator.
            if (*m_cursor) Convert(*m_cursor++);
        }
        return m_length;
    }

private:
    void ReadFlags() {
        for (;;) {
            // A 0 is left to the switch as the fill, so 05 means filling with zeros to a width of
            // 5. After the number, the switch looks at the character behind it.
            if (*m_cursor != L'0' && IsDigit(*m_cursor)) m_width = ReadNumber();
            switch (*m_cursor) {
                case L'-': m_alignLeft = true; break;
                case L'+': m_showPlus = true; break;
                case L'#': m_showBase = true; break;
                case L'0': m_fill = L'0'; break;
                case L' ': break;
                case L'.':
                    if (IsDigit(*++m_cursor)) m_precision = ReadNumber();
                    // The cursor is already past the dot and its digits. Another step would skip
                    // the conversion letter.
                    continue;
                default: return;
            }
            ++m_cursor;
        }
    }

    int ReadNumber() {
        // Keeps the next step within an int: 214748363 * 10 + 9 = 2147483639, just below INT_MAX.
        // Longer numbers are still read to their end.
        constexpr int kLargest = INT_MAX / kDecimal - 1;
        int number = 0;
        while (IsDigit(*m_cursor)) {
            number = std::min(number * kDecimal + (*m_cursor++ - L'0'), kLargest);
        }
        return number;
    }

    void Convert(wchar_t letter) {
        // The case of the letter only chooses the case of the digits; ToLower then finds the same
        // conversion for both.
        if (std::iswupper(letter)) m_upperCase = true;
        switch (ToLower(letter)) {
            case L'd':
            case L'i': return PutSigned(Next<int>());
            case L'u': return PutNumber("", Next<unsigned>(), kDecimal);
            case L'x':
            case L'p': return PutInBase("0x", Next<unsigned>(), kHexadecimal);
            case L'o': return PutInBase("0", Next<unsigned>(), kOctal);
            case L'a':
            case L'e':
            case L'f':
            case L'g': return PutFloat(Next<double>());
            // A char passed through variable arguments arrives as an int.
            case L'c': return PutCharacter(Widen(static_cast<char>(Next<int>())));
            case L's': return PutField(StringHelper<char>::Of(Next<const char*>()));
            case L'l':
                if (Accept(L'c')) return PutCharacter(static_cast<wchar_t>(Next<int>()));
                if (Accept(L's')) {
                    return PutField(StringHelper<wchar_t>::Of(Next<const wchar_t*>()));
                }
                [[fallthrough]];
            // An unknown letter is put out as it is, which is also how a doubled percent sign
            // gives a single one.
            default: return PutCharacter(letter);
        }
    }

    template <typename T>
    T Next() {
        return va_arg(m_args, T);
    }

    bool Accept(wchar_t c) {
        if (*m_cursor != c) return false;
        ++m_cursor;
        return true;
    }

    void PutSigned(int value) { PutNumber(m_showPlus && value >= 0 ? "+" : "", value, kDecimal); }

    void PutInBase(const char* basePrefix, unsigned value, int base) {
        // Zero gets no prefix, so with the # flag 255 gives 0xff but 0 gives 0.
        PutNumber(m_showBase && value != 0 ? basePrefix : "", value, base);
    }

    void PutFloat(double value) {
        // Uses signbit because -0.0 is not below 0, yet to_chars writes its minus. In the general
        // format the precision counts significant digits: with 6, 1234567 becomes 1.23457e+06.
        PutNumber(m_showPlus && !std::signbit(value) ? "+" : "", value, std::chars_format::general,
                  std::min(m_precision, kNumberCells));
    }

    // The pack goes to std::to_chars unchanged: a value with its base, or a value with its format
    // and precision.
    template <typename... ValueAndStyle>
    void PutNumber(const char* prefix, ValueAndStyle... valueAndStyle) {
        std::array<char, kNumberCells> cells{};
        char* const first = cells.data();
        char* const digits = StringHelper<char>::Of(prefix).AppendTo(first);
        char* const last = std::to_chars(digits, first + cells.size(), valueAndStyle...).ptr;
        // Covers the prefix too, so 255 under %#X gives 0XFF.
        if (m_upperCase) std::transform(first, last, first, [](char c) { return std::toupper(c); });
        PutField(StringHelper<char>{first, static_cast<int>(last - first)});
    }

    void PutCharacter(wchar_t c) { PutField(StringHelper<wchar_t>{&c, 1}); }

    template <typename T>
    void PutField(StringHelper<T> field) {
        // A field longer than the width is never cut. For %5d, 42 gets three spaces before it, and
        // for %-5d three after it.
        const int padding = std::max(m_width - field.length, 0);
        // The width is for one field only. Plain characters pass through here as well and must not
        // be padded.
        m_width = 0;
        if (!m_alignLeft) Repeat(m_fill, padding);
        for (const T c : std::span(field.text, field.length)) Put(c);
        if (m_alignLeft) Repeat(m_fill, padding);
    }

    void Put(char c) { Put(Widen(c)); }
    void Put(wchar_t c) { Repeat(c, 1); }

    void Repeat(wchar_t c, int count) {
        // The position counts in both passes, but only the second has somewhere to write.
        if (m_destination) std::fill_n(m_destination + m_length, count, c);
        m_length += count;
    }

    wchar_t* m_destination;
    size_t m_length = 0;
    const wchar_t* m_cursor;
    va_list m_args;

    int m_width = 0;
    // The precision that printf uses when none is given.
    int m_precision = 6;
    wchar_t m_fill = L' ';
    bool m_alignLeft = false;
    bool m_showPlus = false;
    bool m_showBase = false;
    bool m_upperCase = false;
};

}  // namespace

int vswprintf(wchar_t* dst, size_t size, const wchar_t* format, va_list args) {
    const size_t length = WideFormatter(nullptr, format, args).Run();
    // Room for the terminator is needed, so a size of 6 takes five characters. On failure nothing
    // has been written to dst yet.
    if (length >= size || length > INT_MAX) return -1;
    WideFormatter(dst, format, args).Run();
    dst[length] = 0;
    return static_cast<int>(length);
}

}  // namespace QLX
