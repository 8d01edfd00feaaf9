#include "content/BakedContent.h"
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
            if ((c > '~' && c < 0xA0) || c == kSoftHyphen) continue;
            EXPECT_TRUE(font->GetGlyph(c).texture) << int(c);
            EXPECT_GT(font->GetGlyph(c).advanceX, 0) << int(c);
        }
        EXPECT_LT(font->GetKerning('L', 'T'), -1);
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
        return row;
    };
    const float ascent = FindResource<Font>("white_text_74")->GetMetrics().ascent;

    EXPECT_NEAR(footOf(L"F"), ascent - 1, 1);
    EXPECT_NEAR(footOf(L"H"), ascent - 1, 1);
}
