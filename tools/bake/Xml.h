#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/Files.h"

namespace bake {

/// An element of a document that was read, or of one to be written.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    /// The text of an element that has no children.
    std::string text;
    /// The file it was read from, for errors.
    fs::path source;

    /// Null when there is no such attribute.
    const std::string* Find(std::string_view attribute) const;
    /// These two throw when the attribute is missing or malformed.
    const std::string& Text(std::string_view attribute) const;
    double Number(std::string_view attribute) const;
    /// These two give `fallback` when the attribute is missing.
    std::string Text(std::string_view attribute, std::string_view fallback) const;
    double Number(std::string_view attribute, double fallback) const;

    XmlElement& Set(std::string attribute, std::string value);
    XmlElement& Set(std::string attribute, int value);
    /// Appends a child. The reference holds until the next child is added.
    XmlElement& Add(std::string childName);
};

/// A document with every `xi:include` replaced by what it names.
struct XmlDocument {
    XmlElement root;
    std::string expandedText;
};

/// Includes are resolved relative to `source`, which errors name too.
XmlDocument ParseXml(std::string_view text, const fs::path& source);

/// The top element of a file, which must be called `rootName`.
XmlElement ReadXml(const fs::path& file, std::string_view rootName);

/// The element as UTF-8 text, indented, without a declaration.
std::string PrintXml(const XmlElement& element);

}  // namespace bake
