/*
 * Exercises CString in narrow and wide form, and the tokenizer built for it. The cases centre on
 * positions past the end, arguments that point into the string itself, and when the buffer is
 * kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/CString.h"
#include "framework/core/CStringTokenizer.h"

using namespace QLX;

namespace {

TEST(CString, NullAndEmptyViewsEmptyIt) {
    CString<char> text = "ramp";
    text = StringHelper<char>{};
    EXPECT_STREQ(text.GetString(), "");
    // Refilled so that the null pointer has something to clear.
    text = "ramp";
    text = static_cast<const char*>(nullptr);
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CString, JoinsInsertsAndCuts) {
    const CString<char> half = "half";
    CString<char> text = "a " + half + "-" + CString<char>("pipe");
    text.Insert(2, "big ");
    // A position past the end is moved to the end, and the result is the new length: 15 characters
    // plus one.
    EXPECT_EQ(text.Insert(99, "!"), 16);
    EXPECT_STREQ(text.Cut(6, 5).GetString(), "half-");
    EXPECT_STREQ(text.GetString(), "a big pipe!");
    EXPECT_STREQ(text.SubString(6, 99).GetString(), "pipe!");
    EXPECT_TRUE(text.SubString(99, 1).IsEmpty());
}

TEST(CString, TakesItsOwnCharacters) {
    CString<char> text = "abc";
    text += text;
    // Each argument here lies in the buffer being changed. "abcabc" receives its own tail "bc" in
    // front, giving "bcabcabc", and the last assignment drops the first letter.
    text.Insert(0, text.GetString() + 4);
    text = text.GetString() + 1;
    EXPECT_STREQ(text.GetString(), "cabcabc");
}

TEST(CString, TrimsWithoutGivingUpItsBuffer) {
    CString<wchar_t> text = L"\t\u3000 Drop In \r\n";
    const wchar_t* buffer = text.GetString();
    text.Trim();
    text.MakeLower();
    EXPECT_STREQ(text.GetString(), L"drop in");
    // Ten spaces fit where thirteen characters were, so neither this assignment nor trimming to
    // nothing may move the buffer.
    text = L"          ";
    text.Trim();
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(text.GetString(), buffer);
}

TEST(CString, FindsTexts) {
    // "aab" is found at 1 only if the search steps back after its partial match at 0. An empty
    // needle and a start past the end both give -1.
    const struct {
        int start;
        const wchar_t* needle;
        int expected;
    } cases[] = {{0, L"aab", 1}, {2, L"a", 2},  {3, L"a", -1},
                 {0, L"", -1},   {9, L"b", -1}, {0, L"aaabb", -1}};
    const CString<wchar_t> text = L"aaab";
    for (const auto& c : cases) EXPECT_EQ(text.IndexOf(c.start, c.needle), c.expected) << c.needle;
}

TEST(CString, FormatGrowsUntilTheTextFits) {
    CString<char> narrow;
    EXPECT_EQ(narrow.Format("%s", std::string(300, 'x').c_str()), 300);
    // The std::string on the right makes this compare the characters rather than two pointers.
    EXPECT_EQ(narrow.GetString(), std::string(300, 'x'));

    CString<wchar_t> wide;
    EXPECT_EQ(wide.Format(L"%d", 1234567890), 10);
    EXPECT_STREQ(wide.GetString(), L"1234567890");
}

TEST(CStringTokenizer, GivesNoEmptyTokens) {
    // Delimiters at either end, or several in a row, yield no token.
    CStringTokenizer<wchar_t> tokenizer(L",a,;bc,", L",;");
    std::vector<std::wstring> tokens;
    while (tokenizer.FindToken()) tokens.emplace_back(tokenizer.GetToken().GetString());
    EXPECT_EQ(tokens, (std::vector<std::wstring>{L"a", L"bc"}));
}

}  // namespace
