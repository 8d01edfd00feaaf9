/*
 * Turns a parsed sheet into script entries: one for the picture, then one or two for each part of
 * it. `ParseSheet` does the walk for both public functions, which differ only in the folder and in
 * the callback that writes a part's entries. Entries refer to each other by name, so the picture
 * and its parts must get their names by the same rule, `ToResourceName`.
 */
#include "framework/resources/TexturePacker.h"

#include "framework/core/Format.h"
#include "framework/core/Math.h"
#include "framework/core/Rect.h"
#include "framework/core/StringUtil.h"
#include "framework/resources/ResourceScript.h"
#include "framework/xml/XMLParser.h"

namespace QLX {
namespace {

using Text = CString<wchar_t>;

/// One picture of a sheet.
struct Part {
    Text name;
    Text texture;
    TRect<int> area;
};

/// Lower-cased, and up to the first full stop.
Text ToResourceName(Text fileName) {
    // "Hero.Run.png" becomes "hero". Parts that differ only after the first full stop thus share a
    // name, and the later one replaces the earlier in the script.
    fileName.MakeLower();
    const int dot = fileName.IndexOf(0, L".");
    return dot < 0 ? fileName : fileName.SubString(0, dot);
}

TRect<int> ReadArea(const XMLNode& element) {
    // A missing position reads as -1, which tells it from a real 0; a missing size reads as 0.
    const auto read = [&element](const wchar_t* name, int fallback) {
        const wchar_t* value = element.GetParamValue(name);
        return value ? wtoi(value) : fallback;
    };
    return {read(L"x", -1), read(L"y", -1), read(L"w", 0), read(L"h", 0)};
}

void AddAnimation(const Part& part, ResourceScript& script) {
    // The whole area is the single frame, so the frame count and the number of columns are both 1.
    script.AddEntry({{L"type", L"animation"},
                     {L"name", part.name},
                     {L"texture", part.texture},
                     {L"x", ToDecimalW(part.area.x)},
                     {L"y", ToDecimalW(part.area.y)},
                     {L"w", ToDecimalW(part.area.width)},
                     {L"h", ToDecimalW(part.area.height)},
                     {L"frames", L"1"},
                     {L"framesX", L"1"}});
}

void AddFont(const Part& part, ResourceScript& script) {
    // A font takes two entries. For a part "title", the raw entry "fd_title" loads
    // "fonts/title.psg", and the font entry "title" names it as its data. The prefix keeps the two
    // names apart, since an entry of the same name would replace the first.
    const Text data = L"fd_" + part.name;
    script.AddEntry(
        {{L"type", L"raw"}, {L"name", data}, {L"path", L"fonts/" + part.name + L".psg"}});
    // The position is passed on as it is, but the size is raised to a power of two: a part 100
    // wide gives a "srcW" of 128.
    script.AddEntry({{L"type", L"font"},
                     {L"name", part.name},
                     {L"data", data},
                     {L"image", part.texture},
                     {L"x", ToDecimalW(part.area.x)},
                     {L"y", ToDecimalW(part.area.y)},
                     {L"srcW", ToDecimalW(NextPowerOf2(part.area.width))},
                     {L"srcH", ToDecimalW(NextPowerOf2(part.area.height))}});
}

void ParseSheet(const XMLParser& sheet, const wchar_t* folder, ResourceScript& script,
                void (*addPart)(const Part&, ResourceScript&)) {
    const XMLNode* root = sheet.GetRootNode();
    // A document without a top element leaves the script as it was.
    if (!root) return;

    Text image = root->GetParamValue(L"imagePath");
    // Lower-cased before both uses, so that the path and the name agree: "UI.png" in "game/" gives
    // the texture "ui" with the path "game/ui.png".
    image.MakeLower();
    const Text texture = ToResourceName(image);
    // Added ahead of the parts, whose entries refer to this texture by name.
    script.AddEntry({{L"type", L"texture"}, {L"name", texture}, {L"path", folder + image}});

    for (int i = 0; i < root->GetSubNodeCount(); ++i) {
        const XMLNode& element = *root->GetSubNodeAt(i);
        addPart({ToResourceName(element.GetParamValue(L"n")), texture, ReadArea(element)}, script);
    }
}

}  // namespace

void ParseTexturePackerResources(const XMLParser& sheet, ResourceScript& script) {
    ParseSheet(sheet, L"game/", script, AddAnimation);
}

void ParseTexturePackerFonts(const XMLParser& sheet, ResourceScript& script) {
    ParseSheet(sheet, L"fonts/", script, AddFont);
}

}  // namespace QLX
