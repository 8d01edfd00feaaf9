#include "services/share/GifWriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>

#include "framework/graphics/Surface.h"

using namespace QLX;

namespace {

constexpr int kBytesPerPixel = 3;
constexpr int kPaletteSize = 256;
constexpr int kColorResolution = 8;
/// From one level of a channel to the next.
constexpr float kThreeBitStep = 36.42857F;
constexpr float kTwoBitStep = 85;

struct Sink {
    GifByteType* buffer;
    unsigned size;
    unsigned used = 0;
};

struct GifCleanup {
    void operator()(ColorMapObject* palette) const { GifFreeMapObject(palette); }
    /// Also writes the trailer.
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

/// giflib takes a short count for a write error.
int WriteFunc(GifFileType* gif, const GifByteType* bytes, int length) {
    Sink& sink = *static_cast<Sink*>(gif->UserData);
    const unsigned taken = std::min(static_cast<unsigned>(length), sink.size - sink.used);
    std::copy_n(bytes, taken, sink.buffer + sink.used);
    sink.used += taken;
    return static_cast<int>(taken);
}

/// The bits of an index are RRRGGGBB.
GifPixelType IndexOf(uint8_t red, uint8_t green, uint8_t blue) {
    return (red & 0xE0) | (green >> 5) << 2 | blue >> 6;
}

GifColorType ColorOf(int index) {
    return {static_cast<GifByteType>((index >> 5) * kThreeBitStep),
            static_cast<GifByteType>((index >> 2 & 7) * kThreeBitStep),
            static_cast<GifByteType>((index & 3) * kTwoBitStep)};
}

bool AddScreen(GifFileType* gif, int width, int height) {
    const std::unique_ptr<ColorMapObject, GifCleanup> palette(
        GifMakeMapObject(kPaletteSize, nullptr));
    if (!palette) return false;
    for (int i = 0; i < kPaletteSize; ++i) palette->Colors[i] = ColorOf(i);
    return EGifPutScreenDesc(gif, width, height, kColorResolution, 0, palette.get()) == GIF_OK;
}

bool AddLoop(GifFileType* gif) {
    static constexpr char kApplication[] = "NETSCAPE2.0";
    static constexpr GifByteType kLoopForever[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kApplication - 1, kApplication) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kLoopForever, kLoopForever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool AddDelay(GifFileType* gif, float seconds) {
    constexpr GifByteType kLeaveInPlace = DISPOSE_DO_NOT << 2;
    constexpr GifByteType kUnusedTransparentIndex = 0xFF;
    const auto hundredths = static_cast<int>(seconds * 100);
    const GifByteType control[] = {kLeaveInPlace, static_cast<GifByteType>(hundredths),
                                   static_cast<GifByteType>(hundredths >> 8),
                                   kUnusedTransparentIndex};
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof control, control) == GIF_OK;
}

bool AddImage(GifFileType* gif, const Surface& frame) {
    const int width = frame.GetWidth();
    if (EGifPutImageDesc(gif, 0, 0, width, frame.GetHeight(), false, nullptr) != GIF_OK) {
        return false;
    }
    Array<GifPixelType> line;
    line.Resize(width);
    for (int y = 0; y < frame.GetHeight(); ++y) {
        const uint8_t* pixel = frame.GetRow(y);
        for (GifPixelType& index : line) {
            index = IndexOf(pixel[0], pixel[1], pixel[2]);
            pixel += kBytesPerPixel;
        }
        if (EGifPutLine(gif, line.GetData(), width) != GIF_OK) return false;
    }
    return true;
}

bool AreEncodable(const Array<Surface>& frames) {
    return !frames.IsEmpty() &&
           std::all_of(frames.begin(), frames.end(), [&](const Surface& frame) {
               return frame.GetFormat().bytesPerPixel == kBytesPerPixel &&
                      frame.GetWidth() == frames[0].GetWidth() &&
                      frame.GetHeight() == frames[0].GetHeight() &&
                      frame.GetStoredRows() == frame.GetHeight();
           });
}

}  // namespace

int SaveGif(const Array<Surface>& frames, float frameDelay, float lastFrameDelay, void* buffer,
            unsigned size) {
    if (!AreEncodable(frames)) return 0;

    Sink sink{static_cast<GifByteType*>(buffer), size};
    std::unique_ptr<GifFileType, GifCleanup> gif(EGifOpen(&sink, WriteFunc, nullptr));
    if (!gif) return 0;
    EGifSetGifVersion(gif.get(), /*gif89=*/true);

    bool ok =
        AddScreen(gif.get(), frames[0].GetWidth(), frames[0].GetHeight()) && AddLoop(gif.get());
    for (const Surface& frame : frames) {
        const float delay = &frame == &frames.Last() ? lastFrameDelay : frameDelay;
        ok = ok && AddDelay(gif.get(), delay) && AddImage(gif.get(), frame);
    }

    // An unfinished file does not get the trailer, which would make it look whole.
    if (!ok) sink.size = sink.used;
    gif.reset();
    return static_cast<int>(sink.used);
}
