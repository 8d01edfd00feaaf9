#include "framework/xml/XMLReader.h"

#include <algorithm>
#include <cwchar>
#include <span>

#include "framework/core/StringUtil.h"

namespace QLX {
namespace {

using Text = CString<wchar_t>;

constexpr const wchar_t* kCommentOpener = L"<!--";
constexpr const wchar_t* kCommentCloser = L"-->";
constexpr int kOpenerLength = 4;
constexpr int kCloserLength = 3;

/// `inside` is the last character of an opener, so that "<!--->" closes at once. Comments nest,
/// and one that is never closed takes all the rest.
const wchar_t* FindCommentEnd(const wchar_t* inside) {
    const wchar_t* opener = std::wcsstr(inside, kCommentOpener);
    const wchar_t* closer = std::wcsstr(inside, kCommentCloser);
    while (opener && closer && opener < closer) {
        opener = std::wcsstr(opener + kOpenerLength, kCommentOpener);
        closer = std::wcsstr(closer + kCloserLength, kCommentCloser);
    }
    return closer ? closer + kCloserLength : inside + std::wcslen(inside);
}

Text RemoveComments(const wchar_t* document) {
    Text kept;
    while (*document) {
        kept += *document++;
        const int opener = kept.GetLength() - kOpenerLength;
        if (opener >= 0 && std::equal(kept.begin() + opener, kept.end(), kCommentOpener)) {
            kept.SetLength(opener);
            document = FindCommentEnd(document - 1);
        }
    }
    return kept;
}

/// The runs of text between angle brackets, wherever those stand: even inside quotes.
class Tokens {
public:
    explicit Tokens(const wchar_t* source) : m_cursor(source) {}

    bool Next() {
        constexpr const wchar_t* kBrackets = L"<>";
        const wchar_t* const start = m_cursor + std::wcsspn(m_cursor, kBrackets);
        m_isTag = start != m_cursor && start[-1] == L'<';
        m_cursor = start + std::wcscspn(start, kBrackets);
        m_text = Text::View{start, static_cast<int>(m_cursor - start)};
        return !m_text.IsEmpty();
    }

    const Text& GetText() const { return m_text; }
    bool IsTag() const { return m_isTag; }
    bool StartsWith(wchar_t c) const { return m_text[0] == c; }
    bool IsSelfClosing() const { return !m_text.IsEmpty() && m_text.end()[-1] == L'/'; }

private:
    const wchar_t* m_cursor;
    Text m_text;
    bool m_isTag = false;
};

/// The words of a tag. White space inside quotes does not end one.
class Words {
public:
    explicit Words(const Text& tag) : m_cursor(tag.GetString()) {}

    bool Next() {
        while (IsWhiteSpace(*m_cursor)) ++m_cursor;
        const wchar_t* const start = m_cursor;
        for (bool quoted = false; *m_cursor && (quoted || !IsWhiteSpace(*m_cursor)); ++m_cursor) {
            if (quoted) {
                quoted = *m_cursor != m_quote;
            } else if (*m_cursor == L'"' || *m_cursor == L'\'') {
                quoted = true;
                m_quote = *m_cursor;
            }
        }
        m_word = {start, m_cursor};
        return !m_word.empty();
    }

    Text AsElementName() const {
        return Copy(m_word.begin(), m_word.end() - (m_word.back() == L'/'));
    }

    /// A word without a quoted value is dropped, and a value that is never closed is empty.
    void AddAsAttribute(XMLNode& element) const {
        const auto end = m_word.end();
        const auto open = std::find(std::find(m_word.begin(), end, L'='), end, m_quote);
        if (open == end) return;
        const auto close = std::find(open + 1, end, m_quote);
        const Text value = close == end ? Text() : Copy(open + 1, close);

        const auto first = std::find_if(m_word.begin(), end, [](wchar_t c) { return c != L'='; });
        element.AddParam(Copy(first, std::find(first, end, L'=')).GetString(), value.GetString());
    }

private:
    using Word = std::span<const wchar_t>;

    static Text Copy(Word::iterator first, Word::iterator last) {
        return {std::to_address(first), static_cast<int>(last - first)};
    }

    const wchar_t* m_cursor;
    Word m_word;
    wchar_t m_quote = L'"';  ///< What opened the latest quote.
};

/// Null when the tag holds no word.
std::unique_ptr<XMLNode> ReadStartTag(const Text& tag) {
    Words words(tag);
    if (!words.Next()) return nullptr;
    auto element = std::make_unique<XMLNode>(words.AsElementName().GetString());
    while (words.Next()) words.AddAsAttribute(*element);
    return element;
}

/// Steps over the content of an element that is nested too deeply.
void SkipContent(Tokens& tokens) {
    for (int open = 1; open > 0 && tokens.Next();) {
        if (!tokens.IsTag()) continue;
        if (tokens.StartsWith(L'/')) {
            --open;
        } else if (!tokens.IsSelfClosing() && Words(tokens.GetText()).Next()) {
            ++open;
        }
    }
}

XMLTree ReadElement(Tokens& tokens, int depth);

/// Any end tag ends the content, whatever name it has. False when the input ends first.
bool ReadContent(Tokens& tokens, XMLNode& element, int depth) {
    bool isClosed = false;
    while (!isClosed && tokens.Next()) {
        if (!tokens.IsTag()) {
            element.AppendValue(tokens.GetText().GetString());
        } else if (tokens.StartsWith(L'/')) {
            isClosed = true;
        } else if (XMLTree child = ReadElement(tokens, depth + 1); child.root) {
            element.AddSubNode(std::move(child.root));
        }
    }
    // This decodes the text a second time, which documents may rely on.
    Text value = element.GetValue();
    value.Trim();
    element.SetValue(value.GetString());
    return isClosed;
}

XMLTree ReadElement(Tokens& tokens, int depth) {
    std::unique_ptr<XMLNode> element = ReadStartTag(tokens.GetText());
    if (!element) return {};
    if (depth > kMaxXMLDepth) {
        if (!tokens.IsSelfClosing()) SkipContent(tokens);
        return {};
    }
    const bool isClosed = tokens.IsSelfClosing() || ReadContent(tokens, *element, depth);
    return {std::move(element), isClosed};
}

}  // namespace

XMLTree ReadXMLTree(const wchar_t* document) {
    Text source = RemoveComments(document);
    source.Trim();
    Tokens tokens(source.GetString());
    tokens.Next();
    if (tokens.StartsWith(L'?') && tokens.Next() && !tokens.IsTag()) tokens.Next();
    return ReadElement(tokens, 1);
}

}  // namespace QLX
