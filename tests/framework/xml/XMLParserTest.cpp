/*
 * Parses XML from strings and a stream, and compares the trees by writing each on one line. The
 * parser gives a tree even for damaged documents, so the tests pin down what it keeps, what it
 * drops and whether it saw the root closed. Others search, edit, copy and print trees, and the
 * last decodes character references by themselves.
 */
#include <gtest/gtest.h>

#include "framework/xml/XMLParser.h"
#include "framework/xml/XMLReader.h"
#include "framework/xml/XMLString.h"
#include "support/Bytes.h"

using namespace QLX;

namespace {

/// A tree on one line: name[attribute=value]{text}(child)(child).
std::wstring Outline(const XMLNode* node) {
    if (!node) return L"nothing";
    std::wstring outline = Str(node->GetName());
    for (int i = 0; i < node->GetParamCount(); ++i) {
        outline +=
            L'[' + std::wstring(node->GetParamName(i)) + L'=' + node->GetParamValue(i) + L']';
    }
    if (!node->GetValue().IsEmpty()) outline += L'{' + Str(node->GetValue()) + L'}';
    for (int i = 0; i < node->GetSubNodeCount(); ++i) {
        outline += L'(' + Outline(node->GetSubNodeAt(i)) + L')';
    }
    return outline;
}

TEST(XMLParser, ReadsSoundAndMalformedDocumentsAndTellsWhetherTheRootWasClosed) {
    // Comments nest, and "<!--->" is a whole one. Pieces of text lose their outer white space and
    // are joined by a space, but a comment between them adds none. An attribute without quotes,
    // without a value or with spaces around its "=" is dropped. A closing tag ends the innermost
    // open element whatever its name: "</c>" ends "b", and a bare "</" at the end of the document
    // counts too.
    const struct {
        const wchar_t *document, *outline;
        bool isRootClosed;
    } cases[] = {
        {L" \n", L"nothing", false},
        {L"<?xml version='1.0'?>", L"nothing", false},
        {L"<?xml?>\n<a><b/></a><ignored/>", L"a(b)", true},
        {L"<?xml?><a>\n<b /></a>", L"a(b)", true},
        {L"<a> one <b>in</b>two\n</a>", L"a{one two}(b{in})", true},
        {L"<a x=\"1 2\"\ty='say \"z\"' e=''/>", L"a[x=1 2][y=say \"z\"][e=]", true},
        {L"<a bare=1 lone spaced = '2' open='3></a>", L"a[open=]", true},
        {L"<a x='&amp;lt;'>&amp;lt;</a>", L"a[x=&lt;]{<}", true},
        {L"<!-- first --><a>1<!-- <b/> <!-- inner --> <c/> -->2</a>", L"a{12}", true},
        {L"<a>1<!-- never closed <b/></a>", L"a{1}", false},
        {L"<a>1<!--->2</a>", L"a{12}", true},
        {L"<a><b></c><d>< >text", L"a(b)(d{text})", false},
        {L"<!DOCTYPE x><a/>", L"!DOCTYPE(a)", false},
        // Cut short: the same tree as far as it goes.
        {L"<a><b x='1'/><c>2</c>", L"a(b[x=1])(c{2})", false},
        {L"<a><b x='1'/><c>2</", L"a(b[x=1])(c{2})", false},
        {L"<a><b x='1'/><c>2</c></", L"a(b[x=1])(c{2})", true},
        {L"<a><b x='1'/><c x='", L"a(b[x=1])(c[x=])", false},
    };
    for (const auto& c : cases) {
        const XMLParser parser(c.document);
        EXPECT_EQ(Outline(parser.GetRootNode()), c.outline) << c.document;
        EXPECT_EQ(parser.IsRootClosed(), c.isRootClosed) << c.document;
        EXPECT_EQ(XMLParser(parser).IsRootClosed(), c.isRootClosed) << c.document;
    }
}

TEST(XMLParser, DecodesAStream) {
    MemoryStream stream = StreamOf("\xEF\xBB\xBF<a>caf\xC3\xA9</a>");
    XMLParser parser(&stream);
    EXPECT_EQ(Outline(parser.GetRootNode()), L"a{caf\xE9}");
    // The cast picks the overload for streams. Parsing no stream clears the tree read before.
    parser.Parse(static_cast<IIOStream*>(nullptr));
    EXPECT_EQ(parser.FindNode(L"a"), nullptr);
}

TEST(XMLParser, DropsWhatIsNestedTooDeeplyAndReadsOn) {
    constexpr int kLevels = 200'000;
    CString<wchar_t> document = L"<root>";
    for (int i = 0; i < kLevels; ++i) document += L"<a>";
    for (int i = 0; i < kLevels; ++i) document += L"</a>";
    document += L"<after/></root>";

    const XMLParser parser(document);
    int depth = 1;
    // Steps down one "a" at a time; the root counts as the first level.
    for (const XMLNode* node = parser.GetRootNode(); (node = node->FindNode(L"a"));) ++depth;
    EXPECT_EQ(depth, kMaxXMLDepth);
    // Found only if the closing tags of the dropped elements were still matched; otherwise "after"
    // would not lie directly under the root.
    EXPECT_NE(parser.FindNode(L"root/after"), nullptr);
}

TEST(XMLParser, FindsElementsUnderEveryMatchingParent) {
    const XMLParser parser(L"<r><a/><a><b>1</b><b>2</b></a><c><b>no</b></c><a><b>3</b></a></r>");
    // The first "a" has no "b", so the search must go on to the next one. A path starts with the
    // root's own name, takes either slash, repeated or at the ends, and minds case.
    EXPECT_EQ(Outline(parser.FindNode(L"r/a/b")), L"b{1}");
    EXPECT_EQ(Outline(parser.FindNode(L"/r\\\\c//b/")), L"b{no}");
    EXPECT_EQ(parser.FindNode(L"r"), parser.GetRootNode());
    for (const wchar_t* path : {L"", L"a/b", L"r/A", L"r/b"}) {
        EXPECT_EQ(parser.FindNode(path), nullptr) << path;
    }

    // The null entry shows that the array is emptied first: if kept, it would add "nothing" to the
    // values.
    Array<const XMLNode*> found{nullptr};
    parser.GetRootNode()->FindNodes(L"a/b", found);
    std::wstring values;
    for (const XMLNode* node : found) values += Outline(node);
    EXPECT_EQ(values, L"b{1}b{2}b{3}");
}

TEST(XMLParser, AddsCopiesAndRemovesNodes) {
    const XMLParser leaf(L"<leaf x='1'>text</leaf>");
    XMLParser parser;
    // Missing elements on the path are made, and a copy of the node goes under the last. "other/a"
    // adds nothing, since the root is already "r".
    parser.AddNode(L"r/a", leaf.GetRootNode());
    parser.AddNode(L"r/a/b", leaf.GetRootNode());
    parser.AddNode(L"other/a", leaf.GetRootNode());
    const XMLParser copy = parser;
    parser.RemoveNode(L"r/a/leaf");
    // The root itself cannot be removed this way, so "r" is still there below.
    parser.RemoveNode(L"r");
    EXPECT_EQ(Outline(parser.GetRootNode()), L"r(a(b(leaf[x=1]{text})))");
    EXPECT_EQ(Outline(copy.GetRootNode()), L"r(a(leaf[x=1]{text})(b(leaf[x=1]{text})))");
    // A copied node's parent lies in the copy, not in the parser it was copied from.
    EXPECT_EQ(copy.FindNode(L"r/a")->GetParentNode(), copy.GetRootNode());
}

TEST(XMLParser, PrintsAttributesEscaped) {
    CString<wchar_t> printed;
    // Only elements and attributes are printed; text such as "dropped" is left out.
    XMLParser(L"<a x='\"&lt;&amp;&gt;&apos;'>dropped<b/></a>").Print(printed);
    EXPECT_EQ(Str(printed),
              L"<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n"
              L"<a x=\"&quot;&lt;&amp;&gt;&apos;\">\r\n\t<b/>\r\n</a>");
}

TEST(XMLString, DecodesOnlyWellFormedReferences) {
    // Leading zeros are allowed, so 08364 is 8364, or 20AC in hexadecimal. The "x" may be of
    // either case, but names such as "amp" may not.
    EXPECT_EQ(Str(DecodeXMLString(L"&#65;&#x41;&#X20AC;&#08364;&quot;")), L"AA\x20AC\x20AC\"");
    for (const wchar_t* kept : {L"&#123456;", L"&#;", L"&#65", L"&AMP;", L"a & b", L"&"}) {
        EXPECT_EQ(Str(DecodeXMLString(kept)), kept);
    }
}

}  // namespace
