#pragma once

#include <memory>

#include "framework/xml/XMLNode.h"

namespace QLX {

/// Elements nested deeper than this are dropped, so that walking a tree cannot exhaust the stack.
inline constexpr int kMaxXMLDepth = 256;

/// The root element of a document, or null when it has none.
std::unique_ptr<XMLNode> ReadXMLTree(const wchar_t* document);

}  // namespace QLX
