/*
 * Fixes the exact behaviour of the string helpers and the wide printf, including where it differs
 * from the C library. Callers may depend on these differences, such as copies without a
 * terminator, or flags that stay set from one conversion to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/StringUtil.h"

using namespace QLX;

namespace {

template <typename... Args>
std::wstring Print(const wchar_t* format, Args... args) {
    // Filled beforehand, because a result that does not fit leaves the destination as it was.
    wchar_t text[64] = L"did not fit";
    StringPrintfW(text, std::size(text), format, args...);
    return text;
}

TEST(StringUtil, ChangesWidthWithinTheDestination) {
    char narrow[8] = "#######";
    EXPECT_EQ(WideToMultiByte(narrow, L"abc", 0), 0U);
    EXPECT_STREQ(narrow, "#######");
    // The limit of 3 includes the terminator, and 0x141 keeps only its low byte, 0x41, an 'A'.
    EXPECT_EQ(WideToMultiByte(narrow, L"\x141xyzw", 3), 2U);
    EXPECT_STREQ(narrow, "Ax");
    // Without a destination the call only measures.
    EXPECT_EQ(WideToMultiByte(nullptr, L"hello", 0), 5U);

    wchar_t wide[8] = {};
    unsigned written = 0;
    EXPECT_EQ(WideToMultiByte_s(&written, narrow, 8, L"hello", 3), 3U);
    // With the same limit of 3 this direction gives 2 characters, where the call above gives 3.
    EXPECT_EQ(MultiByteToWide_s(&written, wide, 8, "\xE9llo", 3), 2U);
    EXPECT_EQ(written, 2U);
    EXPECT_EQ(static_cast<unsigned>(wide[0]), 0xFFFFFFE9);
}

TEST(StringUtil, BoundedCopiesWriteNoTerminator) {
    char narrow[] = "#####";
    StringCopyA_s(narrow, 4, "ab");
    EXPECT_STREQ(narrow, "ab###");
    wchar_t wide[] = L"#####";
    // The size is in bytes, so the odd one cannot hold a character and is ignored.
    StringCopyW_s(wide, 2 * sizeof(wchar_t) + 1, L"abcd");
    EXPECT_STREQ(wide, L"ab###");
    EXPECT_EQ(StringLengthW_s(wide, 3), 3);
    EXPECT_EQ(StringLengthW(nullptr), -1);
}

TEST(StringUtil, ComparesSequencesIgnoringCase) {
    // The pairs below share their letters in another order, so a comparison that merely added them
    // up would fail. A null text compares as equal.
    EXPECT_EQ(StringCmpA_i("touch", "TOUCH"), 0);
    EXPECT_GT(StringCmpA_i("touch", "chout"), 0);
    EXPECT_LT(StringCmpW_i(L"dae", L"EAD"), 0);
    EXPECT_LT(StringCmpW_i(L"male", L"MALES"), 0);
    EXPECT_EQ(StringCmpW_ni(L"male", L"MALES", 4), 0);
    EXPECT_NE(StringCmpA_ni("ab", "BA", 2), 0);
    EXPECT_EQ(StringCmpA_i(nullptr, "a"), 0);
}

TEST(StringUtil, ReadsNumbersFromTheFirst127Characters) {
    EXPECT_EQ(wtoi(L" -42px"), -42);
    EXPECT_EQ(wtoi(L"none"), 0);
    EXPECT_EQ(wtof(L"2.5e1,"), 25.0);
    // After 125 zeros only "12" still lies within the first 127 characters.
    EXPECT_EQ(wtoi((std::wstring(125, L'0') + L"1234").c_str()), 12);
}

TEST(WidePrintf, Converts) {
    EXPECT_EQ(Print(L"%5d|%i|%u", 42, -7, -1), L"   42|-7|4294967295");
    EXPECT_EQ(Print(L"%-5d|", 42), L"42   |");
    EXPECT_EQ(Print(L"%05d", 42), L"00042");
    // The # given to %#x stays in force, which is why %X prints 0XFF; zero gets no prefix.
    EXPECT_EQ(Print(L"%o %#x %x %X", 8, 255, 0, 255), L"10 0xff 0 0XFF");
    EXPECT_EQ(Print(L"%s %ls %c%lc", "narrow", L"wide\x3A9", 0x141, 0x3A9),
              L"narrow wide\x3A9 A\x3A9");
    // %f prints like %g, with six significant digits, and a precision counts significant digits
    // too. The .2 carries over to the %g after it.
    EXPECT_EQ(Print(L"%f %e %.2f %g", 0.5, 1234567.0, 3.14159, 2.71828),
              L"0.5 1.23457e+06 3.1 2.7");
    EXPECT_EQ(Print(L"[%s]", static_cast<const char*>(nullptr)), L"[]");
}

TEST(WidePrintf, KeepsFlagsButNotTheWidth) {
    EXPECT_EQ(Print(L"%d,%+d,%d,%u", 1, 2, 3, 4), L"1,+2,+3,4");
    // The zero fill lasts but the width of 3 does not, so the second number is a bare 2.
    EXPECT_EQ(Print(L"%03d %d %3d", 1, 2, 3), L"001 2 003");
}

TEST(WidePrintf, CopiesWhatIsNoConversion) {
    // "%l" followed by u is no conversion: the percent sign goes, the letters stay, and 7 is left
    // for %d.
    EXPECT_EQ(Print(L"%lu %d", 7), L"lu 7");
    EXPECT_EQ(Print(L"100%% done%"), L"100% done");
}

TEST(WidePrintf, LeavesTheDestinationAloneWhenTheTextDoesNotFit) {
    wchar_t text[4] = L"old";
    EXPECT_EQ(StringPrintfW(text, 4, L"%d", 1234), -1);
    // Even an empty text needs room for its terminator.
    EXPECT_EQ(StringPrintfW(text, 0, L""), -1);
    EXPECT_EQ(StringPrintfW(text, 4, L"%99999999999999d", 1), -1);
    EXPECT_STREQ(text, L"old");
    // Three digits and the terminator fill the four places exactly.
    EXPECT_EQ(StringPrintfW(text, 4, L"%d", 123), 3);
}

}  // namespace
