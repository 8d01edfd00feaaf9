/*
 * Checks pixel blocks in memory, textures and cube maps made from them or from files, and captures
 * of the screen. Pixels travel the whole way round: surface or PNG to texture, through a sprite to
 * the screen, and back. The fixture keeps its files in a temporary directory, to which tests point
 * the global asset or writable directory.
 */
#include <gtest/gtest.h>

#include "framework/graphics/ScreenCapture.h"
#include "framework/graphics/Sprite.h"
#include "framework/graphics/Surface.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/TextureCube.h"
#include "platform/engine/Files.h"
#include "support/Canvas.h"
#include "support/TempDir.h"

using namespace QLX;

namespace {

TEST(Surface, BoundsAndCopiesSkipThePadding) {
    Surface surface(10, 4, kFormatARGB32);
    // Ten pixels of four bytes take 40, and the row is padded to 48. Bounds and copies must not
    // take the padding for pixels.
    EXPECT_EQ(surface.GetPitch(), 48);
    TRect<int> bounds;
    surface.CalculatePixelBounds(bounds);
    EXPECT_EQ(bounds, (TRect<int>{-1, -1, 1, 1}));

    surface.SetColor(7, 1, 0x01020304);
    surface.SetColor(2, 3, 0xff000000);
    // A pixel with zero alpha does not count, so the bounds run from x = 2 to 7 and from y = 1 to
    // 3.
    surface.SetColor(0, 0, 0x00ffffff);
    surface.CalculatePixelBounds(bounds);
    EXPECT_EQ(bounds, (TRect<int>{2, 1, 6, 3}));

    std::vector<uint32_t> packed(25, 0xdead);
    // 100 bytes hold two packed rows of 40 and half of a third, which is not written. Pixel (7, 1)
    // arrives at 10 + 7 = 17.
    surface.GetPixels(100, packed.data());
    EXPECT_EQ(packed[17], 0x01020304u);
    EXPECT_EQ(packed[20], 0xdeadu) << "only whole rows are copied";

    surface.Reformat(24);
    surface.CalculatePixelBounds(bounds);
    EXPECT_EQ(bounds, (TRect<int>{7, 1, 1, 1})) << "the block now ends after two rows";
}

class Textures : public testing::Test {
protected:
    // These directories are global, so without the reset a later test would look in this one's
    // temporary directory.
    ~Textures() override {
        engine::SetAssetsDirectory("");
        engine::SetWritableDirectory("");
    }

    void Show(Texture& texture, Vec2 repeats = {1, 1}) {
        Sprite sprite;
        sprite.SetVertexBuffer(canvas.Vertices());
        sprite.SetAnimation(AnimationData::OfWhole(&texture));
        sprite.SetShader(SHADER_TEXTURE);
        // Size and texture window grow by the same factor. The picture repeats while a texel stays
        // as large as before.
        sprite.SetScale(repeats);
        sprite.SetUVScale(repeats);
        canvas.Draw(sprite);
    }

    /// Two by two, with one red pixel at the top right.
    std::string WritePng(const char* name) const {
        engine::Image image({2, 2});
        image.At(1, 0)[0] = image.At(1, 0)[3] = 255;
        engine::SavePng(image, directory.PathOf(name));
        return directory.Read(name);
    }

    Canvas canvas{8, 8};
    TempDir directory;
};

TEST_F(Textures, ASurfaceOfAnyWidthComesBackFromTheScreenUnchanged) {
    for (const PIXELFORMAT& format : {kFormatARGB32, kFormatRGB24}) {
        Surface source(3, 2, format);
        // Adding i makes all six colours differ, so a swapped row or column shows.
        for (int i = 0; i < 6; ++i) source.SetColor(i % 3, i / 3, 0xffc08000 + i);
        Texture texture;
        ASSERT_TRUE(texture.CreateFromSurface(source));
        Show(texture);

        Surface captured;
        // Rows are counted from the bottom here: the picture fills the top two of eight, so it
        // starts at 8 - 2 = 6.
        CaptureScreen(0, 6, 3, 2, captured);
        EXPECT_EQ(captured.GetFormat(), kFormatARGB32);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(captured.GetColor(i % 3, i / 3), 0xffc08000 + i);
    }
}

TEST_F(Textures, AnImageFileRepeatsAndBadBytesLeaveItAlone) {
    const std::string png = WritePng("dot.png");
    const auto* bytes = reinterpret_cast<const unsigned char*>(png.data());
    Texture texture;
    ASSERT_TRUE(texture.CreateFromFileInMemory(bytes, static_cast<int>(png.size())));
    EXPECT_FALSE(texture.CreateFromFileInMemory(nullptr, 100));
    EXPECT_FALSE(texture.CreateFromFileInMemory(bytes, 0));
    EXPECT_FALSE(texture.CreateFromFileInMemory(bytes + 1, 20));

    // The failed loads above must have left the first image in place. Pixel (3, 2) falls on texel
    // (1, 0) of a repeat, the red one.
    Show(texture, {2, 2});
    EXPECT_EQ(canvas.Pixel(3, 2), 0xff0000u);
    EXPECT_EQ(canvas.Pixel(2, 2), 0u);
}

TEST_F(Textures, ACubeNeedsSixFaces) {
    WritePng("face.png");
    engine::SetAssetsDirectory(directory.Path());
    Array<CString<char>> files;
    // Five copies of one file, one face short. The sixth is then a missing file and at last a good
    // one, so the same cube must also recover from two failures.
    files.Push("face.png", 5);
    TextureCube cube;
    EXPECT_FALSE(cube.Create(files));
    files.Push("missing.png");
    EXPECT_FALSE(cube.Create(files));
    files.Last() = "face.png";
    EXPECT_TRUE(cube.Create(files));
    EXPECT_EQ(cube.GetWidth(), 2);
    cube.Bind(1);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(Textures, EachScreenShotGetsAFileOfItsOwn) {
    engine::SetWritableDirectory(directory.Path());
    // Both shots are requested before a single frame is drawn, so the second cannot rely on
    // finding the first one's file.
    SaveScreenShot();
    SaveScreenShot();
    canvas.GetEngine().DrawFrame();
    EXPECT_TRUE(directory.Has("screen000.png"));
    EXPECT_TRUE(directory.Has("screen001.png"));
}

}  // namespace
