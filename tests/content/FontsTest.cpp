/*
 * Checks the baked fonts, first by their data and then by the pixels they leave on the canvas. The
 * first test asks for glyphs and kerning. The other two draw a letter at the centre of the view
 * and scan outwards or upwards for its edges, so that they need not know its exact size.
 */
#include "content/BakedContent.h"
#include "framework/graphics/Sprite.h"
#include "framework/resources/Resources.h"
#include "framework/text/Font.h"
#include "framework/text/TextBox.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

using Fonts = BakedContent;

TEST_F(Fonts, CoverLatin1AndAreKerned) {
    constexpr wchar_t kSoftHyphen = 0xAD;
    for (const char* name :
         {"white_text_38", "white_text_74", "bubble_text_21", "challenge_font", "dovrik_large"}) {
        SCOPED_TRACE(name);
        const Font* font = FindResource<Font>(name);
        ASSERT_TRUE(font);
        for (wchar_t c = ' '; c <= 0xFF; ++c) {
            // Skips the control characters from 0x7F to 0x9F, which have no shape, and the soft
            // hyphen.
            if ((c > '~' && c < 0xA0) || c == kSoftHyphen) continue;
            EXPECT_TRUE(font->GetGlyph(c).texture) << int(c);
            EXPECT_GT(font->GetGlyph(c).advanceX, 0) << int(c);
        }
        EXPECT_LT(font->GetKerning('L', 'T'), -1);
        // Kerning depends on the order of the pair: "LT" closes up, while "TL" must not do so as
        // much.
        EXPECT_GT(font->GetKerning('T', 'L'), -1);
    }
}

TEST_F(Fonts, DrawDoubledAndPlainLettersOnOneBaseline) {
    // The lowest white row of the stem of a letter whose text box starts at the canvas's centre.
    const auto footOf = [&](const wchar_t* letter) {
        TextBox box;
        SetUpText(box, m_canvas.Vertices(), "white_text_74", TEXT_LEFT | TEXT_TOP, {0, 0, 99, 99},
                  letter);
        m_canvas.Draw(box);
        int row = 99;
        while (row > 0 && !ColorsMatch(m_canvas.Pixel(384 + 9, 512 + row), 0xFFFFFF, 100)) --row;
        // Stays 0 if no white is found, which lies too far from the baseline to pass for a foot.
        return row;
    };
    const float ascent = FindResource<Font>("white_text_74")->GetMetrics().ascent;

    // Rows count from 0, so with an ascent of 60 the last row above the baseline is 59.
    EXPECT_NEAR(footOf(L"F"), ascent - 1, 1);
    EXPECT_NEAR(footOf(L"H"), ascent - 1, 1);
}

TEST_F(Fonts, SetTheRoundsLettersOnARimDarkEnoughForAnyCrowd) {
    // The chain messages lie over the spectators, and their red is the darkest of their colours.
    constexpr uint32_t kBrokenRed = 0xFFFF0000;
    constexpr int kLeastRim = 4;
    constexpr int kLeastDrop = 8;  // the rim and the shadow below a letter
    // The centre of the view, where the letter stands.
    constexpr int kCentreX = 384;
    constexpr int kCentreY = 512;
    const auto isDark = [](uint32_t pixel) {
        return (pixel >> 16 & 0xFF) < 0x40 && (pixel >> 8 & 0xFF) < 0x40 && (pixel & 0xFF) < 0x40;
    };

    Sprite ground;
    // White ground, drawn first, means that a dark pixel can come only from the letter's rim or
    // shadow.
    SetUpFlatSprite(ground, m_canvas.Vertices(), 0xFFFFFFFF, {768, 1024});
    TextBox stem;
    SetUpText(stem, m_canvas.Vertices(), "white_text_38", TEXT_HCENTER | TEXT_VCENTER,
              {-256, -32, 512, 64}, L"I");
    stem.SetShader(SHADER_TEXTURE_MOD_DIFFUSE);
    stem.SetTextColor(kBrokenRed);
    m_canvas.Draw([&](Renderer& renderer) {
        ground.Render(renderer);
        stem.Render(renderer);
    });

    const auto isRed = [&](int x, int y) { return ColorsMatch(m_canvas.Pixel(x, y), 0xFF0000, 8); };
    int left = kCentreX - 32;
    while (left < kCentreX + 32 && !isRed(left, kCentreY)) ++left;
    int right = left;
    while (isRed(right + 1, kCentreY)) ++right;
    // Without any red, `left` runs to the end of its range and `right` stays with it, so the
    // difference is 0 and the test stops here. A difference above 2 means at least four red pixels
    // side by side.
    ASSERT_GT(right - left, 2) << "the letter keeps its pure red";
    // The middle of the stem, away from its corners, where the rim might be thinner below.
    const int column = (left + right) / 2;
    int bottom = kCentreY;
    while (isRed(column, bottom + 1)) ++bottom;

    // The pixel next to the letter blends into the rim.
    for (int distance = 2; distance <= kLeastRim; ++distance) {
        EXPECT_TRUE(isDark(m_canvas.Pixel(left - distance, kCentreY))) << distance;
        EXPECT_TRUE(isDark(m_canvas.Pixel(right + distance, kCentreY))) << distance;
    }
    for (int distance = 2; distance <= kLeastDrop; ++distance) {
        EXPECT_TRUE(isDark(m_canvas.Pixel(column, bottom + distance))) << distance;
    }
}
