/*
 * Runs ObjParser on small OBJ texts and checks the Model that comes out. One helper puts a fixed
 * block of attributes before the face lines of a test, so index arithmetic in the cases refers to
 * that block.
 */
#include "framework/model/ModelTesting.h"
#include "framework/model/ObjParser.h"

namespace QLX {
namespace {

Model ParseWithAttributes(const wchar_t* faces) {
    // Four positions and two texture coordinates survive: "v 9 9" and "vt 1" are too short.
    const CString<wchar_t> attributes =
        L"# a square\r\no square\nv 1 2 3\nv 1 0 0\n\tv 0 1 0 # third\nv 0 0 1\nv 9 9\n"
        L"vt 0.25 0.25\nvt 1 1\nvt 1\nvn 0 1 0\nvn 1 0 0\nusemtl wood\ns off\n";
    Model model;
    ObjParser::Parse(attributes + faces, model);
    return model;
}

TEST(ObjParser, FlipsPositionsAndTextureCoordinatesButNotNormals) {
    const Model model = ParseWithAttributes(L"f 1/1/1 2/1/1 3/1/1 4/1/1\nf 1/1/1 2/1/1 3/1/1");
    EXPECT_EQ(model.GetPosCount(), 4);
    EXPECT_EQ(model.GetUVCount(), 2);
    // The quad makes two triangles and the second face one. Equal corners are shared, hence four
    // vertices.
    EXPECT_EQ(model.GetFaceCount(), 3);
    EXPECT_EQ(model.GetVertexCount(), 4);
    // y is negated, 2 to -2, and v becomes 1 - 0.25.
    EXPECT_EQ(model.GetMeshData().vertices[0],
              (MeshVertex{{1, -2, 3}, kAxisY, {0.25f, 0.75f}, 0xFFFFFFFF}));
}

TEST(ObjParser, ReadsEveryFormOfCorner) {
    const std::pair<const wchar_t*, ModelVertex> cases[] = {
        {L"f 3 1 2", {2}},
        {L"f 3/2 1 2", {2, 1}},
        {L"f 3//2 1 2", {2, kNoIndex, 1}},
        {L"f 3/2/1/9 1 2", {2, 1, 0}},
        {L"f -2/-1/-2 1 2", {2, 1, 0}},
        {L"f 5 1 2\nv 5 5 5", {4}},
    };
    for (const auto& [face, first] : cases) {
        const Model model = ParseWithAttributes(face);
        ASSERT_EQ(model.GetFaceCount(), 1) << face;
        EXPECT_EQ(Corners(model, 0)[0], first) << face;
    }
}

TEST(ObjParser, DropsFacesThatNameWhatIsNotThere) {
    for (const wchar_t* face : {L"f 1 2", L"f 1 2 5", L"f 0 1 2", L"f -5 1 2", L"f 1/3 2 3",
                                L"f 1/-3 2 3", L"f 1//3 2 3", L"f / x //", L"f 1 2 -2147483648"}) {
        EXPECT_EQ(ParseWithAttributes(face).GetVertexCount(), 0) << face;
    }
}

}  // namespace
}  // namespace QLX
