#pragma once

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/graphics/ITexture.h"
#include "platform/engine/GpuTexture.h"

namespace QLX {

class TextureCube : public ITexture {
public:
    /// `files` are six square images in the assets: the faces +x, -x, +y, -y, +z and -z.
    bool Create(const Array<CString<char>>& files);

    int GetWidth() const override { return m_side; }
    int GetHeight() const override { return m_side; }
    uint32_t GetId() const override { return m_texture.Name(); }
    void Bind(int unit) override { m_texture.Bind(unit); }

private:
    engine::GpuTexture m_texture;
    int m_side = 0;
};

}  // namespace QLX
