#pragma once

#include <memory>

#include "framework/xml/XMLNode.h"

namespace QLX {

/// Elements nested deeper than this are dropped, so that walking a tree cannot exhaust the stack.
inline constexpr int kMaxXMLDepth = 256;

struct XMLTree {
    std::unique_ptr<XMLNode> root;  ///< Null when the document has none.
    /// Whether the root ended at an end tag or closed itself, rather than at the end of the input.
    bool isClosed = false;
};

XMLTree ReadXMLTree(const wchar_t* document);

}  // namespace QLX
