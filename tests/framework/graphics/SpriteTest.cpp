/*
 * Checks the four vertices that a sprite writes and when it draws at all. Most tests set up the
 * fixture's sprite, draw it and read position, texel and colour from the vertex buffer; the rest
 * count the triangles or records that reach the renderer. Corners 0 and 3 are opposite each other.
 */
#include <gtest/gtest.h>

#include "framework/graphics/Sprite.h"
#include "support/Canvas.h"

using namespace QLX;

namespace {

class Sprites : public testing::Test {
protected:
    Sprites() {
        sprite.SetVertexBuffer(canvas.Vertices());
        sprite.SetShader(SHADER_TEXTURE);
    }

    const Vertex* DrawnCorners() {
        canvas.Draw(sprite);
        // Points at the start of the buffer itself, not at a copy, so it fits only while this
        // sprite's vertices come first there.
        return reinterpret_cast<const Vertex*>(canvas.Vertices()->Peek());
    }

    Canvas canvas{8, 8};
    Sprite sprite;
};

TEST_F(Sprites, CornersLieAroundTheOriginAndFollowTheTransform) {
    sprite.SetSize({50, 50});
    sprite.SetScale({2, 1});
    sprite.SetOrigin({0.5f, 0.2f});
    Transform quarterTurn;
    quarterTurn.SetRow(0, {0, 1, 0});
    quarterTurn.SetRow(1, {-1, 0, 0});
    sprite.SetTransform(quarterTurn);
    sprite.SetPos({100, 200, 7});

    const Vertex* corners = DrawnCorners();
    // Scaled, the sprite is 100 by 50, and its origin puts corner 0 at (-50, -10). The quarter
    // turn makes that (10, -50), and the position is added last: (110, 150).
    EXPECT_EQ(corners[0].position, (Vec3{110, 150, 7}));
    EXPECT_EQ(corners[1].position, (Vec3{110, 250, 7}));
    EXPECT_EQ(corners[2].position, (Vec3{60, 150, 7}));
    EXPECT_EQ(corners[3].position, (Vec3{60, 250, 7}));
}

TEST_F(Sprites, TheFrameFlipAndWindowChooseTheTexels) {
    sprite.SetAnimation({.du = 0.25f, .dv = 0.5f, .framesX = 4, .framesY = 2});
    // Frame 5 in rows of four is column 1, row 1, which starts at (0.25, 0.5).
    sprite.SetFrame(5);
    EXPECT_EQ(DrawnCorners()[0].uv, (Vec2{0.25f, 0.5f}));
    EXPECT_EQ(DrawnCorners()[3].uv, (Vec2{0.5f, 1}));

    // Frame 9 of eight wraps to frame 1, at column 1 of the top row. The flip exchanges 0.25 and
    // 0.5. The window moves v to 0.125 and halves its height of 0.5, so it ends at 0.375.
    sprite.SetFrame(9);
    sprite.SetFlipX(true);
    sprite.SetUVOffset({0, 0.125f});
    sprite.SetUVScale({1, 0.5f});
    EXPECT_EQ(DrawnCorners()[0].uv, (Vec2{0.5f, 0.125f}));
    EXPECT_EQ(DrawnCorners()[3].uv, (Vec2{0.25f, 0.375f}));
}

TEST_F(Sprites, EachCornerHasItsColourAndOpacity) {
    // The top byte of a colour is ignored: opacity is set apart from it and stays full at corner
    // 0.
    sprite.SetColor(0x11ff0000);
    sprite.SetColor(1, 0x010203);
    sprite.SetOpacity(1, 0.5f);
    sprite.SetOpacity(2, 1.01f);
    sprite.SetOpacity(3, -0.01f);

    const Vertex* corners = DrawnCorners();
    EXPECT_EQ(corners[0].color, (VertexColor{255, 0, 0, 255}));
    // 0.5 * 255 is 127.5 and is cut, not rounded. Values outside 0 to 1 are clamped.
    EXPECT_EQ(corners[1].color, (VertexColor{1, 2, 3, 127}));
    EXPECT_EQ(corners[2].color.a, 255);
    EXPECT_EQ(corners[3].color.a, 0);
}

TEST_F(Sprites, WithoutRoomForItsVerticesASpriteDrawsNothing) {
    // The first sprite takes four of the six vertices. The second finds two left and must add no
    // triangles.
    sprite.SetVertexBuffer(canvas.Device().CreateVertexBuffer(6, Vertex::kTraits, USAGE_STREAM));
    Sprite second = sprite;
    Renderer& renderer = canvas.GetRenderer();
    sprite.Render(renderer);
    second.Render(renderer);
    EXPECT_EQ(renderer.GetPrimitiveCount(), 2);
    sprite.Render(renderer);
    EXPECT_EQ(renderer.GetPrimitiveCount(), 4) << "drawn again, it reuses its range";
}

TEST_F(Sprites, ABufferOfAnotherLayoutIsRefused) {
    sprite.SetVertexBuffer(canvas.Device().CreateVertexBuffer(
        64, VertexTraitBuilder<VT_XYZ, VT_UV, VT_COLOR_U32>::GetTraits(), USAGE_STREAM));
    sprite.Render(canvas.GetRenderer());
    // The sprite keeps the buffer it had and goes on drawing from it.
    EXPECT_EQ(canvas.GetRenderer().GetRecords()[0].material.vertexBuffer, canvas.Vertices());
}

TEST_F(Sprites, RenderAndRenderPassStandInForEachOther) {
    struct ThreePasses : RenderNode {
        std::vector<int> passes;
        // Returns true at pass 2 to say that it is finished. Render() must ask for passes from 0
        // upwards and stop there.
        bool RenderPass(int pass, Renderer&) override { return passes.emplace_back(pass) == 2; }
    } node;
    node.Render(canvas.GetRenderer());
    EXPECT_EQ(node.passes, (std::vector{0, 1, 2}));

    EXPECT_TRUE(sprite.RenderPass(0, canvas.GetRenderer()));
    EXPECT_TRUE(sprite.RenderPass(1, canvas.GetRenderer()));
    // Two triangles are one sprite, so the two passes together draw it once.
    EXPECT_EQ(canvas.GetRenderer().GetPrimitiveCount(), 2);
}

}  // namespace
