/*
 * Grabs a centred square of the screen, shrinks it to a GIF frame and encodes frame after frame
 * into a buffer of fixed size. The frame count given to the constructor has to match the calls of
 * `Add`, as it sizes the buffer and picks out the last frame.
 */
#include "game/round/ShareGif.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "framework/graphics/Display.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/FileStream.h"
#include "game/data/WritablePath.h"
#include "platform/engine/Log.h"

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

}  // namespace

int GetGrabSide() {
    // A display of 1080 by 1920 gives 1080, its full width; one of 1536 by 2048 gives 1152, so its
    // sides are cut off.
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

    // Takes the nearest pixel without blending. With a side of 1080, column 255 reads pixel 1075,
    // so the index stays below `side`.
    const auto nearest = [side](int index) { return index * side / kGifSide; };
    for (int row = 0; row < kGifSide; ++row) {
        uint8_t* out = frame.GetRow(row);
        for (int column = 0; column < kGifSide; ++column) {
            const int source = (nearest(row) * side + nearest(column)) * kPixelSize;
            std::memcpy(out + column * kPixelSize, &pixels[source], kPixelSize);
        }
    }
    return frame;
}

// Size, buffer and writer are each built from the one before, so their order in the class matters.
// 60 frames ask for 7,864,320 bytes.
ShareGif::ShareGif(int frameCount)
    : m_framesLeft(frameCount),
      m_size(frameCount * kMostBytesPerFrame),
      m_buffer(new (std::nothrow) unsigned char[m_size]),
      m_writer(m_buffer.get(), m_buffer ? m_size : 0) {}

void ShareGif::Add(const Surface& frame) {
    // The count is lowered first, so the last of the announced frames brings it to 0 and gets the
    // longer delay.
    m_writer.Add(frame, --m_framesLeft > 0 ? kFrameDelay : kLastFrameDelay);
}

CString<char> ShareGif::Write() {
    const FileName path = WritablePath("share.gif");
    const unsigned length = m_writer.Finish();
    // A length of 0 must be ruled out before `length - 1` is used as an index. A completely filled
    // buffer counts as cut short.
    const bool whole = length > 0 && length < m_size && m_buffer[length - 1] == kGifTrailer;
    if (whole && ReplaceFile(path, {m_buffer.get(), length})) return path.GetFullPath();
    engine::Log(engine::LogLevel::Error, "share", "could not write %s",
                path.GetFullPath().GetString());
    return {};
}
