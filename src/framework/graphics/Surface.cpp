/*
 * Holds pixels in a layout described by channel masks and converts single pixels to and from
 * 0xAARRGGBB. Reformat fixes the size, format and pitch by which GetRow finds its bytes. The
 * overload that takes words changes the block alone, so loops over whole images stop at
 * GetStoredRows rather than at the height.
 */
#include "framework/graphics/Surface.h"

#include <algorithm>
#include <cstring>

#include "framework/core/Color.h"

namespace QLX {
namespace {

constexpr int kRowAlignment = 4;

/// Scaled to 0..255, or `absent` when the format lacks the channel.
int ReadChannel(uint32_t pixel, const PIXELFORMAT& format, PIXELFORMAT::Channel channel,
                int absent = 0) {
    // Dividing by the unshifted mask cancels the channel's position: 0x8000 under mask 0xF800
    // gives 131. The mask is 64 bits wide because a top channel times 255 overflows 32.
    const uint64_t mask = format.mask[channel];
    return mask == 0 ? absent : static_cast<int>((pixel & mask) * UINT8_MAX / mask);
}

uint32_t PlaceChannel(int value, const PIXELFORMAT& format, PIXELFORMAT::Channel channel) {
    // The final mask clears fraction bits that would spill into lower channels: 128 under 0xF800
    // gives 0x7C7C, then 0x7800. A channel with a zero mask is dropped.
    const uint64_t mask = format.mask[channel];
    return static_cast<uint32_t>(value * mask / UINT8_MAX & mask);
}

size_t BytesToCopy(const PIXELFORMAT& format) {
    return std::min<size_t>(format.bytesPerPixel, sizeof(uint32_t));
}

}  // namespace

void Surface::Reformat(int width, int height, const PIXELFORMAT& format) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_format = format;
    // Rounding is in pixels, before the bytes are counted: a width of 5 at 4 bytes each gives 8
    // pixels, a pitch of 32.
    m_pitch = (m_width + kRowAlignment - 1) / kRowAlignment * kRowAlignment * format.bytesPerPixel;
    m_pixels.EnsureCapacity(m_height * m_pitch);
    m_pixels.Resize(m_height * m_pitch);
}

void Surface::Reformat(int words) {
    m_pixels.Resize(std::max(words, 0) * static_cast<int>(sizeof(uint32_t)));
}

int Surface::GetStoredRows() const {
    // The test for a zero pitch, as on an empty surface, prevents a division by zero.
    return m_pitch == 0 ? 0 : std::min(m_height, m_pixels.GetCount() / m_pitch);
}

// The coordinates are not checked; y must lie below GetStoredRows.
uint32_t Surface::GetColor(int x, int y) const {
    uint32_t pixel = 0;
    std::memcpy(&pixel, GetRow(y) + x * m_format.bytesPerPixel, BytesToCopy(m_format));
    return PackColor(ReadChannel(pixel, m_format, PIXELFORMAT::kRed),
                     ReadChannel(pixel, m_format, PIXELFORMAT::kGreen),
                     ReadChannel(pixel, m_format, PIXELFORMAT::kBlue),
                     ReadChannel(pixel, m_format, PIXELFORMAT::kAlpha, UINT8_MAX));
}

void Surface::SetColor(int x, int y, uint32_t color) {
    const uint32_t pixel = PlaceChannel(RedOf(color), m_format, PIXELFORMAT::kRed) |
                           PlaceChannel(GreenOf(color), m_format, PIXELFORMAT::kGreen) |
                           PlaceChannel(BlueOf(color), m_format, PIXELFORMAT::kBlue) |
                           PlaceChannel(AlphaOf(color), m_format, PIXELFORMAT::kAlpha);
    std::memcpy(GetRow(y) + x * m_format.bytesPerPixel, &pixel, BytesToCopy(m_format));
}

void Surface::CalculatePixelBounds(TRect<int>& bounds) const {
    if (m_pixels.IsEmpty()) return;
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;
    const int rows = GetStoredRows();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (AlphaOf(GetColor(x, y)) == 0) continue;
            if (left < 0 || x < left) left = x;
            if (top < 0) top = y;
            right = std::max(right, x);
            bottom = y;
        }
    }
    // Visible pixels at (2, 1) and (5, 3) give {2, 1, 4, 3}. If none was found, the four -1 values
    // give the documented (-1, -1, 1, 1).
    bounds = {left, top, right - left + 1, bottom - top + 1};
}

void Surface::GetPixels(int maxBytes, void* out) const {
    const int rowSize = m_width * m_format.bytesPerPixel;
    if (!out || rowSize == 0) return;
    // With 20-byte rows, a limit of 50 copies two rows and leaves the last 10 bytes alone.
    const int rows = std::min(GetStoredRows(), maxBytes / rowSize);
    for (int y = 0; y < rows; ++y) {
        std::memcpy(static_cast<uint8_t*>(out) + y * rowSize, GetRow(y), rowSize);
    }
}

}  // namespace QLX
