/*
 * Checks how text is broken into lines, without drawing any. The fixture sets a width of 50, and
 * its helper sets a text and joins the resulting lines in brackets, so that a whole layout
 * compares as one string. Settings made on the layout stay in force for the later checks of the
 * same test.
 */
#include <gtest/gtest.h>

#include "framework/core/Math.h"
#include "framework/text/TestFont.h"
#include "framework/text/TextFormat.h"

namespace QLX {
namespace {

class TextFormatTest : public testing::Test {
protected:
    TextFormatTest() {
        layout.SetFont(&font);
        layout.SetFormat(TEXT_WRAP);
        layout.SetBounds(100, 0, 50, 10);
    }

    /// Each line in brackets. Five characters fill a line.
    std::wstring Lines(const wchar_t* text) {
        layout.SetText(text);
        std::wstring lines;
        for (int i = 0; i < layout.GetLineCount(); ++i) {
            EXPECT_EQ(layout.GetLineAt(i).number, i);
            lines += L'[' + std::wstring(layout.GetLineText(i).GetString()) + L']';
        }
        return lines;
    }

    // Declared before the font, which is given its address.
    BlankTexture texture;
    TestFont font{&texture};
    TextFormat layout;
};

TEST_F(TextFormatTest, BreaksLinesWhereTheRulesAllow) {
    // Spaces at a break belong to neither line, and a word too long for a line stays whole. A
    // closing full stop may not start a line nor an opening bracket end one, so a neighbour moves
    // down with them. A final line break adds no empty line.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {nullptr, L""},
        {L"   ", L"[   ]"},
        {L"ab cd", L"[ab cd]"},
        {L"abcde   abcde", L"[abcde][abcde]"},
        {L"abcdefab c", L"[abcdefab][c]"},
        {L"ab-cdef", L"[ab-][cdef]"},
        {L"ab\ncd\n", L"[ab][cd]"},
        {L"a\n\n b", L"[a][][b]"},
        {L"a\u2028b\u2029c", L"[a][b][][c]"},
        {L"一一一一一一", L"[一一一一一][一]"},
        {L"一一一一一。", L"[一一一一][一。]"},
        {L"一一一一(一", L"[一一一一][(一]"},
        // The font has no 'z'.
        {L"zab zzcd", L"[ab zzcd]"},
        {L"a\nzbc", L"[a][bc]"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text), lines);

    // Without TEXT_WRAP even a line break in the text starts no new line.
    layout.SetFormat(TEXT_LEFT);
    EXPECT_EQ(Lines(L"abcde abcde\na"), L"[abcde abcde\na]");
    layout.SetFont(nullptr);
    EXPECT_EQ(Lines(L"a"), L"");
}

TEST_F(TextFormatTest, TrackingKerningSpaceWidthAndDirectionMoveTheBreak) {
    // Five letters fill the 50 exactly, so any tracking pushes "cd" down. The kerning of "AV", or
    // a space of 8 instead of 10, makes up for it.
    layout.SetTrackingH(0.5f);
    EXPECT_EQ(Lines(L"ab cd"), L"[ab][cd]");
    EXPECT_EQ(Lines(L"AV cd"), L"[AV cd]");
    layout.SetSpaceWidth(8);
    EXPECT_EQ(Lines(L"ab cd"), L"[ab cd]");

    // At 60 degrees an advance of 10 takes only 5 of the width, so nine characters fit. Its
    // vertical part is 10 * sin 60 = 8.66.
    layout.SetDirection(kPi / 3);
    EXPECT_EQ(Lines(L"abcd abcd"), L"[abcd abcd]");
    EXPECT_NEAR(layout.GetAdvanceY(font.GetGlyph(L'a')), -8.66, 0.01);
}

TEST_F(TextFormatTest, FilterChangesTheTextAndMaskOnlyItsMeasure) {
    layout.SetFilter(false, L"-");
    EXPECT_EQ(Lines(L"a-b-c"), L"[abc]");
    // True keeps only the listed characters, false drops them. The text already set is filtered at
    // once and keeps its own order.
    layout.SetFilter(true, L"cb");
    EXPECT_EQ(layout.GetText(), L"bc");

    layout.SetFilter(false, nullptr);
    layout.EnableMask(true, L'*');
    // The font has no "z", but each one is measured as the mask, so seven characters are too wide
    // for one line.
    EXPECT_EQ(Lines(L"zzz zzz"), L"[zzz][zzz]");
}

}  // namespace
}  // namespace QLX
