/*
 * Reads a font file into a table of glyphs indexed by 16-bit character code, and answers lookups
 * from it. `Load` must come first, since `SetTexturePacking` and `ScaleGlyphs` rewrite the loaded
 * glyphs in place. A lookup that finds no glyph gives a blank one, so layout needs no special case
 * for it.
 */
#include "framework/text/BitMapFont.h"

#include <cmath>

#include "framework/core/Math.h"
#include "framework/graphics/ITexture.h"
#include "framework/io/IIOStream.h"
#include "framework/text/FontFile.h"

namespace QLX {
namespace {

bool HasSizes(const FontFileHeader& header) {
    return header.sizeA > 0 && header.sizeB > 0;
}

// A NaN fails every comparison, so the range check catches it too. The code and the tag are not
// measures and are not checked.
bool IsSound(const FontFileGlyph& g) {
    return ArePlausibleMeasures(g.uMin, g.vMin, g.uMax, g.vMax, g.width, g.height, g.offsetX,
                                g.offsetY, g.rise, g.drop, g.advanceX, g.advanceY);
}

FontMetrics ToMetrics(const FontFileHeader& header) {
    return {.sizeA = header.sizeA,
            .sizeB = header.sizeB,
            .ascent = header.ascent,
            .descent = header.descent,
            .lineSpacing = header.lineSpacing,
            .trackingH = header.trackingH,
            .trackingV = header.trackingV,
            .originX = header.originX,
            .originY = header.originY,
            .underlinePosition = header.underlinePosition,
            .underlineThickness = header.underlineThickness,
            .justifyThreshold = header.justifyThreshold};
}

Glyph ToGlyph(const FontFileGlyph& record, ITexture* texture) {
    return {.texture = texture,
            .code = static_cast<int16_t>(record.code),
            .uMin = record.uMin,
            .vMin = record.vMin,
            .uMax = record.uMax,
            .vMax = record.vMax,
            .width = record.width,
            .height = record.height,
            .offsetX = record.offsetX,
            .offsetY = record.offsetY,
            .rise = record.rise,
            .drop = record.drop,
            .advanceX = record.advanceX,
            .advanceY = record.advanceY,
            .loaded = true,
            .tag = record.tag};
}

/// Moves a fraction of the font's picture onto a whole pixel of the sheet, along one axis.
void Repack(float& coordinate, int start, int pictureSize, int sheetSize) {
    // Adding a half before truncating rounds to the nearest pixel. With a start of 100, a picture
    // of 256 and a sheet of 512, the coordinate 0.5 becomes (100 + 128) / 512, about 0.445.
    coordinate = (start + std::trunc(0.5f + pictureSize * coordinate)) / sheetSize;
}

void Scale(float& value, float scale) {
    value *= scale;
}

void Scale(int& value, float scale) {
    // The fraction is dropped, so scaling down and up again may not restore a size: 7 at 0.5 gives
    // 3, and 3 at 2 gives 6.
    value = TruncateToInt(value * scale);
}

template <typename... Number>
void ScaleAll(float scale, Number&... values) {
    (Scale(values, scale), ...);
}

}  // namespace

FontLoad BitMapFont::Load(IIOStream& stream) {
    FontFileHeader header;
    if (!m_glyphTexture || !ReadValue(stream, header) || !HasSizes(header)) {
        return FontLoad::Refused;
    }
    m_metrics = ToMetrics(header);
    // The two results are kept apart so that the kerning is read even after a short glyph table;
    // joining the calls with && would skip it and leave any earlier kerning in place. The order is
    // that of the stream.
    const bool glyphsWhole = LoadGlyphs(stream, header.glyphCount);
    const bool kerningWhole = m_kerning.Load(stream);
    // Character 0 gets a blank glyph without texture, whatever the file held for it. It must come
    // after the records to win over them.
    Store(0, {.loaded = true});
    return glyphsWhole && kerningWhole ? FontLoad::Whole : FontLoad::CutShort;
}

bool BitMapFont::LoadGlyphs(IIOStream& stream, int count) {
    FontFileGlyph record;
    int read = 0;
    for (; read < count && ReadValue(stream, record); ++read) {
        // A rejected record still counts as read, so it leaves a gap in the table without making
        // the file look cut short.
        if (IsSound(record)) Store(record.code, ToGlyph(record, m_glyphTexture));
    }
    // Also true for a count of 0 or less, when nothing is read.
    return read >= count;
}

void BitMapFont::Store(uint16_t index, const Glyph& glyph) {
    // Grows just far enough: code 65 makes 66 places, and those skipped stay null. A code that
    // comes twice keeps the later glyph.
    if (index >= m_glyphs.GetCount()) m_glyphs.Resize(index + 1);
    m_glyphs[index] = std::make_unique<Glyph>(glyph);
}

// Call it once after `Load`: it takes the coordinates for fractions of the font's own picture and
// leaves fractions of the sheet, which a second call would misread.
void BitMapFont::SetTexturePacking(int x, int y, int width, int height) {
    if (!m_glyphTexture) return;
    const int sheetWidth = m_glyphTexture->GetWidth();
    const int sheetHeight = m_glyphTexture->GetHeight();
    if (sheetWidth <= 0 || sheetHeight <= 0) return;

    for (const auto& glyph : m_glyphs) {
        if (!glyph) continue;
        Repack(glyph->uMin, x, width, sheetWidth);
        Repack(glyph->uMax, x, width, sheetWidth);
        Repack(glyph->vMin, y, height, sheetHeight);
        Repack(glyph->vMax, y, height, sheetHeight);
    }
}

// Changes sizes only. The texture coordinates still name the same pixels, and `justifyThreshold`
// is a share of the box, so neither is scaled.
void BitMapFont::ScaleGlyphs(float scale) {
    for (const auto& g : m_glyphs) {
        if (!g) continue;
        ScaleAll(scale, g->width, g->height, g->offsetX, g->offsetY, g->rise, g->drop, g->advanceX,
                 g->advanceY);
    }
    FontMetrics& m = m_metrics;
    ScaleAll(scale, m.sizeA, m.sizeB, m.ascent, m.descent, m.lineSpacing, m.trackingH, m.trackingV,
             m.originX, m.originY, m.underlinePosition, m.underlineThickness);
}

const Glyph& BitMapFont::GetGlyph(wchar_t character) const {
    const Glyph* glyph = Find(character);
    return glyph ? *glyph : m_fallback;
}

bool BitMapFont::IsValidGlyph(wchar_t character) const {
    return Find(character) != nullptr;
}

float BitMapFont::GetKerning(wchar_t first, wchar_t second) const {
    return m_kerning.GetKerning(first, second);
}

const Glyph* BitMapFont::Find(wchar_t character) const {
    // The unsigned cast keeps the index from going negative where wchar_t is signed, and drops any
    // bits above the low 16.
    const int index = static_cast<uint16_t>(character);
    return m_glyphs.IsValidIndex(index) ? m_glyphs[index].get() : nullptr;
}

}  // namespace QLX
