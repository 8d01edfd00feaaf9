#pragma once

#include "framework/core/CString.h"

namespace QLX {

/// Splits a text at any of a set of delimiters. A run of delimiters is one separator, so no token
/// is empty. The text is not copied and must outlive the tokenizer.
template <typename T>
class CStringTokenizer {
public:
    CStringTokenizer(const T* text, const T* delimiters)
        : m_delimiters(delimiters), m_cursor(text), m_tokenStart(text) {}

    /// Moves to the next token; false at the end of the text.
    bool FindToken() {
        if (!m_cursor) return false;
        while (*m_cursor && IsDelimiter(*m_cursor)) ++m_cursor;
        if (!*m_cursor) return false;
        m_tokenStart = m_cursor;
        while (*m_cursor && !IsDelimiter(*m_cursor)) ++m_cursor;
        return true;
    }

    /// The token last found, in a string that the next call overwrites.
    const CString<T>& GetToken() {
        const int length = static_cast<int>(m_cursor - m_tokenStart);
        if (length > 0) m_token = StringHelper<T>{m_tokenStart, length};
        return m_token;
    }

private:
    static constexpr int kScratchLength = 256;

    bool IsDelimiter(T c) const {
        return std::find(m_delimiters.begin(), m_delimiters.end(), c) != m_delimiters.end();
    }

    CString<T> m_delimiters;
    CString<T> m_token = CString<T>(kScratchLength, 0);
    const T* m_cursor;
    const T* m_tokenStart;
};

}  // namespace QLX
