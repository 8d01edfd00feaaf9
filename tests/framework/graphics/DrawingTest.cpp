/*
 * Draws real frames through the renderer and the graphics device and compares the pixels read
 * back. The fixture makes sprites that cover a black canvas; a test sets shaders, uniforms,
 * transforms or depth modes, draws one frame and looks at chosen pixels. Beyond the look of a
 * frame, the tests cover what must hold between frames: cleared depth, recovery from a lost
 * context, no use of deleted textures or buffers, and no allocation once warm. Uniforms and depth
 * modes are set on the canvas's renderer, not on the sprite.
 */
#include <gtest/gtest.h>

#include <array>

#include "framework/graphics/Sprite.h"
#include "support/AllocationCounter.h"
#include "support/Canvas.h"

using namespace QLX;

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xffffff;
constexpr uint32_t kRed = 0xff0000;
constexpr uint32_t kGreen = 0x00ff00;
constexpr uint32_t kBlue = 0x0000ff;
constexpr uint32_t kOpaque = 0xff000000;
constexpr int kSide = 128;

class Drawing : public testing::Test {
protected:
    Sprite FullScreen(ITexture* texture, Shader shader) {
        Sprite sprite;
        sprite.SetVertexBuffer(canvas.Vertices());
        // Without a texture the sprite keeps its default animation, which is enough for shaders
        // that use only the vertex colour.
        if (texture) sprite.SetAnimation(AnimationData::OfWhole(texture));
        sprite.SetSize({kSide, kSide});
        sprite.SetShader(shader);
        return sprite;
    }
    Sprite Filled(uint32_t color, float z = 0) {
        Sprite sprite = FullScreen(nullptr, SHADER_DIFFUSE);
        sprite.SetColor(color);
        sprite.SetPos({0, 0, z});
        return sprite;
    }
    Texture* Solid(uint32_t color) { return canvas.MakeTexture(1, 1, {color}); }
    // One colour for each quarter, in the order top left, top right, bottom left, bottom right.
    // Corners() reads the screen in the same order, so an upright picture gives the same list.
    Texture* Quarters() {
        return canvas.MakeTexture(
            2, 2, {kOpaque | kRed, kOpaque | kGreen, kOpaque | kBlue, kOpaque | kWhite});
    }
    std::vector<uint32_t> Corners() {
        constexpr int kLast = kSide - 1;
        return {canvas.Pixel(0, 0), canvas.Pixel(kLast, 0), canvas.Pixel(0, kLast),
                canvas.Pixel(kLast, kLast)};
    }

    Canvas canvas{kSide, kSide};
};

TEST_F(Drawing, PicturesAreUprightAndFlipWithoutTurningTheirBack) {
    Sprite sprite = FullScreen(Quarters(), SHADER_TEXTURE);
    canvas.Draw(sprite);
    EXPECT_EQ(Corners(), (std::vector{kRed, kGreen, kBlue, kWhite}));

    // A flip swaps texels and leaves the corner positions alone, so the quad still faces the
    // viewer. Compare the negative scale in the next test, which turns it round.
    sprite.SetFlipX(true);
    canvas.Draw(sprite);
    EXPECT_EQ(Corners(), (std::vector{kGreen, kRed, kWhite, kBlue}));

    sprite.SetFlipX(false);
    sprite.SetFlipY(true);
    canvas.Draw(sprite);
    EXPECT_EQ(Corners(), (std::vector{kBlue, kWhite, kRed, kGreen}));
}

TEST_F(Drawing, TheGameCameraSeesFrontFacesOnly) {
    canvas.UseGameCamera();
    Sprite sprite = FullScreen(Quarters(), SHADER_TEXTURE);
    sprite.SetSize({1024, 1024});
    sprite.SetOrigin({0.5f, 0.5f});
    canvas.Draw(sprite);
    EXPECT_EQ(Corners(), (std::vector{kRed, kGreen, kBlue, kWhite}));

    // A negative scale mirrors the corners themselves. That reverses their winding, and the quad
    // is culled as a back face.
    sprite.SetScale({-1, 1});
    canvas.Draw(sprite);
    EXPECT_EQ(Corners(), std::vector(4, kBlack));
}

