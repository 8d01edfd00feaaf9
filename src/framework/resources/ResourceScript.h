#pragma once

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/resources/ResourceParams.h"

namespace QLX {

class XMLNode;

/// A list of resources to load, read from `<Resource name type path .../>` elements. An element of
/// type "group" stands for the entries of the element that its path names.
class ResourceScript {
public:
    int GetResourceCount() const { return m_entries.GetCount(); }
    const ResourceParams& GetParams(int index) const { return m_entries[index]; }
    const Array<ResourceParams>& GetEntries() const { return m_entries; }
    void Clear() { m_entries.RemoveAll(); }

    /// Adds the entries among the node's children, or the node itself when it has none. A null
    /// node adds nothing.
    void AddNode(const XMLNode* node) { ParseNode(node); }
    /// Replaces the entry of the same name, in any letter case, or else appends.
    void AddEntry(const ResourceParams& entry);

    void Union(const ResourceScript& other);
    void Intersection(const ResourceScript& other);
    /// Removes the entries that `other` has too.
    void Compliment(const ResourceScript& other);

    /// Writes the XML that reads back as this script.
    void GenerateScript(CString<wchar_t>& out) const;

private:
    void ParseNode(const XMLNode* node);
    void ParseElement(const XMLNode& element);
    bool Contains(const ResourceParams& entry) const;

    Array<ResourceParams> m_entries;
    /// The elements whose groups are being resolved; a group that leads back to one is ignored.
    Array<const XMLNode*> m_parseStack;
};

}  // namespace QLX
