/*
 * Uploads an image, a surface or an encoded file to the GPU texture and records its size. The size
 * is taken before the upload, so it does not show that the upload succeeded.
 */
#include "framework/graphics/Texture.h"

#include <cstring>

#include "framework/graphics/Surface.h"
#include "framework/graphics/Vertex.h"
#include "platform/engine/Image.h"

namespace QLX {

bool Texture::CreateFromImage(const engine::Image& image) {
    m_width = image.size.width;
    m_height = image.size.height;
    return m_texture.Load(image);
}

bool Texture::CreateFromSurface(const Surface& surface) {
    engine::Image image({surface.GetWidth(), surface.GetHeight()});
    // Going by stored rows keeps GetColor inside a block shorter than the height.
    const int rows = surface.GetStoredRows();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < surface.GetWidth(); ++x) {
            const VertexColor rgba = MapRGB(surface.GetColor(x, y));
            std::memcpy(image.At(x, y), &rgba, sizeof rgba);
        }
    }
    return CreateFromImage(image);
}

bool Texture::CreateFromFileInMemory(const unsigned char* data, int size) {
    // A negative size must be stopped here, as the cast to size_t below would make it huge.
    if (!data || size < 1) return false;
    bool loaded = false;
    const auto load = [&](engine::Size imageSize, std::span<const uint8_t> pixels) {
        m_width = imageSize.width;
        m_height = imageSize.height;
        loaded = m_texture.Load(imageSize, pixels);
    };
    // Decoding and uploading can fail separately; the callback reports the upload through
    // `loaded`.
    if (!engine::DecodePixels({data, static_cast<size_t>(size)}, load) || !loaded) return false;
    m_texture.SetSampling(GL_LINEAR, GL_REPEAT);
    return true;
}

}  // namespace QLX
