/*
 * Draws one square on a small canvas and reads pixels back to check how Mesh combines its
 * settings. The fixture gives the mesh the canvas's vertex buffer and a polygon, then overwrites
 * normals and texture coordinates through GetVertex and SetVertex. Each test changes settings and
 * draws again through DrawnAt.
 */
#include "framework/model/Mesh.h"
#include "framework/model/ModelTesting.h"
#include "support/Canvas.h"

namespace QLX {
namespace {

/// A square of 16 pixels whose normals look at the viewer.
class MeshTest : public testing::Test {
protected:
    MeshTest() {
        mesh.SetVertexBuffer(canvas.Vertices());
        mesh.SetModel(Polygon({{0, 0, 0}, {16, 0, 0}, {16, 16, 0}, {0, 16, 0}}));
        for (int i = 0; i < 4; ++i) {
            MeshVertex vertex = mesh.GetVertex(i);
            vertex.normal = -kAxisZ;
            // With one coordinate shared by the four corners, the whole square shows a single
            // point of the picture.
            vertex.uv = {0.25f, 0.25f};
            mesh.SetVertex(i, vertex);
        }
    }

    uint32_t DrawnAt(int x, int y) {
        canvas.Draw(mesh);
        return canvas.Pixel(x, y);
    }

    // Declared before the mesh, so it is destroyed after the mesh that uses its vertex buffer.
    Canvas canvas{64, 64};
    Mesh mesh;
};

TEST_F(MeshTest, OffsetsScalesAndMovesItsVertices) {
    EXPECT_EQ(mesh.GetVertex(2).color, kOpaqueWhite);
    EXPECT_EQ(mesh.GetVertex(3).color, kOpaqueBlack);
    mesh.SetVertexColor(0xFF00FF00);
    EXPECT_EQ(DrawnAt(8, 8), 0U) << "no shader yet";

    mesh.SetShader(SHADER_DIFFUSE);
    mesh.SetOpacity(0.5f);
    for (int i = 0; i < 4; ++i) mesh.SetVertexOffset(i, {4, 0, 0});
    mesh.SetScale({2, 1, 1});
    mesh.SetPos({10, 20, 0});
    // The offset is added before scaling: x runs from (0 + 4) * 2 + 10 = 18 up to (16 + 4) * 2 +
    // 10 = 50, and y from 20 up to 36. The pixels at 49 and 35 are therefore the last ones
    // covered.
    EXPECT_TRUE(ColorsMatch(DrawnAt(18, 20), 0x007F00));
    EXPECT_TRUE(ColorsMatch(canvas.Pixel(49, 35), 0x007F00));
    EXPECT_EQ(canvas.Pixel(17, 20), 0U);
    EXPECT_EQ(canvas.Pixel(49, 36), 0U);
}

TEST_F(MeshTest, AnOpacityBeyondZeroOrOneStopsThere) {
    mesh.SetShader(SHADER_DIFFUSE);
    mesh.SetVertexColor(0xFF00FF00);
    mesh.SetOpacity(1.5f);
    EXPECT_EQ(DrawnAt(8, 8), 0x00FF00U) << "an alpha of 382 would wrap round to 126";
    mesh.SetOpacity(-0.5f);
    EXPECT_EQ(DrawnAt(8, 8), 0U);
}

TEST_F(MeshTest, ShowsTheCurrentFrameOfItsPicture) {
    AnimationData picture = AnimationData::OfWhole(
        canvas.MakeTexture(2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00}));
    // The four frames are one pixel each, so frame 0 is red and frame 3 yellow.
    picture.InitFrames(4, 2, 2);
    mesh.SetAnimation(picture);
    mesh.SetShader(SHADER_TEXTURE);
    EXPECT_EQ(DrawnAt(8, 8), 0xFF0000U);
    mesh.SetFrame(3);
    EXPECT_EQ(DrawnAt(8, 8), 0xFFFF00U);
}

TEST_F(MeshTest, LightingNormalisesAndReflectionDoesNot) {
    mesh.SetShader(SHADER_DIFFUSE);
    mesh.SetLightColorMin(0x0000FF);
    mesh.SetLightColorMax(0xFF0000);
    Transform flattened;
    // Halving z shortens the normals to 0.5. Lighting restores their length and gives the full
    // maximum colour, while reflection uses them as they are and lands halfway between the two
    // colours.
    flattened.Scale({1, 1, 0.5f});
    mesh.SetTransform(flattened);

    mesh.EnableLighting(true);
    EXPECT_EQ(DrawnAt(8, 8), 0xFF0000U);
    mesh.EnableReflection(true);
    EXPECT_TRUE(ColorsMatch(DrawnAt(8, 8), 0x7F007F));
    mesh.SetLightDir(-kAxisZ);
    EXPECT_EQ(DrawnAt(8, 8), 0x0000FFU);
}

TEST_F(MeshTest, KeepsItsBufferWhenGivenNone) {
    mesh.SetShader(SHADER_DIFFUSE);
    mesh.SetVertexColor(0xFF00FF00);
    mesh.SetVertexBuffer(nullptr);
    EXPECT_EQ(DrawnAt(8, 8), 0x00FF00U);
}

TEST_F(MeshTest, DrawsNothingWhenTheBufferIsFull) {
    mesh.SetShader(SHADER_DIFFUSE);
    // Room is left for two vertices, fewer than the square needs, and a partial draw is not
    // acceptable either.
    canvas.Vertices()->CreateMap(canvas.Vertices()->GetCount() - 2);
    mesh.Render(canvas.GetRenderer());
    EXPECT_EQ(canvas.GetRenderer().GetPrimitiveCount(), 0);
}

}  // namespace
}  // namespace QLX
