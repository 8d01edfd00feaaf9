/*
 * Builds a model from OBJ text in two passes. The first takes each line, drops its comment, splits
 * it into words and adds positions, normals and texture coordinates to the model at once, while
 * faces are only collected as polygons. The second hands these polygons to the model, and the
 * final geometry is calculated last.
 */
#include "framework/model/ObjParser.h"

#include <limits>

#include "framework/model/Model.h"
#include "framework/model/ValueList.h"

namespace QLX {
namespace {

using Text = CString<wchar_t>;
using Polygon = Array<ModelVertex>;

/// Removes and returns what stands before the first `separator`, which goes too.
Text CutThrough(Text& text, const wchar_t* separator) {
    // Without a separator the whole text is taken. The corner 7//3 yields 7, an empty text and 3
    // in three calls.
    const int position = text.IndexOf(0, separator);
    Text head = text.Cut(0, position < 0 ? text.GetLength() : position);
    text.Cut(0, 1);
    return head;
}

/// Indices count from 1, or backwards from the last of the `count` items so far when negative.
int ReadIndex(const Text& component, int count) {
    constexpr int kOutOfRange = std::numeric_limits<int>::max();

    const int number = wtoi(component.GetString());
    // With 8 items, 3 becomes 2 and -1 becomes 7. An empty component reads as 0 and becomes -1,
    // meaning none. -9 would also come to -1, so it gets an index no list has, and the face is
    // dropped instead of losing an attribute.
    if (number >= 0) return number - 1;
    return count + number >= 0 ? count + number : kOutOfRange;
}

ModelVertex ReadCorner(Text corner, const Model& model) {
    corner.Trim();
    ModelVertex vertex;
    vertex.position = ReadIndex(CutThrough(corner, L"/"), model.GetPosCount());
    vertex.uv = ReadIndex(CutThrough(corner, L"/"), model.GetUVCount());
    vertex.normal = ReadIndex(CutThrough(corner, L"/"), model.GetNormalCount());
    return vertex;
}

void ReadStatement(const Array<Text>& words, Model& model, Array<Polygon>& polygons) {
    const Text& keyword = words[0];
    const int argumentCount = words.GetCount() - 1;
    const auto number = [&words](int i) { return static_cast<float>(wtof(words[i].GetString())); };

    if (keyword == L"v" && argumentCount >= 3) {
        model.AddPos({number(1), -number(2), number(3)});
    } else if (keyword == L"vn" && argumentCount >= 3) {
        model.AddNormal({number(1), number(2), number(3)});
    } else if (keyword == L"vt" && argumentCount >= 2) {
        model.AddUV({number(1), 1 - number(2)});
    } else if (keyword == L"f") {
        Polygon& polygon = polygons.Push();
        // Corners are read now, not at the end, because negative indices count back from the items
        // defined up to this line.
        for (int i = 1; i <= argumentCount; ++i) polygon.Push(ReadCorner(words[i], model));
    }
}

}  // namespace

void ObjParser::Parse(const Text& text, Model& model) {
    model.Clear();

    // Faces wait for the end, because they may name what later lines define.
    Array<Polygon> polygons;
    Array<Text> words;
    for (CStringTokenizer<wchar_t> lines(text.GetString(), L"\r\n"); lines.FindToken();) {
        Text line = lines.GetToken();
        // ParseValues appends, so the words of the line before must go.
        words.RemoveAll();
        ParseValues(CutThrough(line, L"#").GetString(), words);
        if (!words.IsEmpty()) ReadStatement(words, model, polygons);
    }

    for (const Polygon& polygon : polygons) model.AddFaceIfValid(polygon);
    model.CalcFinalGeometry();
}

}  // namespace QLX
