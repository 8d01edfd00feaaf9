#include "bake/Xml.h"

#include <libxml/parser.h>
#include <libxml/xinclude.h>

#include <charconv>

#include "bake/Owned.h"

namespace bake {
namespace {

constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOXINCNODE | XML_PARSE_NOBASEFIX;

/// Keeps the first error that the parser reports while this object lives.
class ErrorTrap {
public:
    ErrorTrap() { xmlSetStructuredErrorFunc(this, Report); }
    ~ErrorTrap() { xmlSetStructuredErrorFunc(nullptr, nullptr); }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    void ThrowIfSprung(const fs::path& source) const {
        if (!m_problem.empty()) throw Error(m_file.empty() ? source : m_file, m_problem);
    }

private:
    // A template, since the constness of the error differs between versions of the library.
    template <typename Details>
    static void Report(void* context, Details* error) {
        auto& trap = *static_cast<ErrorTrap*>(context);
        if (error->level < XML_ERR_ERROR || !trap.m_problem.empty()) return;
        const std::string message = error->message;
        trap.m_problem =
            "line " + std::to_string(error->line) + ": " + message.substr(0, message.find('\n'));
        if (error->file) trap.m_file = error->file;
    }

    fs::path m_file;
    std::string m_problem;
};

std::string Copy(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string Take(xmlChar* text) {
    std::string copy = Copy(text);
    xmlFree(text);
    return copy;
}

XmlElement Convert(xmlNode& node, const fs::path& source) {
    XmlElement element{.name = Copy(node.name), .source = source};
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        element.Set(Copy(attribute->name),
                    Take(xmlNodeListGetString(node.doc, attribute->children, 1)));
    }
    for (xmlNode* child = xmlFirstElementChild(&node); child;
         child = xmlNextElementSibling(child)) {
        element.children.push_back(Convert(*child, source));
    }
    if (element.children.empty()) element.text = Take(xmlNodeGetContent(&node));
    return element;
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

void Print(const XmlElement& element, const std::string& indent, std::string& out) {
    out += indent + "<" + element.name;
    for (const auto& [name, value] : element.attributes) {
        out += " " + name + "=\"" + Escape(value) + "\"";
    }
    if (element.children.empty() && element.text.empty()) {
        out += "/>\n";
        return;
    }
    out += ">" + Escape(element.text);
    if (!element.children.empty()) {
        out += "\n";
        for (const XmlElement& child : element.children) Print(child, indent + "  ", out);
        out += indent;
    }
    out += "</" + element.name + ">\n";
}

}  // namespace

const std::string* XmlElement::Find(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return &value;
    }
    return nullptr;
}

const std::string& XmlElement::Text(std::string_view attribute) const {
    if (const std::string* value = Find(attribute)) return *value;
    throw Error(source, "<" + name + "> lacks \"" + std::string(attribute) + "\"");
}

double XmlElement::Number(std::string_view attribute) const {
    const std::string& value = Text(attribute);
    const char* end = value.data() + value.size();
    double number = 0;
    const auto [stop, failure] = std::from_chars(value.data(), end, number);
    if (failure == std::errc() && stop == end) return number;
    throw Error(source, "\"" + std::string(attribute) + "\" of <" + name + "> is no number");
}

std::string XmlElement::Text(std::string_view attribute, std::string_view fallback) const {
    return Find(attribute) ? Text(attribute) : std::string(fallback);
}

double XmlElement::Number(std::string_view attribute, double fallback) const {
    return Find(attribute) ? Number(attribute) : fallback;
}

XmlElement& XmlElement::Set(std::string attribute, std::string value) {
    attributes.emplace_back(std::move(attribute), std::move(value));
    return *this;
}

XmlElement& XmlElement::Set(std::string attribute, int value) {
    return Set(std::move(attribute), std::to_string(value));
}

XmlElement& XmlElement::Add(std::string childName) {
    return children.emplace_back(XmlElement{.name = std::move(childName)});
}

XmlDocument ParseXml(std::string_view text, const fs::path& source) {
    const ErrorTrap trap;
    const Owned<xmlDoc, xmlFreeDoc> document(
        xmlReadMemory(text.data(), text.size(), source.c_str(), nullptr, kParseOptions));
    if (document) xmlXIncludeProcessFlags(document.get(), kParseOptions);
    trap.ThrowIfSprung(source);
    if (!document) throw Error(source, "is no XML document");

    xmlChar* expanded = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(document.get(), &expanded, &size, "UTF-8");
    return {Convert(*xmlDocGetRootElement(document.get()), source), Take(expanded)};
}

XmlElement ReadXml(const fs::path& file, std::string_view rootName) {
    XmlElement root = ParseXml(ReadFile(file), file).root;
    if (root.name != rootName) {
        throw Error(file, "the top element must be <" + std::string(rootName) + ">");
    }
    return root;
}

std::string PrintXml(const XmlElement& element) {
    std::string text;
    Print(element, "", text);
    return text;
}

}  // namespace bake
