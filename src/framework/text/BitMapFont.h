#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/Array.h"
#include "framework/text/Font.h"
#include "framework/text/KerningData.h"

namespace QLX {

/// How much of its file a font took.
enum class FontLoad {
    Refused,   ///< The font has no glyphs.
    CutShort,  ///< The file ended before the glyphs or kerning that it counts.
    Whole,
};

/// A font whose glyphs are rectangles of one texture. Characters are told apart by 16 bits.
class BitMapFont : public Font {
public:
    BitMapFont(const ResourceParams& params, ITexture* glyphTexture)
        : Font(params), m_glyphTexture(glyphTexture) {}

    /// Reads a font file (see FontFile.h). A header that is cut short or gives no size, or the
    /// lack of a glyph texture, is refused and leaves a font without glyphs. A file cut short
    /// later keeps the glyphs read whole, and a glyph record with a NaN or an absurd measure is
    /// left out alone.
    FontLoad Load(IIOStream& stream);
    /// Says where in the texture the picture that the file describes has been packed.
    void SetTexturePacking(int x, int y, int width, int height);
    void ScaleGlyphs(float scale);

    const Glyph& GetGlyph(wchar_t character) const override;
    bool IsValidGlyph(wchar_t character) const;
    float GetKerning(wchar_t first, wchar_t second) const override;

    ITexture* GetGlyphMap() const { return m_glyphTexture; }
    uint32_t GetColor() const { return m_color; }
    void SetColor(uint32_t color) { m_color = color; }

private:
    /// False when the file ends before `count` records.
    bool LoadGlyphs(IIOStream& stream, int count);
    void Store(uint16_t index, const Glyph& glyph);
    const Glyph* Find(wchar_t character) const;

    uint32_t m_color = 0;
    /// Indexed by character; null where there is no glyph.
    Array<std::unique_ptr<Glyph>> m_glyphs;
    Glyph m_fallback;
    ITexture* m_glyphTexture;
    KerningData m_kerning;
};

}  // namespace QLX
