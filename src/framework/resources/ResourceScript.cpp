/*
 * Builds an ordered list of resource entries from XML, combines such lists, and writes one out as
 * XML again. ParseNode and ParseElement call each other to follow references to groups, and
 * m_parseStack holds the nodes being read. Parsing matches entries by name, while the set
 * operations compare their values.
 */
#include "framework/resources/ResourceScript.h"

#include "framework/core/StringUtil.h"
#include "framework/xml/XMLNode.h"
#include "framework/xml/XMLString.h"

namespace QLX {
namespace {

bool EqualIgnoringCase(const CString<wchar_t>& a, const CString<wchar_t>& b) {
    return a.GetLength() == b.GetLength() && StringCmpW_i(a.GetString(), b.GetString()) == 0;
}

ResourceParams ReadEntry(const XMLNode& element) {
    ResourceParams entry;
    for (int i = 0; i < element.GetParamCount(); ++i) {
        entry.AddParam(element.GetParamName(i), element.GetParamValue(i));
    }
    return entry;
}

/// A group's path starts with the name of the top element, which is dropped unread.
const XMLNode* FindGroup(const XMLNode& element) {
    const XMLNode* top = &element;
    while (top->GetParentNode()) top = top->GetParentNode();

    const CString<wchar_t> path = element.GetParamValue(L"path");
    // The extra 1 is for the separator. Under a top element "Resources", the path "Resources/Menu"
    // skips 10 characters and looks for "Menu". A path with nothing after that gives null, which
    // ParseNode ignores.
    const int skipped = top->GetName().GetLength() + 1;
    return skipped < path.GetLength() ? top->FindNode(path.GetString() + skipped) : nullptr;
}

}  // namespace

void ResourceScript::AddEntry(const ResourceParams& entry) {
    for (ResourceParams& existing : m_entries) {
        if (EqualIgnoringCase(existing.GetName(), entry.GetName())) {
            // The later entry wins but keeps the place of the earlier one, so the load order does
            // not change.
            existing = entry;
            return;
        }
    }
    m_entries.Push(entry);
}

void ResourceScript::ParseNode(const XMLNode* node) {
    // A group that leads back to itself stops here instead of recursing without end. Nodes leave
    // the stack when done, so two references to one group in a row are both followed.
    if (!node || m_parseStack.IndexOf(node) >= 0) return;

    m_parseStack.Push(node);
    // A node without children may itself be a single Resource.
    if (node->GetSubNodeCount() == 0) ParseElement(*node);
    for (int i = 0; i < node->GetSubNodeCount(); ++i) ParseElement(*node->GetSubNodeAt(i));
    m_parseStack.Remove(m_parseStack.GetCount() - 1);
}

void ResourceScript::ParseElement(const XMLNode& element) {
    if (element.GetName() != L"Resource") return;
    if (EqualIgnoringCase(element.GetParamValue(L"type"), L"group")) {
        ParseNode(FindGroup(element));
    } else {
        AddEntry(ReadEntry(element));
    }
}

bool ResourceScript::Contains(const ResourceParams& entry) const {
    return m_entries.IndexOf(entry) >= 0;
}

void ResourceScript::Union(const ResourceScript& other) {
    for (const ResourceParams& entry : other.m_entries) {
        if (!Contains(entry)) m_entries.Push(entry);
    }
}

void ResourceScript::Intersection(const ResourceScript& other) {
    m_entries.RemoveIf([&other](const ResourceParams& entry) { return !other.Contains(entry); });
}

void ResourceScript::Compliment(const ResourceScript& other) {
    m_entries.RemoveIf([&other](const ResourceParams& entry) { return other.Contains(entry); });
}

void ResourceScript::GenerateScript(CString<wchar_t>& out) const {
    out = L"<Resources>\r\n";
    for (const ResourceParams& entry : m_entries) {
        out += L"\t<Resource";
        for (const auto& [name, value] : entry.GetParamList()) {
            out += L" " + name + L"=\"" + EncodeXMLString(value.GetString()) + L"\"";
        }
        out += L"/>\r\n";
    }
    out += L"</Resources>";
}

}  // namespace QLX
