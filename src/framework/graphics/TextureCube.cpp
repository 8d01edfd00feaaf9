/*
 * Decodes six image files and uploads them together as one cube map.
 */
#include "framework/graphics/TextureCube.h"

#include <array>

#include "platform/engine/Assets.h"
#include "platform/engine/Image.h"

namespace QLX {

bool TextureCube::Create(const Array<CString<char>>& files) {
    std::array<engine::Image, engine::GpuTexture::kCubeFaces> faces;
    if (files.GetCount() != std::ssize(faces)) return false;
    // A wrong file count leaves the old texture in place, but from here on a failure leaves none,
    // while m_side changes only on success.
    m_texture = {};

    for (int i = 0; i < files.GetCount(); ++i) {
        const auto bytes = engine::ReadAsset(files[i].GetString());
        auto face = bytes ? engine::DecodeImage(*bytes) : std::nullopt;
        if (!face) return false;
        faces[i] = std::move(*face);
    }
    if (!m_texture.LoadCube(faces)) return false;
    m_side = faces[0].size.width;
    return true;
}

}  // namespace QLX
