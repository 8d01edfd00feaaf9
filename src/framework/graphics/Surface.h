#pragma once

#include <cstdint>

#include "framework/core/Array.h"
#include "framework/core/Rect.h"
#include "framework/graphics/PixelFormat.h"
#include "framework/resources/IResource.h"

namespace QLX {

/// An image in memory. Its rows run from the top down and are padded to a multiple of four pixels.
class Surface : public IResource {
public:
    Surface() = default;
    Surface(int width, int height, const PIXELFORMAT& format) { Reformat(width, height, format); }
    explicit Surface(const ResourceParams& params) : IResource(params) {}

    /// The bytes stay where they are, as far as they fit; they are not rearranged.
    void Reformat(int width, int height, const PIXELFORMAT& format);
    void Reformat(const PIXELFORMAT& format) { Reformat(m_width, m_height, format); }
    void Reformat(int width, int height) { Reformat(width, height, m_format); }
    /// Resizes only the block, to that many 32-bit words.
    void Reformat(int words);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    /// The bytes from one row to the next.
    int GetPitch() const { return m_pitch; }
    const PIXELFORMAT& GetFormat() const { return m_format; }
    /// The height, unless the block was made too short for it.
    int GetStoredRows() const;

    uint8_t* GetRow(int y) { return m_pixels.GetData() + y * m_pitch; }
    const uint8_t* GetRow(int y) const { return m_pixels.GetData() + y * m_pitch; }
    /// As 0xAARRGGBB; opaque in a format without alpha.
    uint32_t GetColor(int x, int y) const;
    void SetColor(int x, int y, uint32_t color);

    /// The rectangle around the pixels that are not fully transparent, or (-1, -1, 1, 1) when
    /// there are none. A surface without pixels leaves `bounds` alone.
    void CalculatePixelBounds(TRect<int>& bounds) const;
    /// Copies as many whole rows as fit into `maxBytes`, without their padding.
    void GetPixels(int maxBytes, void* out) const;

private:
    Array<uint8_t> m_pixels;
    PIXELFORMAT m_format;
    int m_pitch = 0;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace QLX
