/*
 * Builds small Collada documents from strings, parses them and checks the models that come out.
 * Source and Input make the innermost elements, which Triangles, Geometry, Skin and Scene wrap
 * into libraries; Parse adds the root element and runs the parser. The pieces refer to each other
 * by fixed ids such as "g", "v" and "n", so changing an id in one helper breaks documents built
 * with the others. The cases run from ordinary meshes, scenes and skins to input that is cut
 * short, contradictory or oversized.
 */
#include <optional>
#include <string>
#include <vector>

#include "framework/model/ColladaParser.h"
#include "framework/model/ModelTesting.h"
#include "support/Near.h"

namespace QLX {
namespace {

using Xml = std::wstring;

// The stride is written as given, so a test can ask for zero or for a step shorter than one
// vector.
Xml Source(const Xml& id, const Xml& values, int stride, const Xml& array = L"float_array") {
    return L"<source id='" + id + L"'><" + array + L">" + values + L"</" + array +
           L"><technique_common><accessor stride='" + std::to_wstring(stride) +
           L"'/></technique_common></source>";
}

// An empty optional omits the attribute, which is not the same as offset 0: such an input gives
// the corners no data.
Xml Input(const Xml& semantic, const Xml& source, std::optional<int> offset = 0) {
    const Xml at = offset ? L" offset='" + std::to_wstring(*offset) + L"'" : L"";
    return L"<input semantic='" + semantic + L"' source='#" + source + L"'" + at + L"/>";
}

// VERTEX takes offset 0, so one extra input at offset 1 makes the indices come in pairs, and
// another at offset 2 in threes.
Xml Triangles(const Xml& inputs, const Xml& indices) {
    return L"<triangles>" + Input(L"VERTEX", L"v") + inputs + L"<p>" + indices +
           L"</p></triangles>";
}

/// A geometry "g" of four positions, whose normals 0 and 1 are equal.
Xml Geometry(const Xml& polygons, const Xml& vertexInputs = L"") {
    return L"<library_geometries><geometry id='g' name='Ramp'><mesh>" +
           Source(L"p", L"0 0 0 1 0 0 1 1 0 0 1 0", 3) +
           Source(L"n", L"0 0 1 0 0 1 0 1 0 1 0 0", 3) + Source(L"t", L"0.25 0.25", 2) +
           Source(L"stuck", L"1 2 3", 0) + L"<vertices id='v'>" + Input(L"POSITION", L"p") +
           vertexInputs + L"</vertices>" + polygons + L"</mesh></geometry></library_geometries>";
}

/// Skins "g" with the joints "hip" and "knee".
Xml Skin(const Xml& inverseBindPoses = L"") {
    // Each of the first two positions gets two pairs of joint and weight. Position 0 has joint 0
    // with weight 2 and joint 1 with weight 6. Position 1 names joint 2 in one pair and weight 2
    // in the other, and neither exists.
    return L"<library_controllers><controller><skin source='#g'>" +
           Source(L"j", L"hip knee", 1, L"Name_array") + Source(L"m", inverseBindPoses, 16) +
           Source(L"w", L"2 6", 1) + L"<joints>" + Input(L"JOINT", L"j") +
           Input(L"INV_BIND_MATRIX", L"m") + L"</joints><vertex_weights>" + Input(L"JOINT", L"j") +
           Input(L"WEIGHT", L"w", 1) + L"<vcount>2 2</vcount><v>0 0 1 1 2 0 0 2</v>" +
           L"</vertex_weights></skin></controller></library_controllers>";
}

/// A Collada matrix that moves along x.
Xml MovedBy(int x) {
    // The offset is the fourth number of the first row. The trailing space lets a second matrix or
    // a further number follow.
    return L"1 0 0 " + std::to_wstring(x) + L" 0 1 0 0 0 0 1 0 0 0 0 1 ";
}

Xml Scene(const Xml& nodes) {
    return L"<library_visual_scenes><visual_scene>" + nodes +
           L"</visual_scene></library_visual_scenes>";
}

// The result type decides what is checked: a Model receives the document merged into one, an
// Array<Model> the separate meshes with their names and transforms.
template <typename Result = Model>
Result Parse(const Xml& libraries) {
    Result result;
    ColladaParser().Parse((L"<COLLADA>" + libraries + L"</COLLADA>").c_str(), result);
    return result;
}

Vec3 NormalOf(const Model& model, int face, int corner) {
    return model.GetNormal(Corners(model, face)[corner].normal);
}

TEST(ColladaParser, ReadsInterleavedIndicesAndReversesTheWinding) {
    const Xml inputs = Input(L"NORMAL", L"n", 1) + Input(L"TEXCOORD", L"t", 2);
    // In file order the corners are (0, 0, 0), (1, 2, 0) and (2, 3, 0). They are stored last
    // first, so corner 0 has position 2 and normal 3, the x axis.
    const Model model = Parse(Geometry(Triangles(inputs, L"0 0 0 1 2 0 2 3 0")));
    ASSERT_EQ(model.GetFaceCount(), 1);
    EXPECT_EQ(Corners(model, 0)[0].position, 2);
    EXPECT_EQ(Corners(model, 0)[2].position, 0);
    EXPECT_EQ(NormalOf(model, 0, 0), kAxisX);
    // The second coordinate is flipped: 1 - 0.25 = 0.75.
    EXPECT_EQ(model.GetUV(0), (Vec2{0.25f, 0.75f}));
}

TEST(ColladaParser, NormalsThatComeWithThePositionsShareTheirIndices) {
    const Xml quad =
        L"<polylist>" + Input(L"VERTEX", L"v") + L"<vcount>4</vcount><p>0 1 2 3</p></polylist>";
    // One index serves both position and normal. The quad is reversed to 3 2 1 0 before it is
    // fanned, so the first face starts with normals 3 and 2.
    const Model model = Parse(Geometry(quad, Input(L"NORMAL", L"n")));
    ASSERT_EQ(model.GetFaceCount(), 2);
    EXPECT_EQ(NormalOf(model, 0, 0), kAxisX);
    EXPECT_EQ(NormalOf(model, 0, 1), kAxisY);
}

TEST(ColladaParser, SecondListOfPolygonsGetsItsOwnNormals) {
    const Xml triangle = Triangles(Input(L"NORMAL", L"n", 1), L"0 2 1 2 2 2");
    const Model model = Parse(Geometry(triangle + triangle));
    ASSERT_EQ(model.GetFaceCount(), 2);
    EXPECT_EQ(NormalOf(model, 1, 0), kAxisY);
}

TEST(ColladaParser, ScenePlacesTheMesh) {
    const Xml document =
        Geometry(Triangles(L"", L"0 1 2")) + Scene(
                                                 L"<node name='Placed'><translate>1 2 3</translate>"
                                                 L"<rotate>0 0 1 90</rotate><scale>2 1 1</scale>"
                                                 L"<instance_geometry url='#g'/></node>");
    const auto models = Parse<Array<Model>>(document);
    ASSERT_EQ(models.GetCount(), 1);
    EXPECT_EQ(models[0].GetName(), L"Placed");
    // Row 0 shows where the x axis goes: scaled to (2, 0, 0), then turned to (0, -2, 0).
    EXPECT_TRUE(IsNear(models[0].GetTransform().GetRow(0), {0, -2, 0}));
    EXPECT_EQ(models[0].GetSkinCount(), 4);

    // Merging moves the node's transform into the positions: (1, 0, 0) becomes (0, -2, 0), and
    // adding (1, 2, 3) gives (1, 0, 3).
    const Model merged = Parse(document);
    EXPECT_EQ(merged.GetTransform(), Transform());
    EXPECT_TRUE(IsNear(merged.GetPos(1), {1, 0, 3}));
}

TEST(ColladaParser, AnInstanceOfNoMeshPlacesNone) {
    const Xml geometry = Geometry(Triangles(L"", L"0 1 2"));
    const Xml named = L"<instance_geometry url='#g'/>";
    const Xml unknown = L"<instance_geometry url='#nothing'/>";
    // The last instance decides, so an unknown one after a known one undoes the placing.
    const struct {
        Xml instances;
        bool placed;
    } cases[] = {
        {named, true}, {unknown, false}, {named + unknown, false}, {unknown + named, true}};
    for (const auto& c : cases) {
        const auto models = Parse<Array<Model>>(
            geometry +
            Scene(L"<node name='Placed'><translate>1 2 3</translate>" + c.instances + L"</node>"));
        ASSERT_EQ(models.GetCount(), 1);
        EXPECT_EQ(models[0].GetName() == L"Placed", c.placed) << c.instances;
        EXPECT_EQ(models[0].GetTransform() == Transform(), !c.placed) << c.instances;
    }
}

TEST(ColladaParser, ANegativeIndexDropsTheFaceOnlyForAPosition) {
    EXPECT_EQ(Parse(Geometry(Triangles(L"", L"0 1 -1"))).GetFaceCount(), 0);

    const Xml inputs = Input(L"NORMAL", L"n", 1) + Input(L"TEXCOORD", L"t", 2);
    // The reversal makes the first corner in the file, (0, -1, 0), corner 2, which therefore lacks
    // a normal; (1, 0, -1) stays in the middle and lacks a texture coordinate.
    const Model model = Parse(Geometry(Triangles(inputs, L"0 -1 0 1 0 -1 2 0 0")));
    ASSERT_EQ(model.GetFaceCount(), 1);
    const auto corners = Corners(model, 0);
    EXPECT_EQ(corners[2].normal, kNoIndex);
    EXPECT_NE(corners[2].uv, kNoIndex);
    EXPECT_NE(corners[1].normal, kNoIndex);
    EXPECT_EQ(corners[1].uv, kNoIndex);
    EXPECT_NE(corners[0].normal, kNoIndex);
    EXPECT_NE(corners[0].uv, kNoIndex);
    EXPECT_EQ(model.GetPos(corners[2].position), (Vec3{0, 0, 0}));
}

TEST(ColladaParser, ReadsSkinAndArmature) {
    // The second "hip" below the knee would close a loop of parents.
    const Xml armature =
        L"<node name='Armature'><node id='hip' type='JOINT'>"
        L"<node id='knee' type='JOINT'><matrix>" +
        MovedBy(5) + L"</matrix><node id='hip'/></node></node></node>";

    const Model model =
        Parse(Geometry(Triangles(L"", L"0 1 2")) + Skin(MovedBy(5) + MovedBy(5)) + Scene(armature));
    ASSERT_EQ(model.GetJointCount(), 2);
    EXPECT_EQ(model.GetJointParent(0), kNoIndex) << "the hip cannot also hang from the knee";
    EXPECT_EQ(model.GetJointParent(1), 0);
    EXPECT_EQ(model.GetJointInvBindPose(1), Translation({5, 0, 0}));
    EXPECT_EQ(model.GetJointScenePose(1), Translation({5, 0, 0}));
    // The weights are divided by their sum: 2 / 8 = 0.25 and 6 / 8 = 0.75.
    EXPECT_EQ(model.GetSkin(0).weights, (std::array{0.25f, 0.75f, 0.f, 0.f}));
    EXPECT_EQ(model.GetSkin(1).count, 0) << "no such joint, and no such weight";
}

TEST(ColladaParser, TheLastWholeMatrixOfAJointIsItsPose) {
    // A matrix needs sixteen numbers: a seventeenth is ignored, and a matrix of eight leaves the
    // earlier pose alone. Run together, the two halves in the last case would make a move by 7, so
    // numbers must not carry over from one element to the next.
    const struct {
        Xml matrices;
        Transform pose;
    } cases[] = {
        {L"<matrix>" + MovedBy(5) + L"</matrix><matrix>" + MovedBy(7) + L"9</matrix>",
         Translation({7, 0, 0})},
        {L"<matrix>" + MovedBy(5) + L"</matrix><matrix>1 0 0 7 0 1 0 0</matrix>",
         Translation({5, 0, 0})},
        {L"<matrix>1 0 0 7 0 1 0 0</matrix><matrix>0 0 1 0 0 0 0 1</matrix>", Transform()},
    };
    for (const auto& [matrices, pose] : cases) {
        const Xml armature =
            L"<node name='Armature'><node id='knee' type='JOINT'>" + matrices + L"</node></node>";
        const Model model = Parse(Geometry(Triangles(L"", L"0 1 2")) + Skin() + Scene(armature));
        ASSERT_EQ(model.GetJointCount(), 2);
        EXPECT_EQ(model.GetJointScenePose(1), pose) << matrices;
    }
}

TEST(ColladaParser, AnInputWithoutAnOffsetLeavesTheCornersWithoutItsData) {
    for (const Xml semantic : {L"NORMAL", L"TEXCOORD"}) {
        // Coming first, the input leaves the vertices with one of its kind for each position, as
        // an absent input would.
        const Xml source = semantic == L"NORMAL" ? L"n" : L"uvs";
        const Xml triangles = Source(L"uvs", L"0 0 1 0 1 1 0 1", 2) + L"<triangles>" +
                              Input(semantic, source, std::nullopt) + Input(L"VERTEX", L"v") +
                              L"<p>0 1 2</p></triangles>";
        // The vertices name the same source, so normals would otherwise come with the positions;
        // the input without an offset must still leave the corners at kNoIndex.
        const Model model = Parse(Geometry(triangles, Input(semantic, source)));
        ASSERT_EQ(model.GetFaceCount(), 1) << semantic;
        for (const ModelVertex& corner : Corners(model, 0)) {
            EXPECT_EQ(semantic == L"NORMAL" ? corner.normal : corner.uv, kNoIndex) << semantic;
        }
    }
}

TEST(ColladaParser, ReadsASourceInDocumentOrder) {
    const Xml first = L"<float_array>1 0 0 2 0 0</float_array>";
    const Xml second = L"<float_array>3 0 0</float_array>";
    const auto accessor = [](int stride) {
        return L"<technique_common><accessor stride='" + std::to_wstring(stride) +
               L"'/></technique_common>";
    };
    // An accessor reads the numbers gathered so far, so it finds none before the array. The second
    // accessor in the last case starts again from the first number, which gives 1, 2 and then 1,
    // 2, 3. An input inside the source adds its vectors at its own place.
    const struct {
        Xml children;
        std::vector<float> xs;
    } cases[] = {
        {accessor(3) + first, {}},
        {first + accessor(0) + accessor(3), {1, 2}},
        {first + accessor(3) + Input(L"POSITION", L"more"), {1, 2, 9}},
        {Input(L"POSITION", L"more") + first + accessor(3), {9, 1, 2}},
        {first + accessor(3) + second + accessor(3), {1, 2, 1, 2, 3}},
    };
    for (const auto& [children, xs] : cases) {
        const Xml geometry = L"<library_geometries><geometry id='g'><mesh><source id='s'>" +
                             children + L"</source>" + Source(L"more", L"9 0 0", 3) +
                             L"<vertices id='v'>" + Input(L"POSITION", L"s") + L"</vertices>" +
                             Triangles(L"", L"0 0 0") + L"</mesh></geometry></library_geometries>";
        const Model model = Parse(geometry);
        std::vector<float> found;
        for (int i = 0; i < model.GetPosCount(); ++i) found.push_back(model.GetPos(i).x);
        EXPECT_EQ(found, xs) << children;
    }
}

TEST(ColladaParser, StepsThroughASourceToTheStartOfItsLastRecord) {
    // Stride 2 picks entries 0 and 2 of each list. The last record is one entry short, yet it
    // counts because its first entry is there.
    const Xml skin = L"<library_controllers><controller><skin source='#g'>" +
                     Source(L"j", L"hip - knee", 2, L"Name_array") + Source(L"w", L"2 0 6", 2) +
                     L"<joints>" + Input(L"JOINT", L"j") + L"</joints><vertex_weights>" +
                     Input(L"WEIGHT", L"w") + L"</vertex_weights></skin></controller>" +
                     L"</library_controllers>";
    const Model model = Parse(Geometry(Triangles(L"", L"0 1 2")) + skin);
    ASSERT_EQ(model.GetJointCount(), 2);
    EXPECT_EQ(model.GetJointName(1), L"knee");
    EXPECT_EQ(model.GetWeightCount(), 2);
}

TEST(ColladaParser, ReadsTheVectorsOfACutLastRecordWhereTheirNumbersAreThere) {
    // A vector counts if its own numbers are present, even when its record is cut. With stride 4
    // the third starts at 8 and needs 8 + 3 = 11 numbers, so ten are too few. With stride 2 the
    // vectors overlap: those starting at 0 and 2 fit into five numbers, and one starting at 4 does
    // not.
    const struct {
        Xml semantic;
        Xml values;
        int stride;
        int vectors;
    } cases[] = {
        {L"POSITION", L"0 0 0 9 1 0 0 9 1 1 0", 4, 3},
        {L"POSITION", L"0 0 0 9 1 0 0 9 1 1", 4, 2},
        {L"POSITION", L"0 0 0 1 0", 2, 2},
        {L"TEXCOORD", L"0.1 0.2 9 0.3 0.4", 3, 2},
        {L"TEXCOORD", L"0.1 0.2 9 0.3", 3, 1},
    };
    for (const auto& [semantic, values, stride, vectors] : cases) {
        const Xml source = Source(L"s", values, stride);
        const bool isPosition = semantic == L"POSITION";
        const Xml geometry =
            isPosition ? L"<library_geometries><geometry id='g'><mesh>" + source +
                             L"<vertices id='v'>" + Input(semantic, L"s") + L"</vertices>" +
                             Triangles(L"", L"0 0 0") + L"</mesh></geometry></library_geometries>"
                       : Geometry(source + Triangles(Input(semantic, L"s"), L"0 0 0"));
        const Model model = Parse(geometry);
        EXPECT_EQ(isPosition ? model.GetPosCount() : model.GetUVCount(), vectors) << values;
    }
}

TEST(ColladaParser, DropsWhatIsMalformed) {
    const Xml polylist = L"<polylist>" + Input(L"VERTEX", L"v") + L"<p>0 1 2</p><vcount>";
    // Among these, index 4 is one past the last position, a VERTEX input inside "v" refers to
    // itself, and 0x7FFFFFFF is the largest int, so adding one to that offset would overflow.
    const Xml documents[] = {
        Scene(L"<node name='Armature' type='JOINT'><matrix>1</matrix></node>"),
        Geometry(Triangles(L"", L"0 1 4")),
        Geometry(Triangles(L"", L"0 1 -1"), Input(L"VERTEX", L"v")),
        Geometry(Triangles(Input(L"NORMAL", L"stuck"), L"0 1 2")),
        Geometry(Triangles(Input(L"NORMAL", L"n", 0x7FFFFFFF), L"0 1 2")),
        Geometry(L"<triangles><p>0 1 2</p></triangles>"),
        Geometry(polylist + L"2000000000</vcount></polylist>"),
        Geometry(polylist + L"-3 3</vcount></polylist>"),
        Geometry(polylist + L"</vcount></polylist>"),
    };
    for (const Xml& document : documents) EXPECT_EQ(Parse(document).GetFaceCount(), 0) << document;
}

TEST(ColladaParser, RepeatedInputsCannotMultiplyASourceWithoutEnd) {
    Xml values;
    Xml inputs;
    for (int i = 0; i < 5000; ++i) values += L"1 ";
    for (int i = 0; i < 1000; ++i) inputs += Input(L"POSITION", L"large");
    const Xml document = Geometry(Source(L"large", values, 1) + Triangles(inputs, L"0 1 2"));
    const Model model = Parse(document);
    EXPECT_EQ(model.GetFaceCount(), 1);
    // The document has some 66,000 characters, so the limit is about 1.3 million positions. Stride
    // 1 finds 4,998 vectors in the source, and a copy for each of the thousand inputs would make
    // nearly five million.
    EXPECT_LT(model.GetPosCount(), 20 * std::ssize(document));
}

}  // namespace
}  // namespace QLX
