#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/Files.h"

namespace bake {

/// What a reader takes from an element: these attributes, and children of these names.
struct XmlShape {
    std::vector<std::string> attributes;
    std::vector<std::string> children;
};

/// The whole numbers that a reader takes: `least` and up, in steps of `step` from it.
struct WholeRange {
    int least = 0;
    int step = 1;
};

/// An element of a document that was read, or of one to be written.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    /// The text of an element that has no children.
    std::string text;
    /// The file it was read from, and the line it starts on, for errors. Line 0 was not read.
    fs::path source;
    int line = 0;

    /// Null when there is no such attribute.
    const std::string* Find(std::string_view attribute) const;
    /// These three throw when the attribute is missing or malformed.
    const std::string& Text(std::string_view attribute) const;
    double Number(std::string_view attribute) const;
    /// Written in digits alone, and within `range`.
    int Whole(std::string_view attribute, WholeRange range = {}) const;
    /// These give `fallback` when the attribute is missing.
    std::string Text(std::string_view attribute, std::string_view fallback) const;
    double Number(std::string_view attribute, double fallback) const;
    int Whole(std::string_view attribute, int fallback, WholeRange range) const;
    /// "true" or "false": the game would read any other word as false.
    bool Flag(std::string_view attribute, bool fallback) const;

    /// Throws at the first attribute or child that `shape` lacks, since nothing would read it.
    void Expect(const XmlShape& shape) const;

    /// The tag, with the name when it has one, as in `<Hero "Ollie">`.
    std::string Label() const;
    /// An error at this element's line.
    Error Fault(const std::string& problem) const;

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

/// The top element of a file, called `rootName`, which holds only elements called `itemName`.
XmlElement ReadList(const fs::path& file, std::string_view rootName, const std::string& itemName);

/// The element as UTF-8 text, indented, without a declaration.
std::string PrintXml(const XmlElement& element);

}  // namespace bake
