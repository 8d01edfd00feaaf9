/*
 * Draws text boxes on a 128 by 128 canvas and checks them by reading pixels back: the rectangle
 * around all the ink, and single pixels where a colour matters. The fixture ties a test font and a
 * box of 100 by 60 to that canvas; its tests change the box and draw it again. Their numbers rest
 * on the font's measures: a letter advances 10, its ink is 8 wide and starts 1 in, a glyph is 20
 * high, and lines are 28 apart. The last two tests need no canvas and edit text at the caret.
 */
#include <gtest/gtest.h>

#include "framework/text/TestFont.h"
#include "framework/text/TextBox.h"
#include "support/AllocationCounter.h"
#include "support/Canvas.h"

namespace QLX {
namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kWhite = 0xFFFFFF;

class TextBoxTest : public testing::Test {
protected:
    TextBoxTest() {
        box.SetVertexBuffer(canvas.Vertices());
        box.SetBounds(0, 0, 100, 60);
    }

    /// 'a' is red over green; every other glyph is white.
    ITexture* MakeGlyphTexture() {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 32; ++y) {
            pixels.insert(pixels.end(), 8, kOpaqueBlack | (y < 10 ? kRed : kGreen));
            pixels.insert(pixels.end(), 8, kOpaqueWhite);
        }
        return canvas.MakeTexture(16, 32, pixels);
    }

