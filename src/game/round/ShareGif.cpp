#include "game/round/ShareGif.h"

#include <algorithm>
#include <memory>
#include <new>

#include "framework/graphics/Display.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/FileStream.h"
#include "game/data/WritablePath.h"
#include "platform/engine/Log.h"
#include "services/share/GifWriter.h"

using namespace QLX;

namespace {

constexpr int kPixelSize = Graphics::kScreenPixelSize;
/// The square is as wide as a display of this shape.
constexpr int kShapeWidth = 540;
constexpr int kShapeHeight = 960;

constexpr float kFrameDelay = 0.04f;
constexpr float kLastFrameDelay = 0.5f;

/// At worst every pixel takes a code of 12 bits; the rest of the two bytes covers the block heads.
constexpr unsigned kMostBytesPerFrame = 2 * kGifSide * kGifSide;
constexpr unsigned char kGifTrailer = ';';

bool EncodeTo(const FileName& path, const Array<Surface>& frames) {
    const unsigned size = frames.GetCount() * kMostBytesPerFrame;
    const std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[size]);
    if (!buffer) return false;

    const unsigned length = SaveGif(frames, kFrameDelay, kLastFrameDelay, buffer.get(), size);
    const bool whole = length > 0 && length < size && buffer[length - 1] == kGifTrailer;
    return whole && ReplaceFile(path, {buffer.get(), length});
}

}  // namespace

int GetGrabSide() {
    return std::min(GetDisplayHeight() * kShapeWidth / kShapeHeight, GetDisplayWidth());
}

Surface GrabGifFrame() {
    Surface frame(kGifSide, kGifSide, kFormatRGB24);
    const int side = GetGrabSide();
    if (side <= 0) return frame;

    Array<uint8_t> pixels;
    pixels.Resize(side * side * kPixelSize);
    Graphics::Ref().GetScreenPixels((GetDisplayWidth() - side) / 2, (GetDisplayHeight() - side) / 2,
                                    side, side, pixels.GetData());

    const auto nearest = [side](int index) { return index * side / kGifSide; };
    for (int row = 0; row < kGifSide; ++row) {
        uint8_t* out = frame.GetRow(row);
        for (int column = 0; column < kGifSide; ++column) {
            const int source = (nearest(row) * side + nearest(column)) * kPixelSize;
            out = std::copy_n(&pixels[source], kPixelSize, out);
        }
    }
    return frame;
}

CString<char> WriteShareGif(const Array<Surface>& frames) {
    const FileName path = WritablePath("share.gif");
    if (EncodeTo(path, frames)) return path.GetFullPath();
    engine::Log(engine::LogLevel::Error, "share", "could not write %s",
                path.GetFullPath().GetString());
    return {};
}
