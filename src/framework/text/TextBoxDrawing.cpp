#include <algorithm>
#include <cmath>

#include "framework/core/Math.h"
#include "framework/core/StringUtil.h"
#include "framework/graphics/Renderer.h"
#include "framework/text/BitMapFont.h"
#include "framework/text/TextBox.h"

namespace QLX {
namespace {

constexpr const wchar_t* kEllipsis = L"...";
/// The three dots take the place of at least one character.
constexpr int kQuadsAddedByEllipsis = 2;

constexpr uint32_t kCaretColor = 0xAAAAAA;
constexpr float kCaretOpacity = 0.75f;
constexpr int kCaretWidthsPerFontSize = 8;
/// The share of the box's width that scrolling keeps between the caret and an edge.
constexpr float kCaretMargin = 0.12f;

/// An upright rectangle.
struct Area {
    Vec2 topLeft;
    Vec2 bottomRight;

    Vec2 GetCorner(int corner) const {
        return {corner % 2 ? bottomRight.x : topLeft.x, corner / 2 ? bottomRight.y : topLeft.y};
    }
    Area Scaled(float scale) const { return {topLeft * scale, bottomRight * scale}; }
    Area ScaledAboutCentre(float scale) const {
        const Vec2 centre = (topLeft + bottomRight) / 2;
        return {centre + (topLeft - centre) * scale, centre + (bottomRight - centre) * scale};
    }
    Area Truncated() const {
        return {{std::trunc(topLeft.x), std::trunc(topLeft.y)},
                {std::trunc(bottomRight.x), std::trunc(bottomRight.y)}};
    }
};

}  // namespace

/// Walks the pen along one line and writes that line's quads.
class TextBox::LinePainter {
public:
    LinePainter(TextBox& box, const Vec2& start)
        : m_box(box),
          m_metrics(box.GetFont()->GetMetrics()),
          m_transform(box.GetDrawingTransform()),
          m_highlight(box.GetHighlight()),
          m_pen(box.Snap(start - box.GetOrigin())) {}

    /// `first` is the index of the run's first character in the text.
    void Paint(View run, int first, const LinePlace& place) {
        for (int i = 0; i < run.length; ++i) {
            const int index = first + i;
            const Glyph& glyph = m_box.GetGlyph(run.text[i]);
            if (index == m_box.m_caretPos) {
                PlaceCaret(m_pen.x + glyph.offsetX - GetCaretWidth() / 2);
            }
            if (!glyph.texture) continue;

            const Vec2 step = m_box.GetPenStep(run, i, place);
            if (!m_box.m_shownRange || m_box.m_shownRange->Contains(index)) {
                PaintCharacter(run.text[i], index, glyph, step.x);
            }
            m_pen += step;
        }
        if (first + run.length == m_box.m_caretPos) PlaceCaret(m_pen.x);
        if (m_caret) {
            WritePlain(m_box.m_markerQuads, m_caret->Scaled(m_box.m_scale), kCaretColor,
                       kCaretOpacity);
        }
        if (m_underline) {
            WritePlain(m_box.m_underlineQuads, Snapped(m_underline->Scaled(m_box.m_scale)),
                       m_box.m_underlineColor);
        }
    }

private:
    void PaintCharacter(wchar_t c, int index, const Glyph& glyph, float step) {
        const bool isHighlighted = m_highlight.Contains(index);
        if (isHighlighted) PaintHighlight(step);
        if (!IsWhiteSpace(c)) PaintGlyph(glyph, isHighlighted);
        if (m_box.m_underlined && m_box.m_underlined->Contains(index)) ExtendUnderline(glyph);
    }

