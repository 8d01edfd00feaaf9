#pragma once

#include "framework/graphics/RenderNode.h"
#include "framework/model/Mesh.h"

/// Draws a picture as a box of any size: its corners keep their size, its edges stretch one way
/// and its middle both ways.
class Box9 : public QLX::RenderNode {
public:
    /// The borders are the width of the side columns and the height of the top and bottom rows.
    /// The box reaches `margin` beyond its size on every side, and starts at the picture's size.
    void Initialize(QLX::VertexBuffer* vb, const QLX::AnimationData& picture, float borderX,
                    float borderY, float margin);

    /// A box smaller than its borders lets them overlap.
    void SetSize(const QLX::Vec2& size);
    const QLX::Vec2& GetSize() const { return m_size; }
    /// The top-left corner, inside the margin.
    void SetPos(const QLX::Vec3& pos) { m_pos = pos; }
    const QLX::Vec3& GetPos() const { return m_pos; }
    void SetOpacity(float opacity) { m_opacity = opacity; }
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);
    /// Works the texture coordinates out again from the two flips.
    void SetFlip();

    const QLX::Mesh& GetMesh() const { return m_mesh; }

    void Render(QLX::Renderer& renderer) override;

private:
    QLX::Mesh m_mesh;
    QLX::Vec3 m_pos;
    QLX::Vec2 m_size;
    QLX::Vec2 m_border;
    float m_margin = 0;
    float m_opacity = 0;
    bool m_flipX = false;
    bool m_flipY = false;
};
