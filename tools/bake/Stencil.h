#pragma once

#include <set>
#include <string>
#include <string_view>

#include "bake/Picture.h"
#include "bake/Xml.h"

namespace bake {

/// `text` with every `$name` replaced by the attribute of that name in `values`. Throws when there
/// is no such attribute.
std::string FillIn(std::string_view text, const XmlElement& values);

/// Adds the name of every `$name` in `text` to `names`.
void AddBlanks(std::string_view text, std::set<std::string>& names);

/// A sheet of equal cells, filled row by row.
struct Grid {
    int columns = 1;
    int rows = 1;
    int cellWidth = 0;
    int cellHeight = 0;

    /// Moves `svg` from the origin into a cell, whose edges clip it.
    std::string InCell(int index, const std::string& svg) const;
    /// The picture of the whole sheet, with the cells as its frames.
    Picture MakeSheet(std::string name, const fs::path& source, const std::string& svg) const;
};

/// An SVG element as text.
std::string Tag(const std::string& name, const std::string& attributes,
                const std::string& content = "");

/// An attribute as text, with a space before it.
std::string Attribute(const std::string& name, const std::string& value);
std::string Attribute(const std::string& name, int value);

}  // namespace bake
