#include "bake/Stencil.h"

#include <cctype>

namespace bake {

std::string FillIn(std::string_view text, const XmlElement& values) {
    std::string filled;
    for (size_t mark = text.find('$'); mark != std::string_view::npos; mark = text.find('$')) {
        size_t end = mark + 1;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        filled += text.substr(0, mark);
        filled += values.Text(text.substr(mark + 1, end - mark - 1));
        text.remove_prefix(end);
    }
    return filled += text;
}

std::string Grid::InCell(int index, const std::string& svg) const {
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
    return "<" + name + attributes + ">" + content + "</" + name + ">\n";
}

std::string Attribute(const std::string& name, const std::string& value) {
    return " " + name + "=\"" + value + "\"";
}

std::string Attribute(const std::string& name, int value) {
    return Attribute(name, std::to_string(value));
}

}  // namespace bake
