/*
 * Tests reading bitmap fonts from bytes, including damaged ones, and the kerning table they
 * contain. Most tests alter a default font file, turn it into bytes and load these over a texture
 * that has only a size. The load result tells apart a refused file, one that is cut short but
 * partly usable, and a whole one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <string_view>

#include "framework/text/TestFont.h"

namespace QLX {
namespace {

TEST(BitMapFont, FindsGlyphsByTheLowSixteenBits) {
    TestFontFile file;
    // Record 0 already describes 'a' with width 8, so this one is a duplicate.
    file.glyphs[1] = {.code = 'a', .width = 13};
    file.glyphs[2] = {.code = 0, .width = 99};
    BlankTexture texture;
    const TestFont font(&texture, file.Bytes());

    EXPECT_EQ(font.loaded, FontLoad::Whole);
    EXPECT_EQ(font.GetGlyph(L'a').width, 13) << "the later record wins";
    EXPECT_EQ(font.GetGlyph(0x10000 + L'a').texture, &texture);
    EXPECT_TRUE(font.IsValidGlyph(0));
    // The record for code 0 with its width of 99 is not used: glyph 0 is valid but has no width.
    EXPECT_EQ(font.GetGlyph(0).width, 0);
    for (const wchar_t missing : {L'z', L'\uFFFF'}) {
        EXPECT_FALSE(font.IsValidGlyph(missing));
        EXPECT_EQ(font.GetGlyph(missing).texture, nullptr);
    }
}

TEST(BitMapFont, PacksOntoWholePixelsAndScalesAllButTheCoordinates) {
    TestFontFile file;
    file.glyphs[0] = {.code = 'a', .uMin = 0.5f, .vMax = 0.499f, .width = 13, .advanceX = 13};
    BlankTexture texture;
    TestFont font(&texture, file.Bytes());
    font.SetTexturePacking(512, 64, 256, 128);
    font.ScaleGlyphs(0.5f);

    const Glyph& glyph = font.GetGlyph(L'a');
    // The part starts at pixel 512 and is 256 wide on a texture of 1024: (512 + 0.5 * 256) / 1024
    // is 0.625.
    EXPECT_EQ(glyph.uMin, 0.625f);
    // 0.499 * 128 is 63.872, which goes to pixel 64, and (64 + 64) / 512 is 0.25.
    EXPECT_EQ(glyph.vMax, 0.25f);
    // The size is cut to whole pixels, 6.5 to 6, while the advance keeps its fraction.
    EXPECT_EQ(glyph.width, 6);
    EXPECT_EQ(glyph.advanceX, 6.5f);
    EXPECT_EQ(font.GetMetrics().lineSpacing, 14);
    EXPECT_EQ(font.GetMetrics().justifyThreshold, 0.75f);
}

TEST(BitMapFont, HeaderWithoutSizesGivesAnEmptyFont) {
    const auto with = [](int32_t FontFileHeader::*field, int value) {
        TestFontFile file;
        file.header.*field = value;
        return file.Bytes();
    };
    BlankTexture texture;
    for (const std::string& file :
         {with(&FontFileHeader::sizeA, 0), with(&FontFileHeader::sizeB, -1),
          TestFontFile().Bytes().substr(0, 59)}) {
        const TestFont font(&texture, file);
        EXPECT_EQ(font.loaded, FontLoad::Refused);
        EXPECT_FALSE(font.IsValidGlyph(L'a'));
        EXPECT_EQ(font.GetMetrics().ascent, 0);
    }
    // The default file is good, so it is the null texture that gets this font refused.
    const TestFont blank(nullptr);
    EXPECT_EQ(blank.loaded, FontLoad::Refused);
    EXPECT_FALSE(blank.IsValidGlyph(L'a'));
}

TEST(BitMapFont, KeepsTheGlyphsReadWholeWhenTheCountIsWrong) {
    const auto counting = [](int count) {
        TestFontFile file;
        file.header.glyphCount = count;
        return file.Bytes();
    };
    const std::string whole = TestFontFile().Bytes();
    // A header takes 60 bytes and a glyph 56, so the first case ends inside the third record.
    // Dropping the last 12 bytes removes the kerning count and its one pair, but no glyph. A
    // negative count means no glyphs and still passes as whole.
    const struct {
        std::string file;
        const wchar_t* glyphs;
        FontLoad loaded;
    } cases[] = {
        {whole.substr(0, 60 + 2 * 56 + 30), L"ab", FontLoad::CutShort},
        {whole.substr(0, 60), L"", FontLoad::CutShort},
        {whole.substr(0, whole.size() - 12), L"abcdef\u3002", FontLoad::CutShort},
        {counting(0x7FFFFFFF), L"abcdef\u3002", FontLoad::CutShort},
        {counting(-1), L"", FontLoad::Whole},
    };
    BlankTexture texture;
    for (const auto& [file, glyphs, loaded] : cases) {
        const TestFont font(&texture, file);
        EXPECT_EQ(font.loaded, loaded) << file.size();
        EXPECT_EQ(font.GetMetrics().ascent, 20);
        EXPECT_TRUE(font.IsValidGlyph(0));
        for (const wchar_t c : std::wstring_view(L"abc\u3002")) {
            // wcschr would also find the terminator, so character 0 is checked apart, above.
            EXPECT_EQ(font.IsValidGlyph(c), std::wcschr(glyphs, c) != nullptr) << glyphs;
        }
    }
}

TEST(BitMapFont, DamagedRecordIsDroppedAlone) {
    TestFontFile file;
    file.glyphs[0].advanceX = NAN;
    // The left character sits in the high 16 bits and the right one in the low. This second pair
    // loses its last byte below, and the first pair survives.
    file.kerning.push_back({'b' << 16 | 'c', 1});
    std::string bytes = file.Bytes();
    bytes.pop_back();
    BlankTexture texture;
    const TestFont font(&texture, bytes);

    EXPECT_EQ(font.loaded, FontLoad::CutShort) << "the last kerning pair is cut";
    EXPECT_FALSE(font.IsValidGlyph(L'a'));
    EXPECT_TRUE(font.IsValidGlyph(L'b'));
    EXPECT_EQ(font.GetKerning(L'A', L'V'), -2);
    EXPECT_EQ(font.GetKerning(L'b', L'c'), 0);
}

TEST(KerningData, SumsThePairAndBothWildcardsAfterARoundTrip) {
    KerningData written;
    written.SetKerning(L'A', L'V', 9);
    written.SetKerning(0, L'V', -1);
    written.SetKerning(L'A', 0, 0.5f);
    // Replaces the 9 set above, so three pairs are saved: 4 bytes of count and 8 for each.
    written.SetKerning(L'A', L'V', -2);
    MemoryStream stream;
    written.Save(stream);
    EXPECT_EQ(stream.GetSize(), 4 + 3 * 8);

    stream.Seek(0, IIOStream::SEEK_BEGIN);
    KerningData kerning;
    kerning.Load(stream);
    // Character 0 stands for any: -2 for the pair, -1 for any before V and 0.5 for A before any.
    EXPECT_EQ(kerning.GetKerning(L'A', L'V'), -2.5f);
    EXPECT_EQ(kerning.GetKerning(L'B', L'V'), -1);
    EXPECT_EQ(kerning.GetKerning(L'A', 0), 0.5f);
    EXPECT_EQ(kerning.GetKerning(L'V', L'A'), 0);
}

}  // namespace
}  // namespace QLX