    void PaintGlyph(const Glyph& glyph, bool isHighlighted) {
        const std::span<Vertex> quad = m_box.m_glyphQuads.Add();
        if (quad.empty()) return;

        const Vec2 corner = m_box.Snap(m_pen + Vec2{glyph.offsetX, glyph.offsetY});
        Area area{corner, {corner.x + glyph.width, corner.y + glyph.height}};
        if (m_box.m_charScale != 1) area = area.ScaledAboutCentre(m_box.m_charScale);
        const uint32_t color = isHighlighted ? m_box.m_highlightGlyphColor : m_box.m_textColor;
        Write(quad, area.Scaled(m_box.m_scale), VertexColor::WithOpacity(color, m_box.m_fade),
              {{glyph.uMin, glyph.vMin}, {glyph.uMax, glyph.vMax}});
        m_box.m_glyphMaterials.Push(
            {glyph.texture, isHighlighted ? SHADER_DIFFUSE_ALPHA : m_box.m_shader});
    }

    void PaintHighlight(float width) {
        const Area area{{m_pen.x, m_pen.y - m_metrics.ascent},
                        {m_pen.x + width, m_pen.y - m_metrics.descent + 0.5f}};
        Write(m_box.m_markerQuads.Add(), Snapped(area).Scaled(m_box.m_scale),
              VertexColor::Faded(m_box.m_highlightBoxColor, m_box.m_fade));
    }

    void ExtendUnderline(const Glyph& glyph) {
        if (!m_underline) {
            const int thickness =
                std::max(1, TruncateToInt(0.5f + m_metrics.underlineThickness * m_box.m_scale));
            // Half a whole thickness, rounded down: an odd one lies a half pixel low.
            const float top = m_pen.y - m_metrics.underlinePosition - thickness / 2 + 0.5f;
            m_underline = Area{{m_pen.x, top}, {m_pen.x, top + thickness}};
        }
        m_underline->bottomRight.x = m_pen.x + m_box.GetAdvanceX(glyph);
    }

    /// The caret is written last, so that it lies over the highlight.
    void PlaceCaret(float x) {
        if (!m_box.m_caretPending) return;
        m_box.m_caretPending = false;
        const Vec2 top{x, m_pen.y - m_metrics.ascent};
        m_caret = Area{
            top, top + Vec2{GetCaretWidth(), std::round(m_metrics.ascent - m_metrics.descent)}};
    }

    float GetCaretWidth() const { return std::max(m_metrics.sizeB / kCaretWidthsPerFontSize, 1); }
    Area Snapped(const Area& area) const { return m_box.m_pixelSnap ? area.Truncated() : area; }

    void WritePlain(QuadList& list, const Area& area, uint32_t color, float opacity = 1) const {
        Write(list.Add(), area, VertexColor::WithOpacity(color, opacity * m_box.m_fade));
    }

    void Write(std::span<Vertex> quad, const Area& area, VertexColor color,
               const Area& uv = {}) const {
        for (int i = 0; i < std::ssize(quad); ++i) {
            const Vec2 corner = area.GetCorner(i);
            Vec3 position{corner.x, corner.y, 0};
            m_transform.TransformPos(position);
            quad[i] = {position, color, uv.GetCorner(i)};
        }
    }

