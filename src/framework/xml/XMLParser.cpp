/*
 * Keeps one tree and answers paths that begin with the root's own name. Parsing replaces the tree
 * together with its closed flag, so both describe the same input. Look-ups cut the root's name out
 * of the path and leave the rest to the root, and adding goes through `MakePath`, which uses the
 * same look-up to tell which elements exist already.
 */
#include "framework/xml/XMLParser.h"

#include <utility>

#include "framework/core/Unicode.h"
#include "framework/xml/XMLPath.h"
#include "framework/xml/XMLReader.h"

namespace QLX {

XMLParser& XMLParser::operator=(const XMLParser& other) {
    if (this != &other) {
        m_root = other.m_root ? other.m_root->Duplicate() : nullptr;
        m_isRootClosed = other.m_isRootClosed;
    }
    return *this;
}

void XMLParser::Parse(const CString<wchar_t>& text) {
    XMLTree tree = ReadXMLTree(text.GetString());
    m_root = std::move(tree.root);
    m_isRootClosed = tree.isClosed;
}

void XMLParser::Parse(IIOStream* stream) {
    Parse(stream ? ReadText(*stream) : CString<wchar_t>());
}

XMLNode* XMLParser::FindNode(const wchar_t* path) {
    return const_cast<XMLNode*>(std::as_const(*this).FindNode(path));
}

const XMLNode* XMLParser::FindNode(const wchar_t* path) const {
    if (!m_root) return nullptr;
    const CString<wchar_t>& rootName = m_root->GetName();
    CString<wchar_t> rest = path;
    const int rootAt = rest.IndexOf(0, rootName.GetString());
    if (rootAt < 0) return nullptr;
    rest.Cut(rootAt, rootName.GetLength());
    return rest.IsEmpty() ? m_root.get() : m_root->FindNode(rest.GetString());
}

void XMLParser::AddNode(const wchar_t* path, const XMLNode* node) {
    if (!node) return;
    // Copied before the path is made: if `node` is in this tree, the copy must not pick up the
    // elements that `MakePath` adds.
    std::unique_ptr<XMLNode> copy = node->Duplicate();
    if (XMLNode* parent = MakePath(path)) {
        parent->AddSubNode(std::move(copy));
    } else if (!m_root) {
        m_root = std::move(copy);
    }
}

void XMLParser::RemoveNode(const wchar_t* path) {
    XMLNode* node = FindNode(path);
    // The returned owner is dropped at once, which deletes the element with all below it.
    if (node && node->GetParentNode()) node->GetParentNode()->RemoveSubNode(node);
}

void XMLParser::Print(CString<wchar_t>& out) const {
    out.Clear();
    if (!m_root) return;
    out += LR"(<?xml version="1.0" encoding="UTF-16" standalone="yes"?>)";
    m_root->Print(out, 0);
}

// With no root, "A/B" makes A the root, finds it as "A", then misses "A/B" and adds B under A.
XMLNode* XMLParser::MakePath(const wchar_t* path) {
    if (XMLNode* existing = FindNode(path)) return existing;
    XMLNode* node = nullptr;
    CString<wchar_t> walked;
    while (HasPathComponent(path)) {
        const CString<wchar_t> name(TakePathComponent(path));
        if (!m_root) m_root = std::make_unique<XMLNode>(name.GetString());
        if (node) walked += L'/';
        walked += name;
        XMLNode* next = FindNode(walked.GetString());
        if (!next && !node) return nullptr;
        node = next ? next : node->AddSubNode(name.GetString());
    }
    return node;
}

}  // namespace QLX
