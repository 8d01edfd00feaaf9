/*
 * Turns a sprite's animation frame, flip, pivot, scale and transform into the four vertices of a
 * quad and queues it with the renderer. Render passes WriteCorners to m_range as a callback, and
 * draws nothing when Update returns false.
 */
#include "framework/graphics/Sprite.h"

#include "framework/graphics/Renderer.h"

namespace QLX {

// This replaces an earlier SetTexture on slot 0 and an earlier SetSize, so a caller that wants
// other values must set them afterwards.
void Sprite::SetAnimation(const AnimationData& animation) {
    m_animation = animation;
    m_textures[0] = animation.texture;
    SetSize(animation.GetSize());
}

void Sprite::Render(Renderer& renderer) {
    const auto write = [this](std::span<Vertex> corners) { WriteCorners(corners); };
    if (!m_range.Update(kQuadCorners, write)) return;

    for (int slot = 0; slot < kTextureSlots; ++slot) {
        if (m_textures[slot]) renderer.SetTexture(slot, m_textures[slot]);
    }
    renderer.SetVertexBuffer(m_range.GetBuffer());
    renderer.SetShader(m_shader);
    renderer.AddQuads(m_range.GetFirst(), 1);
}

void Sprite::WriteCorners(std::span<Vertex> corners) const {
    // A flip starts at the frame's far edge and walks back. With a frame from 0.5 and a du of
    // 0.25, a flipped u starts at 0.75 and its step is -0.25, so the right corners get 0.5.
    const float u = m_animation.GetU(m_frame) + m_animation.du * m_flip.x + m_uvOffset.x;
    const float v = m_animation.GetV(m_frame) + m_animation.dv * m_flip.y + m_uvOffset.y;
    const float du = m_animation.du * (1 - 2 * m_flip.x) * m_uvScale.x;
    const float dv = m_animation.dv * (1 - 2 * m_flip.y) * m_uvScale.y;

    const float width = m_scale.x * m_size.x;
    const float height = m_scale.y * m_size.y;
    // Offsets are measured from the pivot: a width of 100 with an origin of 0.25 reaches from -25
    // to 75 along the transform's first row.
    const Vec3 left = m_transform.GetRow(0) * (width * -m_origin.x);
    const Vec3 right = m_transform.GetRow(0) * (width * (1 - m_origin.x));
    const Vec3 top = m_transform.GetRow(1) * (height * -m_origin.y);
    const Vec3 bottom = m_transform.GetRow(1) * (height * (1 - m_origin.y));
    const Vec3 position = GetPos();

    const auto write = [&](int corner, const Vec3& offset, const Vec2& uv) {
        const VertexColor color = VertexColor::WithOpacity(m_colors[corner], m_opacities[corner]);
        corners[corner] = {offset + position, color, uv};
    };
    write(0, left + top, {u, v});
    write(1, right + top, {u + du, v});
    write(2, left + bottom, {u, v + dv});
    write(3, right + bottom, {u + du, v + dv});
}

}  // namespace QLX
