/*
 * Builds SVG as plain text, from stencils with $name blanks up to sheets of cells. FillIn and
 * AddBlanks share one scanner, so they agree on where a name ends. InCell places each drawing, and
 * MakeSheet wraps the joined cells in the outer svg element.
 */
#include "bake/Stencil.h"

#include <cctype>

namespace bake {

namespace {

/// Calls `visit` with each `$name`'s name and the text before it. Gives the text after the last.
template <typename Visitor>
std::string_view ForEachBlank(std::string_view text, Visitor visit) {
    for (size_t mark = text.find('$'); mark != std::string_view::npos; mark = text.find('$')) {
        // A name is a run of letters, so a digit ends it: "a$skin2" visits "a" and "skin" and
        // leaves "2". The cast is needed because isalpha is undefined for negative values.
        size_t end = mark + 1;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        visit(text.substr(0, mark), text.substr(mark + 1, end - mark - 1));
        text.remove_prefix(end);
    }
    return text;
}

}  // namespace

std::string FillIn(std::string_view text, const XmlElement& values) {
    std::string filled;
    const std::string_view rest =
        ForEachBlank(text, [&](std::string_view before, std::string_view name) {
            filled += before;
            filled += values.Text(name);
        });
    return filled += rest;
}

void AddBlanks(std::string_view text, std::set<std::string>& names) {
    ForEachBlank(text, [&](std::string_view, std::string_view name) { names.emplace(name); });
}

std::string Grid::InCell(int index, const std::string& svg) const {
    // In a grid of 10 columns with cells of 56 by 84, index 12 lands in column 2 of row 1, at x
    // 112 and y 84.
    return Tag("svg",
               Attribute("x", index % columns * cellWidth) +
                   Attribute("y", index / columns * cellHeight) + Attribute("width", cellWidth) +
                   Attribute("height", cellHeight),
               svg);
}

Picture Grid::MakeSheet(std::string name, const fs::path& source, const std::string& svg) const {
    const std::string attributes =
        Attribute("xmlns", "http://www.w3.org/2000/svg") + Attribute("width", columns * cellWidth) +
        Attribute("height", rows * cellHeight) + Attribute("data-columns", columns) +
        Attribute("data-rows", rows);
    return MakePicture(std::move(name), source, Tag("svg", attributes, svg));
}

std::string Tag(const std::string& name, const std::string& attributes,
                const std::string& content) {
    // The content goes in unescaped, since it may itself be markup.
    return "<" + name + attributes + ">" + content + "</" + name + ">\n";
}

std::string Attribute(const std::string& name, const std::string& value) {
    return " " + name + "=\"" + value + "\"";
}

std::string Attribute(const std::string& name, int value) {
    return Attribute(name, std::to_string(value));
}

}  // namespace bake
