#pragma once

#include "framework/graphics/ITexture.h"
#include "framework/graphics/PixelFormat.h"
#include "platform/engine/GpuTexture.h"

namespace QLX {

class Surface;

/// A 2-D texture. After a lost context it keeps only its size, until it is given an image again.
class Texture : public ITexture {
public:
    Texture() = default;
    explicit Texture(const ResourceParams& params) : ITexture(params) {}

    /// A texture cannot be made without an image: always false.
    bool Create(int /*width*/, int /*height*/) { return false; }
    bool CreateFromImage(const engine::Image& image);
    bool CreateFromSurface(const Surface& surface);
    /// Decodes an image file. The texture repeats, so its sides should be powers of two.
    bool CreateFromFileInMemory(const unsigned char* data, int size);

    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    uint32_t GetId() const override { return m_texture.Name(); }
    void Bind(int unit) override { m_texture.Bind(unit); }

    const PIXELFORMAT& GetFormat() const { return kFormatARGB32; }

private:
    engine::GpuTexture m_texture;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace QLX
