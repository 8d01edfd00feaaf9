#include "framework/xml/XMLNode.h"

#include <utility>

#include "framework/xml/XMLPath.h"
#include "framework/xml/XMLString.h"

namespace QLX {
namespace {

/// Shows the elements at `path` to `accept` in document order, and returns the first it accepts.
template <typename Node, typename Predicate>
Node* Search(Node& node, const wchar_t* path, Predicate accept) {
    const StringHelper<wchar_t> name = TakePathComponent(path);
    if (name.length == 0) return nullptr;
    const bool deeper = HasPathComponent(path);
    for (int i = 0; i < node.GetSubNodeCount(); ++i) {
        Node& child = *node.GetSubNodeAt(i);
        if (child.GetName().GetView() != name) continue;
        if (deeper) {
            if (Node* found = Search(child, path, accept)) return found;
        } else if (accept(child)) {
            return &child;
        }
    }
    return nullptr;
}

template <typename Node>
void Collect(Node& node, const wchar_t* path, Array<Node*>& out) {
    out.RemoveAll();
    Search(node, path, [&out](Node& match) {
        out.Push(&match);
        return false;
    });
}

void StartLine(CString<wchar_t>& out, int depth) {
    out += L"\r\n";
    for (int i = 0; i < depth; ++i) out += L'\t';
}

}  // namespace

void XMLNode::SetValue(const wchar_t* text) {
    m_value = DecodeXMLString(text);
}

void XMLNode::AppendValue(const wchar_t* text) {
    m_value += DecodeXMLString(text);
}

void XMLNode::AddParam(const wchar_t* name, const wchar_t* value) {
    m_params.Push({name, DecodeXMLString(value)});
}

const wchar_t* XMLNode::GetParamName(int index) const {
    return m_params[index].name.GetString();
}

const wchar_t* XMLNode::GetParamValue(int index) const {
    return m_params[index].value.GetString();
}

const wchar_t* XMLNode::GetParamValue(const wchar_t* name) const {
    for (const tParam& param : m_params) {
        if (param.name == name) return param.value.GetString();
    }
    return nullptr;
}

XMLNode* XMLNode::AddSubNode(std::unique_ptr<XMLNode> node) {
    node->m_parent = this;
    return m_children.Push(std::move(node)).get();
}

XMLNode* XMLNode::AddSubNode(const wchar_t* name) {
    return AddSubNode(std::make_unique<XMLNode>(name));
}

std::unique_ptr<XMLNode> XMLNode::RemoveSubNode(const XMLNode* node) {
    for (int i = 0; i < GetSubNodeCount(); ++i) {
        if (GetSubNodeAt(i) != node) continue;
        std::unique_ptr<XMLNode> removed = std::move(m_children[i]);
        m_children.Remove(i);
        removed->m_parent = nullptr;
        return removed;
    }
    return nullptr;
}

std::unique_ptr<XMLNode> XMLNode::Duplicate() const {
    auto copy = std::make_unique<XMLNode>(m_name.GetString());
    copy->m_value = m_value;
    copy->m_params = m_params;
    for (const auto& child : m_children) child->Duplicate(*copy);
    return copy;
}

XMLNode* XMLNode::FindNode(const wchar_t* path) {
    return const_cast<XMLNode*>(std::as_const(*this).FindNode(path));
}

const XMLNode* XMLNode::FindNode(const wchar_t* path) const {
    return Search(*this, path, [](const XMLNode&) { return true; });
}

void XMLNode::FindNodes(const wchar_t* path, Array<XMLNode*>& out) {
    Collect(*this, path, out);
}

void XMLNode::FindNodes(const wchar_t* path, Array<const XMLNode*>& out) const {
    Collect(*this, path, out);
}

void XMLNode::Print(CString<wchar_t>& out, int depth) const {
    StartLine(out, depth);
    out += L"<" + m_name;
    for (const tParam& param : m_params) {
        out += L" " + param.name + L"=\"" + EncodeXMLString(param.value.GetString()) + L"\"";
    }
    if (m_children.IsEmpty()) {
        out += L"/>";
        return;
    }
    out += L">";
    for (const auto& child : m_children) child->Print(out, depth + 1);
    StartLine(out, depth);
    out += L"</" + m_name + L">";
}

}  // namespace QLX
