#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "framework/core/Transform.h"
#include "framework/graphics/RenderNode.h"
#include "framework/graphics/RenderState.h"
#include "framework/graphics/VertexRange.h"
#include "framework/text/TextFormat.h"

namespace QLX {

/// Draws a laid-out text, one quad to a glyph. The bounds are relative to the box's position, and
/// the scale works about the point that the text is aligned to. Colours are 0xAARRGGBB, but the
/// fade gives the alpha. Once its storage has grown, nothing here allocates.
class TextBox : public TextFormat, public RenderNode {
public:
    TextBox() : TextBox(nullptr, TEXT_HCENTER | TEXT_VCENTER) {}
    TextBox(const Font* font, unsigned format);

    /// Draws nothing without a font or its glyph texture, or without room in a vertex buffer.
    void Render(Renderer& renderer) override;

    /// Makes room ahead of need for a line of `length` characters.
    void Reserve(int length) {
        ReserveLine(length);
        m_glyphMaterials.EnsureCapacity(length);
    }

    void SetVertexBuffer(VertexBuffer* buffer);
    void SetShader(Shader shader) { m_shader = shader; }
    /// Shows only with a shader that uses the vertex colour.
    void SetTextColor(uint32_t color) { m_textColor = color; }
    void SetFade(float fade) { m_fade = fade; }
    float GetFade() const { return m_fade; }
    void SetScale(float scale) { m_scale = scale; }
    float GetScale() const { return m_scale; }
    /// Sets `scale`, or a smaller one where the widest line would be wider than `width` at it.
    /// Call it after the text has changed.
    void SetScaleToFit(float scale, float width);
    /// Scales each glyph about its own centre.
    void SetCharScale(float scale) { m_charScale = scale; }
    float GetCharScale() const { return m_charScale; }
    void SetPixelSnap(bool on) { m_pixelSnap = on; }
    /// Ends a line that is too wide with "...".
    void EnableEllipses(bool on) { m_ellipses = on; }
    using TextFormat::EnableEllipses;
    /// Draws only these characters; the others keep their places.
    void EnableTextRange(int first, int count);
    void DisableTextRange() { m_shownRange.reset(); }
    /// Kept for the owner: drawing does not clip.
    void SetClipBounds(const TRect<int>& bounds) { m_clipBounds = bounds; }
    const std::optional<TRect<int>>& GetClipBounds() const { return m_clipBounds; }

    void SetTransform(const Transform& transform) { m_transform = transform; }
    const Transform& GetTransform() const { return m_transform; }
    void SetPos(float x, float y) { SetPos({x, y, GetPos().z}); }
    void SetPos(const Vec3& position) { m_transform.SetTranslation(position); }
    Vec3 GetPos() const { return m_transform.GetTranslation(); }

    /// Sizes are in whole pixels and before the scale; without a font they are 0.
    int GetTextWidth(const wchar_t* text) const { return GetWidth(View::Of(text)); }
    /// Of the widest line.
    int GetTextWidth() const;
    int GetTextHeight() const;
    /// The layout bounds, moved by the box's position.
    void GetTextBounds(TRect<float>& bounds) const;
    /// The box around some of the characters.
    void GetTextBounds(int first, int count, TRect<float>& bounds) const;
    /// The top-left corner of each character's glyph, transformed but not scaled. A character on
    /// no line gets zeros.
    void GetGlyphPosList(Array<Vec3>& positions) const;

    /// A negative `count` runs to the end of the text.
    void SetUnderline(bool on, int first, int count);
    void SetUnderlineColor(uint32_t color) { m_underlineColor = color; }
    bool IsUnderlined() const { return m_underlined.has_value(); }

    /// The highlight covers the characters between its position and the caret's.
    void SetHighlightPos(int position) { m_highlightPos = position; }
    int GetHighlightPos() const { return m_highlightPos; }
    /// The alpha of `box` counts.
    void SetHighlightColor(uint32_t box, uint32_t glyph);
    void ClearHighlight() { m_highlightPos = m_caretPos; }

