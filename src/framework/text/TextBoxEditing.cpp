#include <algorithm>
#include <limits>

#include "framework/core/StringUtil.h"
#include "framework/text/TextBox.h"

namespace QLX {

TextBox::CharRange TextBox::CharRange::Of(int first, int count) {
    first = std::max(first, 0);
    return {first, first + std::min(count, std::numeric_limits<int>::max() - first)};
}

void TextBox::EnableTextRange(int first, int count) {
    const int length = m_text.GetLength();
    CharRange range = CharRange::Of(std::min(first, length - 1), count);
    range.end = std::min(range.end, length);
    m_shownRange = range;
}

void TextBox::SetUnderline(bool on, int first, int count) {
    m_underlined.reset();
    if (on) {
        m_underlined = CharRange::Of(first, count < 0 ? std::numeric_limits<int>::max() : count);
    }
}

void TextBox::SetHighlightColor(uint32_t box, uint32_t glyph) {
    m_highlightBoxColor = box;
    m_highlightGlyphColor = glyph;
}

TextBox::CharRange TextBox::GetHighlight() const {
    const auto [low, high] = std::minmax(m_highlightPos, m_caretPos);
    return {GetClamped(low, m_text.GetLength()), GetClamped(high, m_text.GetLength())};
}

void TextBox::SetCaretPosNextToken() {
    const wchar_t* caret = m_text.begin() + GetClamped(m_caretPos, m_text.GetLength());
    const wchar_t* word = std::find_if_not(caret, m_text.end(), IsWhiteSpace);
    m_caretPos = static_cast<int>(std::find_if(word, m_text.end(), IsWhiteSpace) - m_text.begin());
}

void TextBox::SetCaretPosPrevToken() {
    m_caretPos = GetClamped(m_caretPos, m_text.GetLength() - 1);
    while (m_caretPos > 0 && IsWhiteSpace(m_text[m_caretPos])) --m_caretPos;
    while (m_caretPos > 0 && !IsWhiteSpace(m_text[m_caretPos])) --m_caretPos;
}

void TextBox::RemoveCharBehind() {
    if (m_caretPos > 0) RemoveText(--m_caretPos, 1);
}

void TextBox::RemoveCharAhead() {
    if (m_caretPos < m_text.GetLength()) RemoveText(m_caretPos, 1);
}

void TextBox::RemoveHighlightText() {
    if (m_highlightPos == m_caretPos) return;
    const CharRange range = GetHighlight();
    m_highlightPos = m_caretPos = range.first;
    RemoveText(range.first, range.end - range.first);
}

void TextBox::RemoveText(int first, int count) {
    m_text.Cut(first, count);
    Format();
}

void TextBox::InsertTextAtCaret(const wchar_t* text) {
    m_caretPos = std::max(m_caretPos, 0);
    m_text.Insert(m_caretPos, text);
    Format();
}

}  // namespace QLX
