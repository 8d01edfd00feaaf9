#pragma once

#include <span>

#include "platform/engine/Geometry.h"
#include "platform/engine/GlState.h"

namespace engine {

struct Image;

/// A 2-D texture or a cube map of 32-bit RGBA pixels, filtered linearly and clamped at first.
class GpuTexture {
public:
    static constexpr int kBitsPerPixel = 32;
    static constexpr size_t kCubeFaces = 6;

    /// The image's top row lies at v = 0. An image without pixels leaves the contents undefined.
    /// False, with the texture unchanged, when GL cannot hold that size.
    bool Load(const Image& image);
    bool Load(Size size, std::span<const uint8_t> pixels);
    /// Six squares of one size, in the order +x, -x, +y, -y, +z, -z.
    bool LoadCube(std::span<const Image, kCubeFaces> faces);
    void SetSampling(GLenum filter, GLenum wrap);

    /// 0 without an image.
    GLuint Name() const { return m_object.Name(); }
    /// Does nothing without an image.
    void Bind(int unit) const;

private:
    bool Create(GLenum target, Size size);

    gl::Object m_object;
    GLenum m_target = GL_TEXTURE_2D;
};

}  // namespace engine