TEST_F(Drawing, EveryShaderStateColoursAndBlendsAsItsNameSays) {
    // Texel and vertex are each half transparent, so together they let three quarters through.
    Sprite backdrop = Filled(0x404040);
    Sprite sprite = FullScreen(Solid(0x80c08040), SHADER_DEFAULT);
    sprite.SetTexture(1, Solid(0xff208000));
    sprite.SetColor(0x2040ff);
    sprite.SetOpacity(0.5f);

    // Worked for red: the combined alpha is 0.5 * 0.5 = 0.25, and the backdrop keeps 0x40 * 0.75 =
    // 0x30. SHADER_TEXTURE adds 0xc0 * 0.25 = 0x30 and gives 0x60; its additive form keeps the
    // whole backdrop and gives 0x70. SHADER_DIFFUSE uses the vertex alpha alone: 0x20 * 0.5 + 0x20
    // = 0x30. SHADER_DEFAULT draws nothing, so the backdrop shows.
    const std::pair<Shader, uint32_t> cases[] = {
        {SHADER_DEFAULT, 0x404040},
        {SHADER_TEXTURE, 0x605040},
        {SHADER_TEXTURE_ADDITIVE, 0x706050},
        {SHADER_TEXTURE_OPAQUE, 0xc08040},
        {SHADER_TEXTURE_ALPHA, 0x707070},
        {SHADER_TEXTURE_LIT, 0x363840},
        {SHADER_DIFFUSE_ALPHA, 0x384070},
        {SHADER_DIFFUSE_ALPHA_ADDITIVE, 0x485080},
        {SHADER_DIFFUSE, 0x3040a0},
        {SHADER_DIFFUSE_ADDITIVE, 0x5060c0},
        {SHADER_DIFFUSE_OPAQUE, 0x2040ff},
        {SHADER_TEXTURE_ADD_TEXTURE, 0x687040},
        {SHADER_TEXTURE_ADD_DIFFUSE, 0x686070},
        {SHADER_TEXTURE_MOD_TEXTURE, 0x364030},
        {SHADER_TEXTURE_MOD_DIFFUSE, 0x363840},
        {SHADER_TEXTURE_MOD_TEXTURE_ADDITIVE, 0x465040},
        {SHADER_TEXTURE_MOD_DIFFUSE_ADDITIVE, 0x464850},
    };
    for (const auto& [shader, expected] : cases) {
        sprite.SetShader(shader);
        canvas.Draw([&](Renderer& renderer) {
            // The backdrop goes first, because the blending states need something beneath them.
            backdrop.Render(renderer);
            sprite.Render(renderer);
        });
        const uint32_t seen = canvas.Pixel(9, 9);
        EXPECT_TRUE(ColorsMatch(seen, expected))
            << "shader " << static_cast<int>(shader) << " gave " << std::hex << seen;
    }
}

TEST_F(Drawing, TheTransitionWipesInFromTheDarkOfItsMask) {
    Sprite sprite = FullScreen(Solid(kOpaque | kRed), SHADER_TEXTURE_TRANSITION);
    sprite.SetTexture(1,
                      canvas.MakeTexture(2, 2, {0xff000000, 0xff555555, 0xffaaaaaa, 0xffffffff}));
    // The mask greys are 0, 1/3, 2/3 and 1. At 0.5 the two darker ones have been passed. The ends
    // are exact: at 0 even the black texel stays hidden, and at 1 even the white one shows.
    const std::pair<float, std::vector<uint32_t>> cases[] = {
        {0.0f, {kBlack, kBlack, kBlack, kBlack}},
        {0.5f, {kRed, kRed, kBlack, kBlack}},
        {1.0f, {kRed, kRed, kRed, kRed}},
    };
    for (const auto& [opacity, expected] : cases) {
        canvas.GetRenderer().SetUniform(kUniformOpacity, opacity);
        canvas.Draw(sprite);
        EXPECT_EQ(Corners(), expected) << opacity;
    }
}

TEST_F(Drawing, TheListFadesOutBeyondItsTwoLines) {
    Sprite sprite = FullScreen(Solid(kOpaque | kWhite), SHADER_TEXTURE_LIST);
    Renderer& renderer = canvas.GetRenderer();
    // Each line is a point and a direction. Pixels are sampled at their centres: row 24 lies at
    // 24.5, three above the top line, and is half faded, while row 20 is seven above and gone.
    renderer.SetUniform(kUniformListTop, Vec3{0, 27.5f, 0});
    renderer.SetUniform(kUniformListTopDirection, kAxisX);
    renderer.SetUniform(kUniformListBottom, Vec3{0, 120, 0});
    renderer.SetUniform(kUniformListBottomDirection, Vec3{0.8f, -0.6f, 0});
    canvas.Draw(sprite);

    EXPECT_EQ(canvas.Pixel(0, 20), kBlack);
    EXPECT_TRUE(ColorsMatch(canvas.Pixel(0, 24), 0x808080));
    EXPECT_EQ(canvas.Pixel(0, 28), kWhite);
    EXPECT_EQ(canvas.Pixel(0, 118), kWhite);
    // At x = 100.5 the bottom line has risen by 100.5 * 0.6 / 0.8, about 75, to y = 44.6, so row
    // 110 is far beyond it. At the left edge it is still near 120, and row 118 shows.
    EXPECT_EQ(canvas.Pixel(100, 110), kBlack) << "the bottom line rises to the right";
}

