/*
 * Turns a model's final geometry into coloured, transformed vertices and queues its triangles for
 * drawing. SetModel copies the vertices, and each way of drawing hands Draw its own shading
 * function, which is called for every vertex written to the range. Changing the copy marks the
 * range dirty, since what was written no longer matches.
 */
#include "framework/model/Mesh.h"

#include <functional>

#include "framework/graphics/Renderer.h"
#include "framework/model/Model.h"

namespace QLX {

void Mesh::SetVertexBuffer(VertexBuffer* buffer) {
    if (buffer) {
        m_range.SetBuffer(buffer);
    } else {
        m_range.Release();
    }
}

void Mesh::SetModel(const Model& model) {
    m_data.Initialize(model);
    // Initialize has made uncoloured vertices white, so only the odd ones need black; a vertex
    // with its own colour comes out the same again.
    for (int i = 1; i < GetVertexCount(); i += 2) {
        m_data.vertices[i] = model.GetMeshVertex(i, kOpaqueBlack);
    }
    // Emptying first keeps the former model's offsets from surviving the resize.
    m_offsets.RemoveAll();
    m_offsets.Resize(GetVertexCount());
    m_range.MarkDirty();
}

void Mesh::Clear() {
    m_range.Release();
    m_data.Clear();
    m_offsets.RemoveAll();
}

void Mesh::SetVertexColor(uint32_t color) {
    m_data.SetVertexColor(color);
    m_range.MarkDirty();
}

void Mesh::Render(Renderer& renderer) {
    if (m_reflection) {
        DrawReflection(renderer);
    } else if (m_lighting) {
        DrawLighting(renderer);
    } else {
        DrawBasic(renderer);
    }
}

template <typename Shade>
void Mesh::Draw(Renderer& renderer, Shade shade) {
    const auto write = [&](std::span<Vertex> out) {
        const Vec2 cell{m_animation.GetU(m_frame), m_animation.GetV(m_frame)};
        for (int i = 0; i < GetVertexCount(); ++i) {
            const MeshVertex& vertex = m_data.vertices[i];
            // Offset, then scale, then transform: position 1 with offset 2 and scale 3 gives 9
            // before the transform.
            Vec3 position = VecZip(vertex.position + m_offsets[i], m_scale, std::multiplies());
            m_transform.TransformPos(position);
            out[i] = {position, shade(vertex), vertex.uv + cell};
        }
    };
    if (m_data.indices.IsEmpty() || !m_range.Update(GetVertexCount(), write)) return;

    renderer.SetVertexBuffer(m_range.GetBuffer());
    renderer.SetTexture(0, m_animation.texture);
    renderer.SetShader(m_shader);
    renderer.AddList(m_range.GetFirst(), m_data.indices.GetData(),
                     m_data.indices.GetCount() / ModelFace::kCorners);
}

void Mesh::DrawBasic(Renderer& renderer) {
    Draw(renderer,
         [this](const MeshVertex& vertex) { return VertexColor::Faded(vertex.color, m_opacity); });
}

void Mesh::DrawLighting(Renderer& renderer) {
    Draw(renderer, [this](const MeshVertex& vertex) {
        Vec3 normal = TurnNormal(vertex);
        normal.Normalize();
        return Light(normal);
    });
}

void Mesh::DrawReflection(Renderer& renderer) {
    // Unlike DrawLighting, this leaves the normal's length in: a facing of 0.4 under a doubling
    // transform counts as 0.8.
    Draw(renderer, [this](const MeshVertex& vertex) { return Light(TurnNormal(vertex)); });
}

Vec3 Mesh::TurnNormal(const MeshVertex& vertex) const {
    Vec3 normal = vertex.normal;
    m_transform.TransformVec(normal);
    return normal;
}

VertexColor Mesh::Light(const Vec3& normal) const {
    // A normal straight against the light's travel has a dot product of -1, so the sign is turned
    // to give 1, full intensity.
    const float intensity = GetClamped(-VecDot(normal, m_lightDirection), 1);
    return VertexColor::WithOpacity(ModulateColor(m_lightColorMin, m_lightColorMax, intensity),
                                    m_opacity);
}

}  // namespace QLX
