/*
 * Loads each input as a font file, changes its packing and scale, and lays out text with it in
 * three formats.
 */
#include "framework/text/TestFont.h"
#include "framework/text/TextBox.h"
#include "fuzz/Harness.h"

using namespace QLX;

namespace {

void LayOut(const Font& font, unsigned format) {
    TextBox box(&font, format);
    box.SetBounds(0, 0, 60, 100);
    // Mixes a pair to kern, punctuation, ideographs with a closing full stop, both kinds of line
    // break and a word too long for the box.
    box.SetText(L"AV face-(bead). \u4E00\u4E00\u3002\nabcdefabcdef ?\u2028a");

    Array<Vec3> positions;
    box.GetGlyphPosList(positions);
    Require(positions.GetCount() == box.GetText().GetLength(), "every character has a place");
    TRect<float> bounds;
    box.GetTextBounds(2, 9, bounds);
    box.GetTextWidth();
    box.GetTextHeight();
}

}  // namespace

void Fuzz(std::string_view file) {
    BlankTexture sheet;
    TestFont font(&sheet, std::string(file));
    font.SetTexturePacking(32, 64, 256, 128);
    font.ScaleGlyphs(1.5f);

    LayOut(font, TEXT_HCENTER | TEXT_VCENTER);
    LayOut(font, TEXT_WRAP | TEXT_RIGHT | TEXT_BOTTOM);
    LayOut(font, TEXT_WRAP | TEXT_JUSTIFY | TEXT_TOP);
}
