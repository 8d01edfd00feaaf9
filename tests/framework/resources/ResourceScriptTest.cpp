/*
 * Tests how lists of resource entries are gathered from XML, combined, written out as text and
 * generated from a texture atlas. Most checks flatten a script into one string of its values, so
 * the order of entries and of their parameters matters in the expected texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/resources/ResourceScript.h"
#include "framework/resources/TexturePacker.h"
#include "framework/xml/XMLParser.h"

namespace QLX {
namespace {

// The path may name a parent of entries or a single entry. One that finds nothing gives an empty
// script.
ResourceScript Read(const CString<wchar_t>& xml, const wchar_t* path = L"Resources") {
    ResourceScript script;
    script.AddNode(XMLParser(xml).FindNode(path));
    return script;
}

/// The entries' values, with a semicolon after each entry.
std::wstring Values(const ResourceScript& script) {
    std::wstring values;
    for (const ResourceParams& entry : script.GetEntries()) {
        for (const auto& param : entry.GetParamList()) (values += param.value.GetString()) += L' ';
        // Turns the space after the last value into the semicolon, which relies on each entry
        // having at least one parameter.
        values.back() = L';';
    }
    return values;
}

// Groups A and B refer to each other and A to itself, so reading must end in spite of the cycle.
// "Logo" and "logo" count as one name, and the later entry replaces the earlier.
TEST(ResourceScript, FollowsGroupsAndReplacesEntriesOfTheSameName) {
    const wchar_t* xml =
        LR"(<Resources>
        <A>
            <Resource name="Logo" type="texture" path="old"/>
            <Resource type="GROUP" path="Somewhere/B"/>
            <Resource type="group" path="Resources/A"/>
            <Resource type="group" path="Resources/Missing"/>
            <Resource type="group"/>
            <Other name="skipped" type="raw"/>
            <Resource name="logo" type="raw"/>
        </A>
        <B><Resource name="b" type="font"/><Resource type="group" path="Resources/A"/></B>
    </Resources>)";
    EXPECT_EQ(Values(Read(xml, L"Resources/A")), L"logo raw;b font;");
    EXPECT_EQ(Values(Read(xml, L"Resources/B/Resource")), L"b font;");
    EXPECT_EQ(Values(Read(xml, L"Resources/Missing")), L"");
}

TEST(ResourceScript, GeneratedTextReadsBackAsTheSameScript) {
    ResourceScript script;
    script.AddEntry({{L"name", L"a\"/><b & c"}, {L"type", L"raw"}});
    CString<wchar_t> text;
    script.GenerateScript(text);
    EXPECT_STREQ(text.GetString(),
                 L"<Resources>\r\n\t<Resource name=\"a&quot;/&gt;&lt;b &amp; c\" type=\"raw\"/>\r\n"
                 L"</Resources>");
    EXPECT_EQ(Values(Read(text)), Values(script));
}

// An entry equals another only if its parameters match too: a and a x='1' differ, b and b do not.
// So the union gains "a 1", the intersection keeps b, and the complement keeps a.
TEST(ResourceScript, SetOperationsCompareWholeEntries) {
    const auto combined = [](void (ResourceScript::*operation)(const ResourceScript&)) {
        ResourceScript script =
            Read(L"<Resources><Resource name='a'/><Resource name='b'/></Resources>");
        (script.*
         operation)(Read(L"<Resources><Resource name='a' x='1'/><Resource name='b'/></Resources>"));
        return Values(script);
    };
    EXPECT_EQ(combined(&ResourceScript::Union), L"a;b;a 1;");
    EXPECT_EQ(combined(&ResourceScript::Intersection), L"b;");
    EXPECT_EQ(combined(&ResourceScript::Compliment), L"a;");
}

TEST(TexturePacker, MakesEntriesForTheSheetAndEachPart) {
    const XMLParser sheet(
        LR"(<Atlas imagePath="Menu.v2.PNG">
        <sprite n="Play.png" x="1" y="2" w="300" h="40"/><other n="a&quot; x=&quot;7"/></Atlas>)");

    ResourceScript pictures;
    // An empty document adds nothing.
    ParseTexturePackerResources(XMLParser(), pictures);
    ParseTexturePackerResources(sheet, pictures);
    // Names are in lower case and end at the first dot, while the path keeps "menu.v2.png". The
    // element's name is ignored, and absent x and y become -1.
    EXPECT_EQ(Values(pictures),
              L"texture menu game/menu.v2.png;animation play menu 1 2 300 40 1 1;"
              L"animation a\" x=\"7 menu -1 -1 0 0 1 1;");

    ResourceScript fonts;
    ParseTexturePackerFonts(sheet, fonts);
    // For fonts the size is rounded up to powers of two: 300 x 40 becomes 512 x 64.
    EXPECT_TRUE(
        Values(fonts).starts_with(L"texture menu fonts/menu.v2.png;raw fd_play fonts/play.psg;font "
                                  L"play fd_play menu 1 2 512 64;"));
}

}  // namespace
}  // namespace QLX
