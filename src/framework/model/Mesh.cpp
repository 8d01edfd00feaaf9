#include "framework/model/Mesh.h"

#include <functional>

#include "framework/graphics/Renderer.h"
#include "framework/model/Model.h"

namespace QLX {

void Mesh::SetModel(const Model& model) {
    m_data.Initialize(model);
    for (int i = 1; i < GetVertexCount(); i += 2)
        m_data.vertices[i] = model.GetMeshVertex(i, kOpaqueBlack);
    m_offsets.RemoveAll();
    m_offsets.Resize(GetVertexCount());
    m_range.MarkDirty();
}

void Mesh::Clear() {
    m_range.Release();
    m_data.Clear();
    m_offsets.RemoveAll();
}

void Mesh::SetPos(const Vec3& position) {
    m_transform.SetTranslation(position);
    m_range.MarkDirty();
}

void Mesh::SetVertexColor(uint32_t color) {
    m_data.SetVertexColor(color);
    m_range.MarkDirty();
}

void Mesh::Render(Renderer& renderer) {
    const auto write = [this](std::span<Vertex> vertices) { WriteVertices(vertices); };
    if (m_data.indices.IsEmpty() || !m_range.Update(GetVertexCount(), write)) return;

    renderer.SetVertexBuffer(m_range.GetBuffer());
    renderer.SetTexture(0, m_animation.texture);
    renderer.SetShader(m_shader);
    renderer.AddList(m_range.GetFirst(), m_data.indices.GetData(),
                     m_data.indices.GetCount() / ModelFace::kCorners);
}

void Mesh::WriteVertices(std::span<Vertex> out) const {
    const Vec2 cell{m_animation.GetU(m_frame), m_animation.GetV(m_frame)};
    for (int i = 0; i < GetVertexCount(); ++i) {
        const MeshVertex& vertex = m_data.vertices[i];
        Vec3 position = VecZip(vertex.position + m_offsets[i], m_scale, std::multiplies());
        m_transform.TransformPos(position);
        out[i] = {position, Shade(vertex), vertex.uv + cell};
    }
}

VertexColor Mesh::Shade(const MeshVertex& vertex) const {
    if (!m_lighting && !m_reflection) return VertexColor::Faded(vertex.color, m_opacity);

    Vec3 normal = vertex.normal;
    m_transform.TransformVec(normal);
    if (!m_reflection) normal.Normalize();
    const float intensity = GetClamped(-VecDot(normal, m_lightDirection), 1);
    return VertexColor::WithOpacity(ModulateColor(m_lightColorMin, m_lightColorMax, intensity),
                                    m_opacity);
}

}  // namespace QLX
