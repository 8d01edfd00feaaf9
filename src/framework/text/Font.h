#pragma once

#include "framework/resources/IResource.h"

namespace QLX {

class ITexture;

/// One character's picture and how it moves the pen. Sizes are in pixels.
struct Glyph {
    /// Null for a character that the font lacks.
    ITexture* texture = nullptr;
    int code = 0;
    float uMin = 0;
    float vMin = 0;
    float uMax = 0;
    float vMax = 0;
    int width = 0;
    int height = 0;
    /// From the pen to the picture's top-left corner.
    float offsetX = 0;
    float offsetY = 0;
    /// Carried by the font file; layout has no use for it.
    float rise = 0;
    /// Subtracted from the glyph's position to give the bottom of its box.
    float drop = 0;
    float advanceX = 0;
    float advanceY = 0;
    bool loaded = false;
    /// The font tool's own number for the glyph.
    int tag = -1;
};

struct FontMetrics {
    /// The font's nominal sizes; the caret is an eighth of `sizeB` wide.
    int sizeA = 0;
    int sizeB = 0;
    /// From the baseline up to the top of a line.
    float ascent = 0;
    /// From the baseline up to the bottom of a line, so usually negative.
    float descent = 0;
    float lineSpacing = 0;
    /// Extra space after a character and between lines.
    float trackingH = 0;
    float trackingV = 0;
    /// From the layout box's corner to the text's origin.
    float originX = 0;
    float originY = 0;
    float underlinePosition = 0;
    float underlineThickness = 0;
    /// A line is justified only when it already fills this share of the box.
    float justifyThreshold = 0.75f;
};

/// What text is measured and drawn with. Find one with `FindResource<Font>(name)`.
class Font : public IResource {
public:
    void SetTracking(float horizontal, float vertical) {
        SetTrackingH(horizontal);
        SetTrackingV(vertical);
    }
    void SetTrackingH(float tracking) { m_metrics.trackingH = tracking; }
    void SetTrackingV(float tracking) { m_metrics.trackingV = tracking; }
    const FontMetrics& GetMetrics() const { return m_metrics; }

    /// Added to the advance of `first` when `second` follows it.
    virtual float GetKerning(wchar_t /*first*/, wchar_t /*second*/) const { return 0; }
    /// A character that the font lacks gives a glyph without texture or size.
    virtual const Glyph& GetGlyph(wchar_t character) const = 0;

protected:
    using IResource::IResource;

    FontMetrics m_metrics;
};

}  // namespace QLX
