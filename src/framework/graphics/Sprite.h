#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "framework/graphics/PictureNode.h"

namespace QLX {

/// A textured quad. It owns four vertices a frame: changed and drawn again in the same frame, it
/// shows its last state both times.
class Sprite : public PictureNode {
public:
    static constexpr int kTextureSlots = 4;

    void SetVertexBuffer(VertexBuffer* buffer) { m_range.SetBuffer(buffer); }
    /// Also sets texture slot 0, and the size to that of a frame.
    void SetAnimation(const AnimationData& animation);
    /// A null slot leaves the renderer's unit as it is.
    void SetTexture(int slot, ITexture* texture) { m_textures[slot] = texture; }

    /// 0xRRGGBB, black at first. Corners are numbered as `kQuadCorners` tells.
    void SetColor(uint32_t rgb) { Set(m_colors, {rgb, rgb, rgb, rgb}); }
    void SetColor(int corner, uint32_t rgb) { Set(m_colors[corner], rgb); }
    void SetOpacity(float opacity) { Set(m_opacities, {opacity, opacity, opacity, opacity}); }
    void SetOpacity(int corner, float opacity) { Set(m_opacities[corner], opacity); }

    void SetFlipX(bool flip) { Set(m_flip.x, flip ? 1.0f : 0.0f); }
    void SetFlipY(bool flip) { Set(m_flip.y, flip ? 1.0f : 0.0f); }
    /// In texture coordinates.
    void SetUVOffset(const Vec2& offset) { Set(m_uvOffset, offset); }
    /// The share of the frame that is shown.
    void SetUVScale(const Vec2& scale) { Set(m_uvScale, scale); }

    /// The pivot, as a fraction of the size.
    void SetOrigin(const Vec2& origin) { Set(m_origin, origin); }
    void SetScale(const Vec2& scale) { Set(m_scale, scale); }
    void SetSize(const Vec2& size) { Set(m_size, size); }

    uint32_t GetColor(int corner = 0) const { return m_colors[corner]; }
    float GetOpacity(int corner = 0) const { return m_opacities[corner]; }
    const Vec2& GetOrigin() const { return m_origin; }
    const Vec2& GetScale() const { return m_scale; }
    const Vec2& GetSize() const { return m_size; }

    void Render(Renderer& renderer) override;

private:
    void WriteCorners(std::span<Vertex> corners) const;

    std::array<ITexture*, kTextureSlots> m_textures{};
    std::array<uint32_t, kQuadCorners> m_colors{};
    std::array<float, kQuadCorners> m_opacities{1, 1, 1, 1};
    Vec2 m_origin;
    Vec2 m_scale{1, 1};
    Vec2 m_size{1024, 1024};
    /// 1 along an axis that is flipped, else 0.
    Vec2 m_flip;
    Vec2 m_uvOffset;
    Vec2 m_uvScale{1, 1};
};

}  // namespace QLX
