#pragma once

#include <cstdint>

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/core/Rect.h"
#include "framework/text/Font.h"

namespace QLX {

enum TextFlags : unsigned {
    TEXT_LEFT = 0x01,
    TEXT_RIGHT = 0x02,
    TEXT_HCENTER = 0x04,
    TEXT_TOP = 0x08,
    TEXT_BOTTOM = 0x10,
    TEXT_VCENTER = 0x20,
    /// Implies `TEXT_LEFT`.
    TEXT_JUSTIFY = 0x40,
    /// Wraps words and obeys line feeds. Without it the whole text is one line.
    TEXT_WRAP = 0x80,
};

/// Breaks a text into lines for a box. A setter that can move a break lays the text out at once,
/// in storage that is kept from one text to the next.
class TextFormat {
public:
    struct tLine {
        int first = 0;
        int length = 0;
        uint16_t number = 0;
    };

    /// Without a font there are no lines.
    void SetFont(const Font* font);
    void SetText(const wchar_t* text);
    void SetText(const CString<wchar_t>& text) { SetText(text.GetString()); }
    void SetBounds(int x, int y, int width, int height);
    /// A combination of `TextFlags`.
    void SetFormat(unsigned format);
    /// Strips the text down to the characters of `set` (`keep`), or strips it of them.
    void SetFilter(bool keep, const wchar_t* set);
    /// Tracking adds to the font's own.
    void SetTrackingH(float tracking);
    void SetTrackingV(float tracking) { m_trackingV = tracking; }
    /// A width above 0 replaces the font's for the space.
    void SetSpaceWidth(float width);
    /// The slope of the baseline; the glyphs stay upright.
    void SetDirection(float radians);
    /// Shows every character as `mask`, from the next layout on.
    void EnableMask(bool on, wchar_t mask) { m_mask = on ? mask : 0; }
    void EnableEllipses(bool on, const wchar_t* text) { m_ellipsis = on ? text : nullptr; }

    const CString<wchar_t>& GetText() const { return m_text; }
    const Font* GetFont() const { return m_font; }
    unsigned GetFormat() const { return m_format; }
    const TRect<int>& GetBounds() const { return m_bounds; }
    int GetLineCount() const { return m_lines.GetCount(); }
    const tLine& GetLineAt(int index) const { return m_lines[index]; }
    CString<wchar_t> GetLineText(int index) const;
    /// The font's tracking and this layout's together.
    float GetTrackingH() const;
    float GetTrackingV() const;

    /// Needs a font.
    const Glyph& GetGlyph(wchar_t c) const { return m_font->GetGlyph(m_mask ? m_mask : c); }
    float GetAdvanceX(const Glyph& glyph) const;
    float GetAdvanceY(const Glyph& glyph) const;

protected:
    using View = StringHelper<wchar_t>;

    void Format();
    void ReserveLine(int length) {
        m_text.Reserve(length);
        m_lines.EnsureCapacity(1);
    }
    bool HasFormat(unsigned flags) const { return (m_format & flags) != 0; }
    /// From character `index` of `run` to the next, with tracking and kerning when one follows.
    float GetStep(View run, int index) const;

    CString<wchar_t> m_text;

private:
    class LineBreaker;

    void ApplyFilter();
    float GetAdvance(const Glyph& glyph) const;

    const Font* m_font = nullptr;
    TRect<int> m_bounds{0, 0, 1, 1};
    CString<wchar_t> m_filterSet;
    bool m_filterKeeps = false;
    CString<wchar_t> m_ellipsis;
    wchar_t m_mask = 0;
    unsigned m_format = TEXT_LEFT | TEXT_TOP;
    float m_trackingH = 0;
    float m_trackingV = 0;
    float m_spaceWidth = -1;
    float m_direction = 0;
    Array<tLine> m_lines;
};

}  // namespace QLX