    TextBox& m_box;
    const FontMetrics& m_metrics;
    Transform m_transform;
    CharRange m_highlight;
    /// From the box's origin.
    Vec2 m_pen;
    std::optional<Area> m_underline;
    std::optional<Area> m_caret;
};

bool TextBox::QuadList::Begin(int capacity) {
    count = 0;
    vertices = capacity > 0 ? range.Rewrite(capacity * kQuadCorners) : std::span<Vertex>();
    return !vertices.empty();
}

std::span<Vertex> TextBox::QuadList::Add() {
    if (count * kQuadCorners == std::ssize(vertices)) return {};
    return vertices.subspan(count++ * kQuadCorners, kQuadCorners);
}

void TextBox::QuadList::RenderUntextured(Renderer& renderer) const {
    if (count == 0) return;
    renderer.SetShader(SHADER_DIFFUSE);
    renderer.AddQuads(range.GetFirst(), count);
}

void TextBox::SetVertexBuffer(VertexBuffer* buffer) {
    for (QuadList* list : {&m_underlineQuads, &m_markerQuads, &m_glyphQuads}) {
        list->range.Release();
        list->range.SetBuffer(buffer);
    }
}

void TextBox::Render(Renderer& renderer) {
    if (!GetFont() || !m_glyphQuads.range.GetBuffer()) return;
    if (HasFormat(TEXT_JUSTIFY)) m_caretShown = false;
    Clamp(m_caretPos, 0, m_text.GetLength());
    Clamp(m_highlightPos, 0, m_text.GetLength());
    m_caretPending = m_caretShown && m_caretDelay.on > 0;
    if (!BeginQuads()) return;

    for (int i = 0; i < GetLineCount(); ++i) DrawTextLine(GetLineAt(i), i);
    if (GetLineCount() == 0 && m_caretShown) DrawTextLine({.first = m_caretPos}, 0);

    renderer.SetVertexBuffer(m_glyphQuads.range.GetBuffer());
    m_underlineQuads.RenderUntextured(renderer);
    m_markerQuads.RenderUntextured(renderer);
    RenderGlyphs(renderer);
}

bool TextBox::BeginQuads() {
    const int lines = std::max(GetLineCount(), 1);
    const CharRange highlight = GetHighlight();
    m_markerQuads.Begin(highlight.end - highlight.first + (m_caretPending ? 1 : 0));
    m_underlineQuads.Begin(m_underlined ? lines : 0);
    m_glyphMaterials.RemoveAll();
    return m_glyphQuads.Begin(m_text.GetLength() +
                              kQuadsAddedByEllipsis * (m_ellipses ? lines : 1));
}

void TextBox::RenderGlyphs(Renderer& renderer) const {
    for (int first = 0, end = 0; first < m_glyphMaterials.GetCount(); first = end) {
        const GlyphMaterial& material = m_glyphMaterials[first];
        while (end < m_glyphMaterials.GetCount() && m_glyphMaterials[end] == material) ++end;
        renderer.SetTexture(0, material.texture);
        renderer.SetShader(material.shader);
        renderer.AddQuads(m_glyphQuads.range.GetFirst() + first * kQuadCorners, end - first);
    }
}

/// A bitmap font without its texture has no glyphs to draw, and its lines show no caret either.
bool TextBox::HasGlyphTexture() const {
    const auto* bitmapFont = dynamic_cast<const BitMapFont*>(GetFont());
    return !bitmapFont || bitmapFont->GetGlyphMap();
}

void TextBox::DrawTextLine(const tLine& line, int number) {
    if (!HasGlyphTexture()) return;
    View run = GetRun(line);
    float width = Measure(run);
    if (m_ellipses && width > GetBounds().width && run.length > 0) {
        run = Shorten(run);
        width = GetWidth(run);
    }

    const LinePlace place = PlaceLine(run, width);
    if (m_caretShown) {
        float caretX = place.x;
        for (int i = 0; i < std::min(m_caretPos - line.first, run.length); ++i) {
            caretX += GetStep(run, i);
        }
        ScrollTo(caretX);
    }
    LinePainter(*this, {place.x + m_caretScroll, GetBaseline(number)})
        .Paint(run, line.first, place);
}

/// As much of the run as fits the box with an ellipsis after it, and that ellipsis.
TextBox::View TextBox::Shorten(View run) {
    int kept = 0;
    for (float width = GetTextWidth(kEllipsis); kept < run.length - 1; ++kept) {
        width += GetStep(run, kept);
        if (width > GetBounds().width) break;
    }
    m_shortenedLine.Clear();
    m_shortenedLine += View{run.text, kept};
    m_shortenedLine += kEllipsis;
    return m_shortenedLine;
}

void TextBox::ScrollTo(float caretX) {
    const float width = GetBounds().width;
    const float fromLeft = caretX - GetLeft();
    const bool showsUnscrolled =
        (HasFormat(TEXT_LEFT) && fromLeft <= width) || (HasFormat(TEXT_RIGHT) && fromLeft >= 0);
    if (showsUnscrolled) {
        m_caretScroll = 0;
        return;
    }
    const float margin = width * kCaretMargin;
    Clamp(m_caretScroll, margin - fromLeft, width - margin - fromLeft);
}

}  // namespace QLX