    /// Draws the box, and gives the rectangle around all that is not black.
    TRect<int> Ink() {
        canvas.Draw(box);
        // Low starts beyond every pixel and high before them, so the first inked pixel sets both.
        // If there is none, high stays at -1 and the result is an empty rectangle.
        Vector<int, 2> low{999, 999};
        Vector<int, 2> high{-1, -1};
        std::vector<uint8_t> rgb(kSize * kSize * 3);
        canvas.Device().GetScreenPixels(0, 0, kSize, kSize, rgb.data());
        for (int i = 0; i < std::ssize(rgb); ++i) {
            // Three bytes make a pixel: i = 387 belongs to pixel 129, which is column 1 of row 1.
            const Vector<int, 2> pixel{i / 3 % kSize, i / 3 / kSize};
            if (rgb[i] == 0) continue;
            low = VecMin(low, pixel);
            high = VecMax(high, pixel);
        }
        if (high.x < 0) return {};
        return {low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
    }

    static constexpr int kSize = 128;
    // Members are initialised in this order, and it matters: the font's texture is made on the
    // canvas, and the box is given the font's address.
    Canvas canvas{kSize, kSize};
    TestFont font{MakeGlyphTexture()};
    TextBox box{&font, TEXT_LEFT | TEXT_TOP | TEXT_WRAP};
};

using Rect = TRect<int>;

TEST_F(TextBoxTest, DrawsUprightGlyphsInOneCallAndAgainAfterALostContext) {
    box.SetText(L"a zb\na");
    box.SetPos(10, 10);
    for (int life = 0; life < 2; ++life) {
        // The space and the two known letters of the first line advance from 10 to 40, so the ink
        // ends at 39, 28 past its start at 11. The second line starts at 10 + 28 = 38 and ends at
        // 58, 48 below the top.
        EXPECT_EQ(Ink(), (Rect{11, 10, 28, 48}));
        EXPECT_EQ(canvas.Draws(), 1);
        EXPECT_EQ(canvas.Pixel(11, 10), kRed);
        EXPECT_EQ(canvas.Pixel(18, 29), kGreen);
        EXPECT_EQ(canvas.Pixel(25, 20), 0U) << "the space";
        EXPECT_EQ(canvas.Pixel(31, 20), kWhite) << "the unknown 'z' takes no room";
        EXPECT_EQ(canvas.Pixel(11, 38), kRed);
        canvas.LoseContext();
    }
}

TEST_F(TextBoxTest, AlignsAndScalesAboutTheAlignedPoint) {
    // "ab" is 20 wide and 20 high. Centred at scale 1 it starts at (100 - 20) / 2 = 40, with ink
    // from 41. At scale 2 it is 40 wide and the inset is 2, so centred ink starts at 30 + 2 = 32
    // and right-aligned ink at 60 + 2 = 62.
    const struct {
        unsigned format;
        float scale;
        Rect ink;
    } cases[] = {
        {TEXT_HCENTER | TEXT_VCENTER, 1, {41, 20, 18, 20}},
        {TEXT_RIGHT | TEXT_BOTTOM, 1, {81, 40, 18, 20}},
        {TEXT_LEFT | TEXT_TOP, 2, {2, 0, 36, 40}},
        {TEXT_HCENTER | TEXT_VCENTER, 2, {32, 10, 36, 40}},
        {TEXT_RIGHT | TEXT_BOTTOM, 2, {62, 50, 36, 40}},
    };
    box.SetText(L"ab");
    for (const auto& [format, scale, ink] : cases) {
        box.SetFormat(format);
        box.SetScale(scale);
        EXPECT_EQ(Ink(), ink) << format << " x " << scale;
    }

    box.SetScale(1);
    box.SetCharScale(0.5f);
    // The character scale shrinks each glyph about its own middle and leaves the advance at 10.
    // The cells start at 80 and 90, so ink 4 wide lies at 83 to 87 and 93 to 97.
    EXPECT_EQ(Ink(), (Rect{83, 45, 14, 10}));
}

TEST_F(TextBoxTest, ScalesDownOnlyALineTooWideToFit) {
    // The widest line decides: "abcd" is 40 wide, so a width of 20 halves the scale even with "ab"
    // below it. At scale 2 it would take 80, and a width of 40 brings it back to 1. Empty text
    // keeps its scale, even in no width at all.
    const struct {
        const wchar_t* text;
        float scale;
        float width;
        float fitted;
    } cases[] = {
        {L"abcd", 1, 100, 1},       {L"abcd", 1, 40, 1}, {L"abcd", 0.75f, 30, 0.75f},
        {L"abcd\nab", 1, 20, 0.5f}, {L"abcd", 2, 40, 1}, {L"", 1, 0, 1},
    };
    box.SetFormat(TEXT_RIGHT | TEXT_TOP | TEXT_WRAP);
    for (const auto& [text, scale, width, fitted] : cases) {
        box.SetText(text);
        box.SetScaleToFit(scale, width);
        EXPECT_EQ(box.GetScale(), fitted) << text << " at " << scale << " in " << width;
    }
    box.SetText(L"abcd");
    box.SetScaleToFit(1, 20);
    EXPECT_EQ(Ink(), (Rect{80, 0, 19, 10})) << "still aligned to the top right";
}

TEST_F(TextBoxTest, TakesItsAlphaFromTheFadeAndNotFromTheColour) {
    box.SetText(L"b");
    box.SetShader(SHADER_TEXTURE_MOD_DIFFUSE);
    box.SetTextColor(0x00FF8040);
    box.SetFade(0.5f);
    canvas.Draw(box);
    // The colour's own alpha is 0, yet the glyph shows: the fade of 0.5 over black halves FF8040
    // to 7F4020.
    EXPECT_TRUE(ColorsMatch(canvas.Pixel(4, 4), 0x7F4020));
}

TEST_F(TextBoxTest, JustifiesOnlyNearlyFullLines) {
    box.SetFormat(TEXT_JUSTIFY | TEXT_RIGHT);
    // Eight characters take 80 of the 100, and the two spaces share the other 20. The seven of the
    // next text take only 70, so that line is left unstretched and starts at the left, although
    // the format also has TEXT_RIGHT.
    box.SetText(L"ab cd ef");
    EXPECT_EQ(Ink(), (Rect{1, 0, 98, 20}));
    box.SetText(L"ab cd e");
    EXPECT_EQ(Ink(), (Rect{1, 0, 68, 20}));
}

TEST_F(TextBoxTest, EllipsesAndTextRangeLeaveCharactersOut) {
    box.SetText(L"aaaaaaaaaaaa");
    box.EnableEllipses(true);
    // Ten glyphs fit in 100: seven letters and three dots. The seventh letter covers x = 65 and
    // the first dot x = 75.
    EXPECT_EQ(Ink(), (Rect{1, 0, 98, 20}));
    EXPECT_EQ(canvas.Pixel(65, 5), kRed);
    EXPECT_EQ(canvas.Pixel(75, 5), kWhite);

    // The dots can be more glyphs than the lines had.
    box.SetBounds(0, 0, 5, 60);
    box.SetText(L"a\na\na");
    // Three lines reach down to 2 * 28 + 20 = 76. The last one starts at 56, so (25, 70) lies in
    // its third dot.
    EXPECT_EQ(Ink(), (Rect{1, 0, 28, 76}));
    EXPECT_EQ(canvas.Pixel(25, 70), kWhite);

    box.EnableEllipses(false);
    box.SetText(L"abcdef");
    // The range is a start and a count: "c" and "d" keep their places at 20 and 30, and nothing
    // moves up to fill the gap.
    box.EnableTextRange(2, 2);
    EXPECT_EQ(Ink(), (Rect{21, 0, 18, 20}));
}

TEST_F(TextBoxTest, DrawsUnderlineHighlightAndOneCaret) {
    box.SetText(L"aaa\n\na");
    box.SetUnderline(true, 0, 1);
    box.SetHighlightColor(0xFF800080, 0x00FFFF);
    // The selection runs from here to the caret at 3, so it takes in the second and third letters
    // but not the first.
    box.SetHighlightPos(1);
    box.SetCaretPos(3);
    box.ShowCaret(true);
    canvas.Draw(box);

    // Glyphs end at y = 20, so at 23 only the underline or the highlight's background can show.
    EXPECT_EQ(canvas.Pixel(5, 23), 0x0000FFU);
    EXPECT_EQ(canvas.Pixel(15, 23), 0x800080U);
    EXPECT_EQ(canvas.Pixel(15, 5), 0x00FFFFU);
    EXPECT_EQ(canvas.Pixel(5, 5), kRed);
    // The caret stands after the third letter, at x = 30, and is 2 wide and 25 high, so this is
    // its last pixel.
    EXPECT_TRUE(ColorsMatch(canvas.Pixel(31, 24), 0x7F7F7F));
    EXPECT_EQ(canvas.Pixel(0, 40), 0U) << "no second caret on the blank line";

    box.SetText(L"");
    EXPECT_EQ(Ink(), (Rect{0, 0, 2, 25}));
}

TEST_F(TextBoxTest, DrawsNoCaretUnderlineOrHighlightWithAFontLackingItsGlyphTexture) {
    const TestFont textureless(nullptr);
    // The test means nothing unless the font really was refused, so it stops here otherwise.
    ASSERT_EQ(textureless.loaded, FontLoad::Refused);
    box.SetFont(&textureless);
    box.SetUnderline(true, 0, -1);
    box.SetHighlightPos(0);
    box.ShowCaret(true);
    for (const wchar_t* text : {L"ab", L""}) {
        box.SetText(text);
        box.SetCaretPos(1);
        canvas.Draw(box);
        EXPECT_EQ(canvas.Draws(), 0) << "'" << text << "'";
    }
}

TEST_F(TextBoxTest, RaisesTheUnderlineByHalfItsWholeThickness) {
    TestFontFile file;
    file.header.underlinePosition = -3.25f;
    file.header.underlineThickness = 3;
    // Glyphs of black, so that only the underline shows.
    const TestFont lowLined(canvas.MakeTexture(16, 32, std::vector<uint32_t>(16 * 32)),
                            file.Bytes());
    box.SetFont(&lowLined);
    box.SetPixelSnap(false);
    box.SetText(L"b");
    box.SetUnderline(true, 0, 1);
    // From the baseline at 20, it runs from 20 + 3.25 - 3 / 2 + 0.5 = 22.75 down to 25.75.
    EXPECT_EQ(Ink(), (Rect{0, 23, 10, 3}));
}

TEST_F(TextBoxTest, ScrollsToKeepTheCaretInside) {
    box.SetText(L"bbbbbbbbbbbbbba");
    box.ShowCaret(true);
    box.SetCaretPos(15);
    // The text is 150 wide in a box of 100, so it has to move left for a caret at its end.
    EXPECT_EQ(Ink().Right(), 90);
    box.SetCaretPos(3);
    // A caret at x = 30 needs no scrolling. The text then runs on past the box and is cut only by
    // the edge of the canvas.
    EXPECT_EQ(Ink().Right(), kSize);
}

TEST_F(TextBoxTest, DrawsNothingWithoutRoomAndACopyHasItsOwnVertices) {
    box.SetText(L"a");
    // Takes all but two vertices of the shared buffer, too few for even one glyph.
    canvas.Vertices()->CreateMap(canvas.Vertices()->GetCount() - 2);
    EXPECT_EQ(Ink(), Rect{});

    canvas.Draw([this](Renderer& renderer) {
        box.Render(renderer);
        // Both boxes are recorded in one frame. If the copy wrote over the original's vertices,
        // the letter at 5 would be lost.
        TextBox copy = box;
        copy.SetPos(50, 0);
        copy.Render(renderer);
    });
    EXPECT_EQ(canvas.Pixel(5, 5), kRed);
    EXPECT_EQ(canvas.Pixel(55, 5), kRed);
}

TEST_F(TextBoxTest, KeepsItsBufferWhenGivenOneOfAnotherLayout) {
    box.SetText(L"a");
    box.SetVertexBuffer(canvas.Device().CreateVertexBuffer(
        64, VertexTraitBuilder<VT_XYZ, VT_UV, VT_COLOR_U32>::GetTraits(), USAGE_STREAM));
    EXPECT_EQ(Ink(), (Rect{1, 0, 8, 20}));
    EXPECT_EQ(canvas.Pixel(5, 5), kRed);
}

TEST_F(TextBoxTest, MeasuresWhatItDraws) {
    box.SetText(L"ab\nAVa\n b");
    box.SetFormat(TEXT_HCENTER | TEXT_WRAP);
    box.SetPos(5, 7);
    // The widest line is "AVa": three advances of 10, less 2 for the kerning between "A" and "V".
    EXPECT_EQ(box.GetTextWidth(), 28);
    EXPECT_EQ(box.GetTextHeight(), 81);

    Array<Vec3> positions;
    box.GetGlyphPosList(positions);
    ASSERT_EQ(positions.GetCount(), 9);
    // Centred, the line starts at 5 + (100 - 28) / 2 = 41. "V" follows at 41 + 10 - 2 = 49, and
    // its ink 1 further on. The second line's top is 7 + 28 = 35.
    EXPECT_EQ(positions[4], (Vec3{50, 35, 0}));
    EXPECT_EQ(positions[7], Vec3{}) << "leading white space is on no line";

    TRect<float> bounds;
    box.GetTextBounds(3, 3, bounds);
    // The bounds are one wider and one higher than the ink drawn below, which is why an empty
    // range measures 1 by 1.
    EXPECT_EQ(bounds, (TRect<float>{42, 35, 27, 21}));
    box.EnableTextRange(3, 3);
    EXPECT_EQ(Ink(), (Rect{42, 35, 26, 20}));
    box.GetTextBounds(3, 0, bounds);
    EXPECT_EQ(bounds, (TRect<float>{0, 0, 1, 1}));
}

TEST_F(TextBoxTest, SettingAndDrawingTextAllocatesNothingOnceWarm) {
    CString<wchar_t> text;
    // Made once as a std::function, since converting the lambda on every frame could itself
    // allocate.
    const std::function<void(Renderer&)> record = [&](Renderer& renderer) {
        renderer.SetUniform(kUniformOpacity, 0.5f);
        box.Render(renderer);
    };
    const auto frame = [&](int number) {
        text.Format(L"ab %d aaaaaaaaaaaa\n%ls", number, number % 2 ? L"f" : L"abc def");
        box.SetText(text);
        canvas.Draw(record);
    };
    box.EnableEllipses(true);
    // Warms the buffers with text longer than any counted frame has: four digits, and the longer
    // second line because the number is even.
    frame(1000);

    const AllocationCounter allocations;
    for (int i = 0; i < 20; ++i) frame(i);
    EXPECT_EQ(allocations.Count(), 0);
}

TEST(TextBox, EditsAtTheCaret) {
    TextBox box;
    box.InsertTextAtCaret(L"ab  ef");
    box.SetCaretPosNextToken();
    EXPECT_EQ(box.GetCaretPos(), 2);
    box.InsertTextAtCaret(L" cd");
    box.SetCaretPos(99);
    // The text is now "ab cd  ef", and the caret goes to 6, between the two spaces. Removing ahead
    // and then behind takes one space each and leaves the caret at 5.
    box.SetCaretPosPrevToken();
    EXPECT_EQ(box.GetCaretPos(), 6);
    box.RemoveCharAhead();
    box.RemoveCharBehind();
    EXPECT_EQ(box.GetText(), L"ab cdef");

    // The start of the selection may lie outside the text: -4 up to the caret at 5 removes "ab
    // cd". With the caret then at 0, removing behind does nothing.
    box.SetHighlightPos(-4);
    box.RemoveHighlightText();
    box.RemoveCharBehind();
    EXPECT_EQ(box.GetText(), L"ef");
    EXPECT_EQ(box.GetCaretPos(), 0);
}

TEST(TextBox, RemovesNothingOrTheNearestCharacterFromACaretOutsideTheText) {
    TextBox box;
    box.SetText(L"abc");
    // A caret position is kept as given, even outside the text. Removing behind 4 would take index
    // 3, which does not exist, so only the caret moves.
    box.SetCaretPos(4);
    box.RemoveCharBehind();
    EXPECT_EQ(box.GetText(), L"abc") << "nothing lies just behind a caret past the end";
    EXPECT_EQ(box.GetCaretPos(), 3);
    box.RemoveCharBehind();
    EXPECT_EQ(box.GetText(), L"ab");
    EXPECT_EQ(box.GetCaretPos(), 2);

    box.SetCaretPos(-1);
    box.RemoveCharAhead();
    EXPECT_EQ(box.GetText(), L"b") << "the first character is ahead of a caret before the start";
    EXPECT_EQ(box.GetCaretPos(), -1);
}

}  // namespace
}  // namespace QLX