    void ShowCaret(bool on) { m_caretShown = on; }
    bool IsCaretShown() const { return m_caretShown; }
    void SetCaretPos(int position) { m_caretPos = position; }
    int GetCaretPos() const { return m_caretPos; }
    /// The box has no clock to blink by: the caret is visible while its on-time is above 0.
    void SetCaretDelay(float on, float off) { m_caretDelay = {on, off}; }
    /// Moves the caret to the white space after the next word, or before the previous one.
    void SetCaretPosNextToken();
    void SetCaretPosPrevToken();

    /// A caret past the end has nothing just behind it, yet still steps back.
    void RemoveCharBehind();
    /// A caret before the start has the first character ahead of it.
    void RemoveCharAhead();
    void RemoveHighlightText();
    /// The caret stays where it is.
    void InsertTextAtCaret(const wchar_t* text);

private:
    class LinePainter;

    /// The characters from `first` up to, but without, `end`.
    struct CharRange {
        int first = 0;
        int end = 0;

        /// A negative `first` counts as 0.
        static CharRange Of(int first, int count);
        bool Contains(int index) const { return index >= first && index < end; }
    };

    struct CaretDelay {
        float on = 0.3f;
        float off = 0.2f;
    };

    /// Where a line starts, and what justification adds to each of its spaces.
    struct LinePlace {
        float x = 0;
        float spaceExtra = 0;
    };

    /// The quads of one kind, written anew at every drawing.
    struct QuadList {
        VertexRange range;
        std::span<Vertex> vertices;
        int count = 0;

        /// False when there is no room.
        bool Begin(int capacity);
        /// Empty when the list is full.
        std::span<Vertex> Add();
        void RenderUntextured(Renderer& renderer) const;
    };

    struct GlyphMaterial {
        ITexture* texture = nullptr;
        Shader shader = SHADER_DEFAULT;

        bool operator==(const GlyphMaterial&) const = default;
    };

    View GetRun(const tLine& line) const { return {m_text.GetString() + line.first, line.length}; }
    float Measure(View run) const;
    int GetWidth(View run) const;
    float GetBaseline(int line) const;
    float GetAlignment() const;
    float GetLeft() const;
    LinePlace PlaceLine(View run, float width) const;
    Vec2 GetOrigin() const;
    Transform GetDrawingTransform() const;
    Vec2 Snap(const Vec2& point) const;
    Vec2 GetPenStep(View run, int index, const LinePlace& place) const;

    bool BeginQuads();
    bool HasGlyphTexture() const;
    void DrawTextLine(const tLine& line, int number);
    View Shorten(View run);
    void ScrollTo(float caretX);
    void RenderGlyphs(Renderer& renderer) const;
    CharRange GetHighlight() const;
    void RemoveText(int first, int count);

    Transform m_transform;
    Shader m_shader = SHADER_TEXTURE;
    uint32_t m_textColor = kOpaqueWhite;
    float m_fade = 1;
    float m_scale = 1;
    float m_charScale = 1;
    bool m_pixelSnap = true;
    bool m_ellipses = false;
    std::optional<CharRange> m_shownRange;
    std::optional<TRect<int>> m_clipBounds;

    std::optional<CharRange> m_underlined;
    uint32_t m_underlineColor = 0xFF0000FF;
    int m_highlightPos = 0;
    uint32_t m_highlightBoxColor = 0xBB4444AA;
    uint32_t m_highlightGlyphColor = kOpaqueWhite;
    bool m_caretShown = false;
    /// Whether the drawing in progress still has to place the caret.
    bool m_caretPending = false;
    int m_caretPos = 0;
    CaretDelay m_caretDelay;
    float m_caretScroll = 0;

    QuadList m_underlineQuads;
    /// The highlight and the caret.
    QuadList m_markerQuads;
    QuadList m_glyphQuads;
    /// One for each glyph quad.
    Array<GlyphMaterial> m_glyphMaterials;
    /// The line being drawn, when it ends in an ellipsis.
    CString<wchar_t> m_shortenedLine;
};

}  // namespace QLX
