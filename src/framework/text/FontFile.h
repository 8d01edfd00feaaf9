#pragma once

#include <cstdint>

// A font file (.psg) is little-endian: the header, its count of glyph records, an int32 count of
// kerning entries and those entries (`KerningData::Kerning`).

namespace QLX {

/// The fields from `sizeA` on mean what they do in `FontMetrics`.
struct FontFileHeader {
    int32_t reservedA = 0;
    int32_t sizeA = 0;
    int32_t sizeB = 0;
    int32_t glyphCount = 0;
    int32_t reservedB = 0;
    float ascent = 0;
    float descent = 0;
    float lineSpacing = 0;
    float trackingH = 0;
    float trackingV = 0;
    float originX = 0;
    float originY = 0;
    float underlinePosition = 0;
    float underlineThickness = 0;
    float justifyThreshold = 0;
};
static_assert(sizeof(FontFileHeader) == 60);

/// The fields mean what they do in `Glyph`, but the rectangle is in fractions of the font's own
/// picture.
struct FontFileGlyph {
    uint16_t code = 0;
    uint16_t reserved = 0;
    int32_t tag = 0;
    float uMin = 0;
    float vMin = 0;
    float uMax = 0;
    float vMax = 0;
    int32_t width = 0;
    int32_t height = 0;
    float offsetX = 0;
    float offsetY = 0;
    float rise = 0;
    float drop = 0;
    float advanceX = 0;
    float advanceY = 0;
};
static_assert(sizeof(FontFileGlyph) == 56);

/// False for a NaN and for what no font measures: the mark of a damaged record.
template <typename... Number>
constexpr bool ArePlausibleMeasures(Number... measures) {
    constexpr int kLimit = 1 << 16;
    return ((measures >= -kLimit && measures <= kLimit) && ...);
}

}  // namespace QLX
