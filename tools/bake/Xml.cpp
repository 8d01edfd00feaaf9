/*
 * Reads XML through libxml2 into plain XmlElement trees, and prints such trees as text. ParseXml
 * parses, corrects line numbers, resolves includes and only then converts, while an ErrorTrap
 * collects what the library reports. ReadXml and ReadList add checks on the element names. After
 * that the tree owns all its strings, and its accessors check values as they are asked for, with
 * errors that name the file and line.
 */
#include "bake/Xml.h"

#include <libxml/parser.h>
#include <libxml/xinclude.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "bake/Owned.h"

namespace bake {
namespace {

// No network access, no marker nodes around included content, and no xml:base attributes added to
// included elements. Expect would refuse such an attribute as one that nothing reads.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOXINCNODE | XML_PARSE_NOBASEFIX;

/// Keeps the first error that the parser reports while this object lives.
class ErrorTrap {
public:
    // The library keeps one handler per thread, and the destructor clears it without putting an
    // earlier one back. Two traps must therefore not overlap on a thread.
    ErrorTrap() { xmlSetStructuredErrorFunc(this, Report); }
    ~ErrorTrap() { xmlSetStructuredErrorFunc(nullptr, nullptr); }
    // The library holds this object's address, so a copy would not be the one that receives
    // errors.
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    void ThrowIfSprung(const fs::path& source) const {
        // An error inside an included file is reported under that file's name, and one without a
        // file under the source.
        if (!m_problem.empty()) throw Error(m_file.empty() ? source : m_file, m_problem);
    }

private:
    // A template, since the constness of the error differs between versions of the library.
    template <typename Details>
    static void Report(void* context, Details* error) {
        auto& trap = *static_cast<ErrorTrap*>(context);
        // Warnings do not count. Later errors are dropped, since they often only follow from the
        // first.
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

// Takes ownership of a string that the library allocated, and frees it once copied.
std::string Take(xmlChar* text) {
    std::string copy = Copy(text);
    xmlFree(text);
    return copy;
}

/// The line of each start tag of a well-formed document, in order.
std::vector<int> FindStartTags(std::string_view text) {
    // What may hold a '<' that starts no element, and what ends it.
    constexpr std::pair<std::string_view, std::string_view> kSkipped[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}, {"</", ">"}};
    std::vector<int> lines;
    int line = 1;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        line += int(std::count(text.begin(), text.begin() + at, '\n'));
        text.remove_prefix(at);
        // An offset of 1 both resumes the search behind this '<' and marks a start tag, unless one
        // of the skipped forms matches.
        at = 1;
        // The order matters: a comment also starts with "<!", and taken as that it would end at
        // its first '>', so that a tag inside it would be counted.
        for (const auto& [open, close] : kSkipped) {
            if (text.starts_with(open)) {
                // If the end is missing, this is npos and the outer search stops.
                at = text.find(close);
                break;
            }
        }
        if (at == 1) lines.push_back(line);
    }
    return lines;
}

void CollectElements(xmlNode& node, std::vector<xmlNode*>& elements) {
    // A parent goes before its children, which is the order of the start tags in the text.
    elements.push_back(&node);
    for (xmlNode* child = xmlFirstElementChild(&node); child;
         child = xmlNextElementSibling(child)) {
        CollectElements(*child, elements);
    }
}

/// The parser numbers each element by the line on which its start tag closes. Renumbers them by
/// where the tag opens, unless something the parser expanded, such as an entity, makes the text
/// and the tree differ.
void NumberByStartTags(std::string_view text, xmlDoc& document) {
    std::vector<xmlNode*> elements;
    CollectElements(*xmlDocGetRootElement(&document), elements);
    const std::vector<int> lines = FindStartTags(text);
    // Lines are matched to elements by position alone, so with unequal counts the parser's own
    // numbers stay.
    if (lines.size() != elements.size()) return;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The node holds its line in 16 bits, so larger numbers stop at 65535 and do not wrap
        // around.
        elements[i]->line = uint16_t(std::min(lines[i], int(UINT16_MAX)));
    }
}

XmlElement Convert(xmlNode& node, const fs::path& source) {
    XmlElement element{.name = Copy(node.name), .source = source, .line = int(xmlGetLineNo(&node))};
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        // The library returns a new string with entities replaced, which Take frees.
        element.Set(Copy(attribute->name),
                    Take(xmlNodeListGetString(node.doc, attribute->children, 1)));
    }
    for (xmlNode* child = xmlFirstElementChild(&node); child;
         child = xmlNextElementSibling(child)) {
        element.children.push_back(Convert(*child, source));
    }
    // Only an element without child elements keeps its text. Between children, text is mostly
    // indentation and is dropped.
    if (element.children.empty()) element.text = Take(xmlNodeGetContent(&node));
    return element;
}

std::string Escape(std::string_view text) {
    std::string escaped;
    // Each character is looked at once, so the '&' of a replacement is not escaped again. Quotes
    // are included because attribute values pass through here too.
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
    // Text follows the tag directly, without a line break, since added space would become part of
    // it when read back.
    out += ">" + Escape(element.text);
    if (!element.children.empty()) {
        out += "\n";
        for (const XmlElement& child : element.children) Print(child, indent + "  ", out);
        out += indent;
    }
    out += "</" + element.name + ">\n";
}

/// The number that is all of `value`, and nothing else.
template <typename T>
std::optional<T> ParseAll(const std::string& value) {
    const char* end = value.data() + value.size();
    T number{};
    // Takes no leading space or plus sign and ignores the locale. "12px" stops at the p and an
    // empty value fails at once, so both give nothing, as does a number too large for the type.
    const auto [stop, failure] = std::from_chars(value.data(), end, number);
    if (failure == std::errc() && stop == end) return number;
    return std::nullopt;
}

