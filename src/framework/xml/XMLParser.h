#pragma once

#include <memory>

#include "framework/core/CString.h"
#include "framework/xml/XMLNode.h"

namespace QLX {

class IIOStream;

/// A small, tolerant reader of XML. It knows elements, quoted attributes, text, comments and a
/// leading declaration, and reports no errors: malformed input gives some tree, or none.
/// Entities are decoded once in attributes and twice in text.
class XMLParser {
public:
    XMLParser() = default;
    explicit XMLParser(const CString<wchar_t>& text) { Parse(text); }
    explicit XMLParser(IIOStream* stream) { Parse(stream); }
    XMLParser(const XMLParser& other) { *this = other; }
    XMLParser(XMLParser&&) = default;
    XMLParser& operator=(const XMLParser& other);
    XMLParser& operator=(XMLParser&&) = default;

    /// Replace the tree. A null stream leaves none.
    void Parse(const CString<wchar_t>& text);
    void Parse(IIOStream* stream);

    XMLNode* GetRootNode() { return m_root.get(); }
    const XMLNode* GetRootNode() const { return m_root.get(); }
    /// Of the last parse: false when the root element ran to the end of the input without an end
    /// tag, as in a document that was cut short, or when there was no root. The tree is read all
    /// the same.
    bool IsRootClosed() const { return m_isRootClosed; }

    /// Paths here start with the root's name: "Resources/Startup". Null when nothing is there.
    XMLNode* FindNode(const wchar_t* path);
    const XMLNode* FindNode(const wchar_t* path) const;
    /// Copies `node` under the element at `path`, making what is missing of the path. Nothing is
    /// added when the path does not start at an existing root.
    void AddNode(const wchar_t* path, const XMLNode* node);
    /// The root is never removed.
    void RemoveNode(const wchar_t* path);

    void Print(CString<wchar_t>& out) const;

private:
    XMLNode* MakePath(const wchar_t* path);

    std::unique_ptr<XMLNode> m_root;
    bool m_isRootClosed = false;
};

}  // namespace QLX