TEST_F(Drawing, ATransparentQuadMasksWhatLiesBehindItForOneFrame) {
    // At z = -5 the mask is nearer than the scene at 0. With opacity 0 it leaves no colour, only
    // depth, so where it hides the scene the black background remains.
    Sprite mask = Filled(kWhite, -5);
    mask.SetOpacity(0);
    mask.SetSize({kSide / 2, kSide});
    Sprite scene = Filled(kGreen);
    const auto draw = [&](DEPTHTEST forMask, DEPTHTEST forScene, bool clearBetween = false) {
        canvas.Draw([&](Renderer& renderer) {
            renderer.SetDepthTest(forMask);
            mask.Render(renderer);
            // Draws what is recorded so far. Without it the mask would still be waiting when the
            // depth is cleared, and would write its depth afterwards.
            renderer.Render();
            if (clearBetween) canvas.Device().ClearDepth(1);
            renderer.SetDepthTest(forScene);
            scene.Render(renderer);
        });
        return Corners();
    };
    const std::vector masked{kBlack, kGreen, kBlack, kGreen};
    const std::vector whole(4, kGreen);

    EXPECT_EQ(draw(DEPTHTEST_READWRITE, DEPTHTEST_READONLY), masked);
    // Here the mask writes no depth. The frame before did, so this also proves that a new frame
    // starts with clean depth.
    EXPECT_EQ(draw(DEPTHTEST_READONLY, DEPTHTEST_READWRITE), whole) << "depth was not cleared";
    EXPECT_EQ(draw(DEPTHTEST_NONE, DEPTHTEST_READWRITE), whole);
    EXPECT_EQ(draw(DEPTHTEST_READWRITE, DEPTHTEST_NONE), whole);
    EXPECT_EQ(draw(DEPTHTEST_READWRITE, DEPTHTEST_READWRITE, /*clearBetween=*/true), whole);
}

TEST_F(Drawing, TheWorldTransformAppliesBeforeTheView) {
    Transform world;
    world.SetTranslation({10, 0, 0});
    Transform view;
    view.Scale({4, 1, 1});
    canvas.GetRenderer().SetTransform(TRANSFORM_WORLD, world);
    canvas.GetRenderer().SetTransform(TRANSFORM_VIEW, view);
    Sprite sprite = Filled(kRed);
    canvas.Draw(sprite);
    // World first gives (0 + 10) * 4 = 40 for the left edge. In the other order the edge would be
    // at 10 and pixel 39 would be red.
    EXPECT_EQ(canvas.Pixel(39, 0), kBlack);
    EXPECT_EQ(canvas.Pixel(40, 0), kRed);
}

TEST_F(Drawing, ATextureUniformFeedsItsSampler) {
    Sprite sprite = FullScreen(Solid(kOpaque | kWhite), SHADER_TEXTURE_MOD_TEXTURE);
    // The sprite sets no second texture of its own, so the blue can only come from the uniform:
    // white times blue is blue.
    canvas.GetRenderer().SetUniform("u_texture1", Solid(kOpaque | kBlue));
    canvas.Draw(sprite);
    EXPECT_EQ(canvas.Pixel(0, 0), kBlue);
}

TEST_F(Drawing, VerticesPastSixteenBitsAreReached) {
    VertexBuffer* large = canvas.Device().CreateVertexBuffer(70000, Vertex::kTraits, USAGE_STREAM);
    // Takes the first 66000 vertices, so the sprite's own lie past 65535. An index cut to 16 bits
    // would point to 66000 - 65536 = 464, inside the filler.
    const VertexBufferMap filler = large->CreateMap(66000);
    Sprite low = Filled(kRed);
    Sprite high = Filled(kBlue);
    high.SetVertexBuffer(large);
    high.SetSize({kSide, kSide / 2});
    canvas.Draw([&](Renderer& renderer) {
        low.Render(renderer);
        high.Render(renderer);
    });
    EXPECT_EQ(Corners(), (std::vector{kBlue, kBlue, kRed, kRed}));
}

