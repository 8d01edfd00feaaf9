/*
 * Encodes small frames with SaveGif and reads the result back with giflib. The frames carry one
 * coloured dot each, in a place that tells frame, row and column apart. The other tests look at
 * the raw bytes: a short buffer must hold the start of the full file, and unusable frames must
 * give no bytes.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "framework/graphics/Surface.h"
#include "services/share/GifWriter.h"
#include "support/TempDir.h"

using namespace QLX;

namespace {

using Rgb = std::array<uint8_t, 3>;

/// Not a multiple of four, so that the rows are padded.
constexpr int kWidth = 5;
constexpr int kHeight = 3;

/// Frame `i` is black but for the pixel (i + 2, i).
Array<Surface> MakeFrames(std::initializer_list<Rgb> dots) {
    // Takes at most three dots: a fourth would fall outside the 5 by 3 frame.
    Array<Surface> frames;
    for (const Rgb& dot : dots) {
        const int i = frames.GetCount();
        Surface& frame = frames.Push(Surface(kWidth, kHeight, kFormatRGB24));
        // Clears the padding as well, since the pitch is wider than the 15 bytes of a row.
        std::fill_n(frame.GetRow(0), kHeight * frame.GetPitch(), 0);
        std::copy(dot.begin(), dot.end(), frame.GetRow(i) + (i + 2) * dot.size());
    }
    return frames;
}

std::string Encode(const Array<Surface>& frames, unsigned room = 4096) {
    std::string bytes(room, '\0');
    bytes.resize(SaveGif(frames, 0.04F, 3.5F, bytes.data(), room));
    return bytes;
}

std::string TextOf(const ExtensionBlock& block) {
    return {reinterpret_cast<const char*>(block.Bytes), static_cast<size_t>(block.ByteCount)};
}

TEST(GifWriter, DecodesToTheSameFramesDelaysAndLoop) {
    const std::string bytes = Encode(MakeFrames({{255, 255, 255}, {200, 100, 50}, {0, 32, 64}}));
    EXPECT_TRUE(bytes.starts_with("GIF89a"));

    const TempDir dir;
    const std::shared_ptr<GifFileType> gif(
        DGifOpenFileName(dir.Write("a.gif", bytes).c_str(), nullptr),
        [](GifFileType* file) { DGifCloseFile(file, nullptr); });
    ASSERT_TRUE(gif);
    ASSERT_EQ(DGifSlurp(gif.get()), GIF_OK);
    ASSERT_EQ(gif->ImageCount, 3);
    ASSERT_EQ(std::pair(gif->SWidth, gif->SHeight), std::pair(kWidth, kHeight));
    EXPECT_EQ(TextOf(gif->SavedImages[0].ExtensionBlocks[0]), "NETSCAPE2.0");
    // Block 1 with a loop count of 0 repeats forever. The length is given because the text
    // contains zeros.
    EXPECT_EQ(TextOf(gif->SavedImages[0].ExtensionBlocks[1]), std::string("\1\0\0", 3));

    // Colours come back on a coarser scale, 8 levels of red and green and 4 of blue: 200 / 32
    // gives level 6, read as 218, and 50 / 64 gives level 0.
    const Rgb dots[] = {{254, 254, 255}, {218, 109, 0}, {0, 36, 85}};
    // In hundredths of a second: 0.04 s is 4, and the 3.5 s hold on the last frame is 350.
    const int delays[] = {4, 4, 350};
    for (int i = 0; i < gif->ImageCount; ++i) {
        GraphicsControlBlock control;
        ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), i, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, delays[i]);
        EXPECT_EQ(control.TransparentColor, NO_TRANSPARENT_COLOR);
        // Pixels count row by row: the dot of frame 1 is at 5 + 1 + 2 = 8, column 3 of row 1.
        for (int at = 0; at < kWidth * kHeight; ++at) {
            const GifColorType color = gif->SColorMap->Colors[gif->SavedImages[i].RasterBits[at]];
            EXPECT_EQ((Rgb{color.Red, color.Green, color.Blue}),
                      at == i * kWidth + i + 2 ? dots[i] : Rgb{});
        }
    }
}

TEST(GifWriter, FillsABufferThatIsTooSmallWithTheStartOfTheFile) {
    const Array<Surface> frames = MakeFrames({{1, 2, 3}, {200, 100, 50}});
    const std::string whole = Encode(frames);
    // Runs from no room at all up to an exact fit.
    for (unsigned room = 0; room <= whole.size(); ++room) {
        ASSERT_EQ(Encode(frames, room), whole.substr(0, room));
    }
}

TEST(GifWriter, WritesNothingWithoutFramesOfOneSize) {
    EXPECT_EQ(Encode({}), "");
    Array<Surface> frames = MakeFrames({{1, 2, 3}, {4, 5, 6}});
    frames.Last().Reformat(1, 1);
    EXPECT_EQ(Encode(frames), "");
}

}  // namespace
