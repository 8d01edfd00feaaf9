#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/graphics/ITexture.h"
#include "framework/io/MemoryStream.h"
#include "framework/text/BitMapFont.h"
#include "framework/text/FontFile.h"
#include "support/Bytes.h"

namespace QLX {

/// Has a size but no image, so it needs no GL.
class BlankTexture : public ITexture {
public:
    int GetWidth() const override { return 1024; }
    int GetHeight() const override { return 512; }
    uint32_t GetId() const override { return 0; }
    void Bind(int /*unit*/) override {}
};

/// A monospaced font: glyphs of 8 x 20 pixels that stand on the baseline and advance by 10. On a
/// picture of 16 x 32, 'a' is at the left and every other glyph at the right.
struct TestFontFile {
    FontFileHeader header{.sizeA = 20,
                          .sizeB = 16,
                          .ascent = 20,
                          .descent = -5,
                          .lineSpacing = 28,
                          .underlinePosition = -3,
                          .underlineThickness = 2,
                          .justifyThreshold = 0.75f};
    std::vector<FontFileGlyph> glyphs;
    std::vector<KerningData::Kerning> kerning{{'A' << 16 | 'V', -2}};

    TestFontFile() {
        for (const char16_t c : std::u16string_view(u"abcdefAV .-(*\u4E00\u3002\u2028\u2029")) {
            const float left = c == u'a' ? 0 : 0.5f;
            glyphs.push_back({.code = c,
                              .uMin = left,
                              .uMax = left + 0.5f,
                              .vMax = 20.f / 32,
                              .width = 8,
                              .height = 20,
                              .offsetX = 1,
                              .offsetY = -20,
                              .drop = -20,
                              .advanceX = 10});
        }
        header.glyphCount = static_cast<int>(glyphs.size());
    }

    std::string Bytes() const {
        MemoryStream stream;
        WriteValue(stream, header);
        for (const FontFileGlyph& glyph : glyphs) WriteValue(stream, glyph);
        WriteValue(stream, static_cast<int32_t>(kerning.size()));
        for (const KerningData::Kerning& entry : kerning) WriteValue(stream, entry);
        return ContentOf(stream);
    }
};

class TestFont : public BitMapFont {
public:
    explicit TestFont(ITexture* texture, const std::string& file = TestFontFile().Bytes())
        : BitMapFont({}, texture) {
        MemoryStream stream = StreamOf(file);
        loaded = Load(stream);
    }

    FontLoad loaded;
};

}  // namespace QLX
