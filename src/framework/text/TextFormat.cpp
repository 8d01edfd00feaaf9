#include "framework/text/TextFormat.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Math.h"
#include "framework/core/StringUtil.h"
#include "framework/text/CharacterClass.h"

namespace QLX {
namespace {

constexpr wchar_t kLineSeparator = 0x2028;
constexpr wchar_t kParagraphSeparator = 0x2029;

int CountHardBreaks(wchar_t c) {
    if (c == kParagraphSeparator) return 2;
    return c == L'\n' || c == kLineSeparator ? 1 : 0;
}

bool MayBreakBetween(wchar_t before, wchar_t after) {
    if (IsWhiteSpace(before) || !IsEndingChar(before) || !IsBeginningChar(after)) return false;
    return IsWhiteSpace(after) || IsEastAsianChar(after) || IsEastAsianChar(before) ||
           before == L'-';
}

}  // namespace

/// One walk over the text, which appends its lines to the layout.
class TextFormat::LineBreaker {
public:
    explicit LineBreaker(TextFormat& layout)
        : m_layout(layout), m_text(layout.m_text), m_penX(layout.m_bounds.x) {}

    void Run() {
        for (int i = 0; i < m_text.GetLength();) i = Visit(i);
        if (m_line.length > 0) m_layout.m_lines.Push(m_line);
    }

private:
    /// Returns the character to visit next, which after a wrap is an earlier one.
    int Visit(int i) {
        if (!m_layout.m_lines.IsEmpty()) SkipLeadingWhiteSpace();

        const wchar_t c = m_text[i];
        if (IsUnknown(c)) {
            if (i == m_line.first) ++m_line.first;
            ExtendThrough(i);
            return i + 1;
        }
        if (i > m_line.first && MayBreakBetween(m_text[m_previous], c)) m_breakAt = i;
        if (BreakHard(i) || i < m_line.first) return i + 1;

        m_penX += m_layout.GetStep(m_text, i);
        if (MustWrapAt(i)) {
            EndLine(m_breakAt, m_breakAt);
            return m_breakAt;
        }
        ExtendThrough(i);
        m_previous = i;
        return i + 1;
    }

    bool IsUnknown(wchar_t c) const {
        const Glyph& glyph = m_layout.GetGlyph(c);
        return !glyph.texture && glyph.code == 0 && !IsWhiteSpace(c);
    }

    void SkipLeadingWhiteSpace() {
        while (m_line.first < m_text.GetLength() && IsWhiteSpace(m_text[m_line.first])) {
            ++m_line.first;
        }
    }

    bool BreakHard(int i) {
        const int breaks = m_layout.HasFormat(TEXT_WRAP) ? CountHardBreaks(m_text[i]) : 0;
        for (int k = 0; k < breaks; ++k) EndLine(i, i + 1);
        return breaks > 0;
    }

    bool MustWrapAt(int i) const {
        return m_layout.HasFormat(TEXT_WRAP) && m_breakAt > m_line.first && i > m_line.first &&
               !IsWhiteSpace(m_text[i]) && std::trunc(m_penX + 0.5f) > m_layout.m_bounds.Right();
    }

    void ExtendThrough(int i) { m_line.length = i + 1 - m_line.first; }

    void EndLine(int end, int nextFirst) {
        m_line.length = std::max(end - m_line.first, 0);
        m_layout.m_lines.Push(m_line);
        m_line = {.first = nextFirst, .number = static_cast<uint16_t>(m_line.number + 1)};
        m_penX = m_layout.m_bounds.x;
    }

    TextFormat& m_layout;
    const CString<wchar_t>& m_text;
    float m_penX;
    tLine m_line;
    /// The last place where the line may be broken.
    int m_breakAt = 0;
    /// The last character measured.
    int m_previous = 0;
};

void TextFormat::SetFont(const Font* font) {
    if (font == m_font) return;
    m_font = font;
    Format();
}

void TextFormat::SetText(const wchar_t* text) {
    m_text = text;
    Format();
}

void TextFormat::SetBounds(int x, int y, int width, int height) {
    const TRect<int> bounds{x, y, width, height};
    if (bounds == m_bounds) return;
    m_bounds = bounds;
    Format();
}

void TextFormat::SetFormat(unsigned format) {
    if (format & TEXT_JUSTIFY) format = (format & ~(TEXT_RIGHT | TEXT_HCENTER)) | TEXT_LEFT;
    if (format == m_format) return;
    m_format = format;
    Format();
}

void TextFormat::SetFilter(bool keep, const wchar_t* set) {
    m_filterKeeps = keep;
    m_filterSet = set;
    Format();
}

void TextFormat::SetTrackingH(float tracking) {
    m_trackingH = tracking;
    Format();
}

void TextFormat::SetSpaceWidth(float width) {
    m_spaceWidth = width;
    Format();
}

void TextFormat::SetDirection(float radians) {
    m_direction = radians;
    Format();
}

CString<wchar_t> TextFormat::GetLineText(int index) const {
    return m_text.SubString(m_lines[index].first, m_lines[index].length);
}

float TextFormat::GetTrackingH() const {
    return m_font ? m_trackingH + m_font->GetMetrics().trackingH : m_trackingH;
}

float TextFormat::GetTrackingV() const {
    return m_font ? m_trackingV + m_font->GetMetrics().trackingV : m_trackingV;
}

float TextFormat::GetAdvanceX(const Glyph& glyph) const {
    return IsZero(m_direction) ? GetAdvance(glyph) : GetAdvance(glyph) * std::cos(m_direction);
}

float TextFormat::GetAdvanceY(const Glyph& glyph) const {
    return IsZero(m_direction) ? 0 : -GetAdvance(glyph) * std::sin(m_direction);
}

float TextFormat::GetAdvance(const Glyph& glyph) const {
    return m_spaceWidth > 0 && glyph.code == L' ' ? m_spaceWidth : glyph.advanceX;
}

float TextFormat::GetStep(View run, int index) const {
    const wchar_t c = run.text[index];
    const float advance = GetAdvanceX(GetGlyph(c));
    if (index + 1 == run.length) return advance;
    return advance + GetTrackingH() + m_font->GetKerning(c, run.text[index + 1]);
}

void TextFormat::Format() {
    m_lines.RemoveAll();
    if (!m_font) return;
    ApplyFilter();
    LineBreaker(*this).Run();
}

void TextFormat::ApplyFilter() {
    if (m_text.IsEmpty()) return;
    const auto isFilteredOut = [this](wchar_t c) {
        return (std::count(m_filterSet.begin(), m_filterSet.end(), c) > 0) != m_filterKeeps;
    };
    wchar_t* begin = m_text.GetBuffer();
    const wchar_t* end = std::remove_if(begin, begin + m_text.GetLength(), isFilteredOut);
    m_text.SetLength(static_cast<int>(end - begin));
}

}  // namespace QLX
