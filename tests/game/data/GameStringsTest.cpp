/*
 * Pins down how a stored text has its #Name markers replaced by other texts and numbers, and how a
 * strings file is split into such texts. Replacement happens when a text is fetched, not when it
 * is stored. The later tests cover what keeps it finite when texts name themselves or each other.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/GameStrings.h"

namespace {

// Each call overwrites the entry Text, so the rows of a table do not affect each other. A text can
// also name that entry to refer to itself.
std::wstring Expand(GameStrings& strings, const wchar_t* text) {
    strings.Set(L"Text", text);
    return strings.Get(L"Text").GetString();
}

TEST(GameStrings, ExpandsKnownNamesAndLeavesTheRest) {
    GameStrings strings;
    strings.SetNumber(L"SpinCount", 720);
    strings.Set(L"Spin_2", L" \t#SpinCount spin\n");
    strings.Set(L"Empty", L"");

    // A name runs as far as it can: #SpinCounts is looked up whole, is unknown and stays. The
    // accented letter ends a name, and a # with no name after it is kept.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"a #Spin_2!", L"a 720 spin!"},
        {L"#SpinCount#SpinCount", L"720720"},
        {L"##SpinCount\u00e9", L"#720\u00e9"},
        {L"#SpinCounts # #", L"#SpinCounts # #"},
    };
    for (const auto& [text, expanded] : cases) EXPECT_EQ(Expand(strings, text), expanded);

    // The blanks at both ends were trimmed, but the marker is still in the stored source.
    EXPECT_EQ(strings.GetSource(L"Spin_2"), L"#SpinCount spin");
    EXPECT_TRUE(strings.Get(L"Unknown").IsEmpty());
}

TEST(GameStrings, SearchesOnFromJustPastEachMarkerItReplaces) {
    GameStrings strings;
    strings.SetNumber(L"SpinCount", 720);
    strings.Set(L"Empty", L"");
    strings.Set(L"Passed", L"a #Empty#SpinCount");

    // In the first row #Empty vanishes and the # of #SpinCount moves to position 0, but the search
    // resumes at 1 and misses it. In the second a space takes position 0, so the # at 1 is found.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        // With nothing inserted, the character past the marker is what followed the name.
        {L"#Empty#SpinCount", L"#SpinCount"},
        {L"#Empty #SpinCount", L" 720"},
        // The search goes on inside the inserted text, and finds a marker that it kept.
        {L"#Passed", L"a 720"},
    };
    for (const auto& [text, expanded] : cases) EXPECT_EQ(Expand(strings, text), expanded);
    EXPECT_EQ(strings.Get(L"Passed"), L"a #SpinCount");
}

TEST(GameStrings, ShowsAChangedVariableAtTheNextGet) {
    GameStrings strings;
    strings.Set(L"Spin", L"#Degrees");
    // The second value is negative and eleven characters long, and it must also replace the first
    // without Spin being set again.
    for (const int degrees : {720, -2147483647}) {
        strings.SetNumber(L"Degrees", degrees);
        EXPECT_EQ(strings.Get(L"Spin").GetString(), std::to_wstring(degrees));
    }
}

TEST(GameStrings, StopsAtATextThatNamesItself) {
    GameStrings strings;
    strings.Set(L"Ping", L"ping #Pong");
    strings.Set(L"Pong", L"pong #Ping");
    strings.Set(L"Echo", L"echo #Echo");
    EXPECT_EQ(Expand(strings, L"me #Text"), L"me #Text");
    // Ping leads to Pong, which names Ping again, and that inner marker stays as written. In the
    // row below, two markers side by side are each expanded once.
    EXPECT_EQ(Expand(strings, L"go #Ping"), L"go ping pong #Ping");
    EXPECT_EQ(Expand(strings, L"say #Echo #Echo"), L"say echo #Echo echo #Echo");
}

TEST(GameStrings, BoundsTextsThatDoubleEachOther) {
    GameStrings strings;
    for (int level = 0; level < 64; ++level) {
        // Each text names the next one twice, so full expansion would give 2 to the power of 64
        // copies of the last marker.
        const std::wstring next = L"#L" + std::to_wstring(level + 1);
        strings.Set((L"L" + std::to_wstring(level)).c_str(), (next + next).c_str());
    }
    EXPECT_LT(strings.Get(L"L0").GetLength(), 4096);
}

TEST(GameStrings, ReadsAStringsFile) {
    GameStrings strings;
    strings.Set(L"Blank", L"kept");
    // Comment marks and brackets count only at the start of a line, so the address and [b] stay.
    // The note is dropped and the second line joins Site. An empty entry does not replace an
    // earlier text, an escaped bracket does not end a name, and the unclosed [Cut must do no harm.
    strings.ParseStringsFile(
        L"// [Hidden] no\n[Site] http://a [b]\n// note\nsecond line\n[Blank]\n[A\\]B] c\n[Cut");

    EXPECT_EQ(strings.Get(L"Site"), L"http://a [b]\nsecond line");
    EXPECT_EQ(strings.Get(L"A\\]B"), L"c");
    EXPECT_EQ(strings.Get(L"Blank"), L"kept");
    EXPECT_TRUE(strings.Get(L"Hidden").IsEmpty());
}

}  // namespace
