#include "shell/effects/Box9.h"

#include <array>

#include "framework/model/Model.h"

using namespace QLX;

namespace {

/// The vertices form a grid of this many lines each way, numbered row by row.
constexpr int kLines = 4;
constexpr int kLastLine = kLines - 1;

/// Where a grid line lies across `extent`: the outer two on the edges, the inner two a border in.
float GetLinePos(int line, float border, float extent) {
    return line < kLines / 2 ? line * border : extent - (kLastLine - line) * border;
}

/// The same in texture units, for a picture that is `pixels` and `extent` across.
float GetLineUV(int line, bool flip, float border, int pixels, float extent) {
    const float borderUV = pixels > 0 ? extent * border / pixels : 0;
    return GetLinePos(flip ? kLastLine - line : line, borderUV, extent);
}

/// Nine quads, with every vertex still at the origin.
Model MakeGrid() {
    Model grid;
    for (int i = 0; i < kLines * kLines; ++i) {
        grid.AddPos({});
        grid.AddUV({});
        grid.PushVertex({.position = i, .uv = i});
    }
    for (int row = 0; row < kLastLine; ++row) {
        for (int column = 0; column < kLastLine; ++column) {
            const int corner = row * kLines + column;
            grid.AddFace(std::array{corner, corner + 1, corner + kLines + 1, corner + kLines});
        }
    }
    grid.CalcFinalGeometry();
    return grid;
}

}  // namespace

void Box9::Initialize(VertexBuffer* vb, const AnimationData& picture, float borderX, float borderY,
                      float margin) {
    static const Model grid = MakeGrid();
    m_mesh.SetVertexBuffer(vb);
    m_mesh.SetAnimation(picture);
    m_mesh.SetShader(SHADER_TEXTURE);
    m_mesh.SetModel(grid);

    m_border = {borderX, borderY};
    m_margin = margin;
    m_opacity = 1;
    m_flipX = m_flipY = false;
    SetSize(picture.GetSize());
    SetFlip();
}

void Box9::SetSize(const Vec2& size) {
    m_size = size;
    for (int i = 0; i < m_mesh.GetVertexCount(); ++i) {
        MeshVertex vertex = m_mesh.GetVertex(i);
        vertex.position = {GetLinePos(i % kLines, m_border.x, size.x + 2 * m_margin) - m_margin,
                           GetLinePos(i / kLines, m_border.y, size.y + 2 * m_margin) - m_margin, 0};
        m_mesh.SetVertex(i, vertex);
    }
}

void Box9::SetFlipX(bool flip) {
    m_flipX = flip;
    SetFlip();
}

void Box9::SetFlipY(bool flip) {
    m_flipY = flip;
    SetFlip();
}

void Box9::SetFlip() {
    const AnimationData& picture = m_mesh.GetAnimation();
    for (int i = 0; i < m_mesh.GetVertexCount(); ++i) {
        MeshVertex vertex = m_mesh.GetVertex(i);
        vertex.uv = {GetLineUV(i % kLines, m_flipX, m_border.x, picture.width, picture.du),
                     GetLineUV(i / kLines, m_flipY, m_border.y, picture.height, picture.dv)};
        m_mesh.SetVertex(i, vertex);
    }
}

void Box9::Render(Renderer& renderer) {
    m_mesh.SetPos(m_pos);
    m_mesh.SetOpacity(m_opacity);
    m_mesh.Render(renderer);
}
