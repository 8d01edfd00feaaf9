/*
 * Encodes RGB frames into a caller's buffer through giflib. The first Add opens the encoder and
 * writes the screen, palette and loop block; every accepted frame then adds a delay block and an
 * image. giflib hands its output to WriteFunc, which fills the buffer and counts the bytes. Two
 * flags latch failure: one for frames that do not fit the format, one for a file that is no longer
 * whole. Finish closes the file and turns that state into a byte count.
 */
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

/// The bits of an index are RRRGGGBB.
GifPixelType IndexOf(uint8_t red, uint8_t green, uint8_t blue) {
    // Red keeps its top three bits in place, green's top three move to bits 2 to 4, and blue's top
    // two end at bits 0 and 1. For 255, 128, 64 that is 224 | 16 | 1 = 241.
    return (red & 0xE0) | (green >> 5) << 2 | blue >> 6;
}

// The inverse of IndexOf, up to the bits it dropped. The casts truncate: index 241 has levels 7, 4
// and 1 and gives 254, 145 and 85.
GifColorType ColorOf(int index) {
    return {static_cast<GifByteType>((index >> 5) * kThreeBitStep),
            static_cast<GifByteType>((index >> 2 & 7) * kThreeBitStep),
            static_cast<GifByteType>((index & 3) * kTwoBitStep)};
}

bool AddScreen(GifFileType* gif, int width, int height) {
    // giflib copies the map into the file, so this one can be freed on return, whatever the
    // outcome.
    const std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> palette(
        GifMakeMapObject(kPaletteSize, nullptr), GifFreeMapObject);
    if (!palette) return false;
    for (int i = 0; i < kPaletteSize; ++i) palette->Colors[i] = ColorOf(i);
    return EGifPutScreenDesc(gif, width, height, kColorResolution, 0, palette.get()) == GIF_OK;
}

bool AddLoop(GifFileType* gif) {
    static constexpr char kApplication[] = "NETSCAPE2.0";
    // The block's id, then a 16-bit repeat count, low byte first, in which 0 means without end.
    static constexpr GifByteType kLoopForever[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kApplication - 1, kApplication) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kLoopForever, kLoopForever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

// The control block applies to the image that follows it, so this has to run before AddImage. The
// delay is stored in 16 bits, low byte first: 3 seconds are 300 hundredths, the bytes 44 and 1.
// That limits a delay to 655.35 seconds.
bool AddDelay(GifFileType* gif, float seconds) {
    constexpr GifByteType kLeaveInPlace = DISPOSE_DO_NOT << 2;
    // The transparency bit of the first byte is clear, so decoders ignore this index.
    constexpr GifByteType kUnusedTransparentIndex = 0xFF;
    const auto hundredths = static_cast<int>(seconds * 100);
    const GifByteType control[] = {kLeaveInPlace, static_cast<GifByteType>(hundredths),
                                   static_cast<GifByteType>(hundredths >> 8),
                                   kUnusedTransparentIndex};
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof control, control) == GIF_OK;
}

bool AddImage(GifFileType* gif, const Surface& frame) {
    const int width = frame.GetWidth();
    // Without a palette of its own, the image uses the one from AddScreen.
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

// AddImage steps three bytes a pixel and reads every row up to the height, so both must hold
// before it runs. The order of the channels is not checked and is up to the caller.
bool IsEncodable(const Surface& frame) {
    return frame.GetFormat().bytesPerPixel == kBytesPerPixel &&
           frame.GetStoredRows() == frame.GetHeight();
}

}  // namespace

GifWriter::GifWriter(void* buffer, unsigned size)
    : m_buffer(static_cast<unsigned char*>(buffer)), m_size(size) {}

void GifWriter::Add(const Surface& frame, float delay) {
    // Until the encoder is open there is no size to compare with; the first frame sets it.
    const bool keepsSize = !m_gif || (frame.GetWidth() == m_width && frame.GetHeight() == m_height);
    m_framesFit = m_framesFit && keepsSize && IsEncodable(frame);
    // The chain stops at the first failure, and m_whole then stays false, so later calls write
    // nothing.
    m_whole = m_whole && m_framesFit && (m_gif || Begin(frame)) && AddDelay(m_gif.get(), delay) &&
              AddImage(m_gif.get(), frame);
}

int GifWriter::Finish() {
    // An unfinished file does not get the trailer, which would make it look whole.
    if (!m_whole) m_size = m_used;
    // Closing writes the trailer through WriteFunc and so can still raise m_used, which is why the
    // count is read afterwards.
    m_gif.reset();
    return m_framesFit ? static_cast<int>(m_used) : 0;
}

bool GifWriter::Begin(const Surface& first) {
    m_width = first.GetWidth();
    m_height = first.GetHeight();
    m_gif.reset(EGifOpen(this, WriteFunc, nullptr));
    if (!m_gif) return false;
    // The extensions for delay and loop need version 89a, and the version goes out with the screen
    // descriptor, so it is set first.
    EGifSetGifVersion(m_gif.get(), /*gif89=*/true);
    return AddScreen(m_gif.get(), m_width, m_height) && AddLoop(m_gif.get());
}

/// giflib takes a short count for a write error.
int GifWriter::WriteFunc(GifFileType* gif, const GifByteType* bytes, int length) {
    GifWriter& writer = *static_cast<GifWriter*>(gif->UserData);
    // m_used never passes m_size, so the subtraction cannot wrap. With 10 bytes left and 13
    // offered, 10 are taken and giflib sees the failure.
    const unsigned taken = std::min(static_cast<unsigned>(length), writer.m_size - writer.m_used);
    std::copy_n(bytes, taken, writer.m_buffer + writer.m_used);
    writer.m_used += taken;
    return static_cast<int>(taken);
}

void GifWriter::Closer::operator()(GifFileType* gif) const {
    EGifCloseFile(gif, nullptr);
}

int SaveGif(const Array<Surface>& frames, float frameDelay, float lastFrameDelay, void* buffer,
            unsigned size) {
    GifWriter writer(buffer, size);
    for (const Surface& frame : frames) {
        // Comparing addresses finds the last frame even if others look the same. A single frame
        // gets the last delay.
        writer.Add(frame, &frame == &frames.Last() ? lastFrameDelay : frameDelay);
    }
    return writer.Finish();
}
