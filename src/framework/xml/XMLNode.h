#pragma once

#include <memory>

#include "framework/core/Array.h"
#include "framework/core/CString.h"

namespace QLX {

/// An element, which owns the elements inside it. Names are case-sensitive, and a path is a row
/// of names with slashes or backslashes between them.
class XMLNode {
public:
    struct tParam {
        CString<wchar_t> name;
        CString<wchar_t> value;
    };

    /// A root. Children are made with `AddSubNode`.
    explicit XMLNode(const wchar_t* name) : m_name(name) {}
    XMLNode(const XMLNode&) = delete;
    XMLNode& operator=(const XMLNode&) = delete;

    const CString<wchar_t>& GetName() const { return m_name; }
    /// The element's text.
    const CString<wchar_t>& GetValue() const { return m_value; }
    /// These two and `AddParam` decode the entities in the text they are given.
    void SetValue(const wchar_t* text);
    void AppendValue(const wchar_t* text);

    void AddParam(const wchar_t* name, const wchar_t* value);
    int GetParamCount() const { return m_params.GetCount(); }
    const wchar_t* GetParamName(int index) const;
    const wchar_t* GetParamValue(int index) const;
    /// The value of the first attribute of that name, or null.
    const wchar_t* GetParamValue(const wchar_t* name) const;

    XMLNode* GetParentNode() { return m_parent; }
    const XMLNode* GetParentNode() const { return m_parent; }
    int GetSubNodeCount() const { return m_children.GetCount(); }
    XMLNode* GetSubNodeAt(int index) { return m_children[index].get(); }
    const XMLNode* GetSubNodeAt(int index) const { return m_children[index].get(); }

    /// Append a child and return it.
    XMLNode* AddSubNode(std::unique_ptr<XMLNode> node);
    XMLNode* AddSubNode(const wchar_t* name);
    /// Hands a child over to the caller; null when `node` is not a child.
    std::unique_ptr<XMLNode> RemoveSubNode(const XMLNode* node);
    void DeleteSubNodes() { m_children.RemoveAll(); }

    /// A deep copy, as a root or as the last child of `parent`.
    std::unique_ptr<XMLNode> Duplicate() const;
    XMLNode* Duplicate(XMLNode& parent) const { return parent.AddSubNode(Duplicate()); }

    /// The first element at `path` below this one, or null.
    XMLNode* FindNode(const wchar_t* path);
    const XMLNode* FindNode(const wchar_t* path) const;
    /// Replaces `out` with every element at `path` below this one, in document order.
    void FindNodes(const wchar_t* path, Array<XMLNode*>& out);
    void FindNodes(const wchar_t* path, Array<const XMLNode*>& out) const;

    /// Appends the tags and attributes, indented by `depth` tabs. Text is left out.
    void Print(CString<wchar_t>& out, int depth) const;

private:
    CString<wchar_t> m_name;
    CString<wchar_t> m_value;
    Array<tParam> m_params;
    Array<std::unique_ptr<XMLNode>> m_children;
    XMLNode* m_parent = nullptr;
};

}  // namespace QLX