TEST_F(Drawing, TheSameFrameComesOutAfterTheContextIsLost) {
    Sprite backdrop = FullScreen(Quarters(), SHADER_TEXTURE_OPAQUE);
    Sprite overlay = FullScreen(Solid(0x80ffff00), SHADER_TEXTURE_TRANSITION);
    overlay.SetTexture(1, Quarters());
    canvas.GetRenderer().SetUniform(kUniformOpacity, 0.5f);
    canvas.GetRenderer().SetDepthTest(DEPTHTEST_READWRITE);
    const auto scene = [&](Renderer& renderer) {
        backdrop.Render(renderer);
        overlay.Render(renderer);
    };
    canvas.Draw(scene);
    const engine::Image before = canvas.Frame();
    // Makes sure that the picture to compare is not blank, since two empty frames would be equal
    // too.
    ASSERT_EQ(canvas.Pixel(0, 0), kRed);

    canvas.LoseContext();
    canvas.Draw(scene);
    EXPECT_EQ(canvas.Frame(), before);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(Drawing, NothingBindsADeletedTexture) {
    auto texture = std::make_unique<Texture>();
    ASSERT_TRUE(texture->CreateFromImage(engine::Image({2, 2})));
    Sprite textured = FullScreen(texture.get(), SHADER_TEXTURE);
    canvas.GetRenderer().SetUniform("u_texture1", texture.get());
    canvas.Draw(textured);
    // From here on the sprite still points to the deleted texture and must not be drawn again. The
    // device and the renderer have to forget it by themselves.
    texture.reset();

    const int64_t bytesBound = g_TextureThroughput;
    Sprite plain = Filled(kGreen);
    canvas.Draw([&](Renderer& renderer) {
        canvas.Device().Begin();
        // Drawn before the renderer sets any state, so it runs on whatever the last frame left
        // bound. The counter below must not move, which shows that no texture is bound after the
        // deletion.
        canvas.Device().DrawPrimitive(PT_TRIANGLELIST, 2, 0, 6);
        plain.Render(renderer);
        EXPECT_EQ(renderer.GetRecords()[0].material.textures[0], nullptr);
        EXPECT_EQ(*renderer.GetUniforms().GetUniform<ITexture*>("u_texture1"), nullptr);
    });
    EXPECT_EQ(g_TextureThroughput, bytesBound);
    EXPECT_EQ(canvas.Pixel(0, 0), kGreen);
}

TEST_F(Drawing, TheDeviceDrawsFromNoDeletedBufferAndReadsNoNegativeRectangle) {
    Graphics& device = canvas.Device();
    VertexBuffer* vertices = device.CreateVertexBuffer(8, Vertex::kTraits, USAGE_STREAM);
    Sprite sprite = Filled(kGreen);
    sprite.SetVertexBuffer(vertices);
    canvas.Draw(sprite);
    ASSERT_EQ(canvas.Pixel(0, 0), kGreen);

    device.DeleteVertexBuffer(vertices);
    canvas.Draw([&](Renderer&) {
        device.Begin();
        // Asks for the same six indices while the buffer they belonged to is gone. Nothing may
        // appear, so the canvas stays black.
        device.DrawPrimitive(PT_TRIANGLELIST, 2, 0, 6);
    });
    EXPECT_EQ(canvas.Pixel(0, 0), kBlack);

    std::array<uint8_t, Graphics::kScreenPixelSize> untouched{1, 2, 3};
    // A width of -1 must leave the bytes as they are.
    device.GetScreenPixels(0, 0, -1, 1, untouched.data());
    EXPECT_EQ(untouched, (std::array<uint8_t, Graphics::kScreenPixelSize>{1, 2, 3}));
}

TEST_F(Drawing, AWarmFrameAllocatesNothing) {
    constexpr int kSprites = 100;
    std::vector sprites(kSprites, FullScreen(Quarters(), SHADER_TEXTURE_TRANSITION));
    // Built once, outside both counts. Passing the lambda directly would convert it at each call,
    // and that conversion may allocate and be counted.
    const std::function<void(Renderer&)> scene = [&](Renderer& renderer) {
        renderer.SetUniform(kUniformListTop, Vec3{1, 2, 3});
        for (int i = 0; i < kSprites; ++i) {
            renderer.SetUniform(kUniformOpacity, static_cast<float>(i) / kSprites);
            sprites[i].Render(renderer);
        }
    };
    const AllocationCounter cold;
    canvas.Draw(scene);
    ASSERT_GT(cold.Count(), 0) << "the counter counts nothing";

    const AllocationCounter warm;
    canvas.Draw(scene);
    EXPECT_EQ(warm.Count(), 0);
    // The opacity differs from sprite to sprite, so no two can share a draw. The frame is thus a
    // hard case, with a hundred records and sets of uniforms.
    EXPECT_EQ(canvas.Draws(), kSprites);
}

}  // namespace