/// The names in a sentence, each framed by `open` and `close`, as in `"a", "b" or "c"`.
std::string ListNames(const std::vector<std::string>& names, std::string_view open,
                      std::string_view close) {
    if (names.empty()) return "none";
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        // Of three names, the second follows a comma and the third, where i + 1 is 3, follows
        // "or".
        if (i > 0) list += i + 1 < names.size() ? ", " : " or ";
        list += std::string(open) + names[i] + std::string(close);
    }
    return list;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Describe(WholeRange range) {
    // The wording for steps fits a range whose least is itself a multiple of the step: least 0 and
    // step 2 give "a multiple of 2 from 0 up".
    const std::string from = " from " + std::to_string(range.least) + " up";
    return range.step == 1 ? "a whole number" + from
                           : "a multiple of " + std::to_string(range.step) + from;
}

/// An attribute whose value is not one that its reader takes.
Error Refuse(const XmlElement& element, std::string_view attribute, const std::string& value,
             const std::string& wanted) {
    // Only builds the error; the caller throws it.
    return element.Fault("\"" + std::string(attribute) + "\" of " + element.Label() + " is \"" +
                         value + "\", but it must be " + wanted);
}

}  // namespace

// Gives the first match. The pointer leads into the attribute list, so it does not outlast a Set
// that makes the list grow.
const std::string* XmlElement::Find(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return &value;
    }
    return nullptr;
}

const std::string& XmlElement::Text(std::string_view attribute) const {
    if (const std::string* value = Find(attribute)) return *value;
    throw Fault(Label() + " lacks \"" + std::string(attribute) + "\"");
}

double XmlElement::Number(std::string_view attribute) const {
    if (const auto number = ParseAll<double>(Text(attribute))) return *number;
    throw Fault("\"" + std::string(attribute) + "\" of " + Label() + " is no number");
}

int XmlElement::Whole(std::string_view attribute, WholeRange range) const {
    const std::string& value = Text(attribute);
    const std::optional<int> number = ParseAll<int>(value);
    // Steps count from least, not from zero. With least 4 and step 4, 12 passes because 8 divides
    // evenly, and 10 fails with 2 left over. Testing least first keeps the difference from being
    // negative.
    if (number && *number >= range.least && (*number - range.least) % range.step == 0) {
        return *number;
    }
    throw Refuse(*this, attribute, value, Describe(range));
}

std::string XmlElement::Text(std::string_view attribute, std::string_view fallback) const {
    return Find(attribute) ? Text(attribute) : std::string(fallback);
}

double XmlElement::Number(std::string_view attribute, double fallback) const {
    // The fallback covers a missing attribute only; a malformed one still throws.
    return Find(attribute) ? Number(attribute) : fallback;
}

int XmlElement::Whole(std::string_view attribute, int fallback, WholeRange range) const {
    return Find(attribute) ? Whole(attribute, range) : fallback;
}

bool XmlElement::Flag(std::string_view attribute, bool fallback) const {
    const std::string* value = Find(attribute);
    if (!value) return fallback;
    if (*value == "true" || *value == "false") return *value == "true";
    throw Refuse(*this, attribute, *value, "\"true\" or \"false\"");
}

// Looks one level deep, so children need an Expect of their own. A list left empty in the shape
// allows nothing of its kind.
void XmlElement::Expect(const XmlShape& shape) const {
    for (const auto& [key, value] : attributes) {
        if (Contains(shape.attributes, key)) continue;
        throw Fault(Label() + " has \"" + key + "\", which nothing reads; it takes " +
                    ListNames(shape.attributes, "\"", "\""));
    }
    for (const XmlElement& child : children) {
        if (Contains(shape.children, child.name)) continue;
        // Raised by the child, so that the error names the child's line and not the parent's.
        throw child.Fault(Label() + " holds <" + child.name + ">, which nothing reads; it takes " +
                          ListNames(shape.children, "<", ">"));
    }
}

std::string XmlElement::Label() const {
    const std::string* label = Find("name");
    return "<" + name + (label ? " \"" + *label + "\"" : "") + ">";
}

Error XmlElement::Fault(const std::string& problem) const {
    return {source, line > 0 ? "line " + std::to_string(line) + ": " + problem : problem};
}

XmlElement& XmlElement::Set(std::string attribute, std::string value) {
    // Appends without looking for an earlier attribute of the same name, whose value Find would go
    // on giving.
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
    // The source is passed as the document's address, against which relative includes are
    // resolved.
    const Owned<xmlDoc, xmlFreeDoc> document(
        xmlReadMemory(text.data(), text.size(), source.c_str(), nullptr, kParseOptions));
    if (document) {
        // Must come before the includes are processed, since the tags of included elements are not
        // in this text.
        NumberByStartTags(text, *document);
        xmlXIncludeProcessFlags(document.get(), kParseOptions);
    }
    // Covers both parsing and includes. It comes before the null check, so that the library's own
    // reason is given when there is one.
    trap.ThrowIfSprung(source);
    if (!document) throw Error(source, "is no XML document");

    xmlChar* expanded = nullptr;
    int size = 0;
    // The library allocates this buffer, and Take frees it after copying.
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

XmlElement ReadList(const fs::path& file, std::string_view rootName, const std::string& itemName) {
    XmlElement root = ReadXml(file, rootName);
    // The shape lists no attributes, so the top element may have none. An empty list passes, and
    // the items' own contents are left for the caller to check.
    root.Expect({.children = {itemName}});
    return root;
}

std::string PrintXml(const XmlElement& element) {
    std::string text;
    Print(element, "", text);
    return text;
}

}  // namespace bake
