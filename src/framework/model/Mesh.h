#pragma once

#include <cstdint>
#include <span>

#include "framework/core/Array.h"
#include "framework/core/Transform.h"
#include "framework/graphics/AnimationData.h"
#include "framework/graphics/RenderNode.h"
#include "framework/graphics/RenderState.h"
#include "framework/graphics/VertexRange.h"
#include "framework/model/MeshData.h"

namespace QLX {

/// Draws a model's triangles with a picture. It keeps a copy of the vertices, which may be edited,
/// and transforms them itself, so that it batches with sprites.
class Mesh : public RenderNode {
public:
    using MeshVertex = QLX::MeshVertex;

    void SetVertexBuffer(VertexBuffer* buffer) { m_range.SetBuffer(buffer); }
    /// The model's final geometry must be current. Vertices without a colour are white and black
    /// by turns.
    void SetModel(const Model& model);
    void Clear();

    /// Texture coordinates count from the corner of the picture's current frame.
    void SetAnimation(const AnimationData& animation) { Set(m_animation, animation); }
    void SetFrame(int frame) { Set(m_frame, frame); }
    /// Nothing is drawn until one is chosen.
    void SetShader(Shader shader) { Set(m_shader, shader); }
    void SetOpacity(float opacity) { Set(m_opacity, opacity); }
    void SetScale(const Vec3& scale) { Set(m_scale, scale); }
    void SetTransform(const Transform& transform) { Set(m_transform, transform); }
    void SetPos(const Vec3& position);

    void SetVertex(int index, const MeshVertex& vertex) { Set(m_data.vertices[index], vertex); }
    /// Added to the vertex's position before the scale.
    void SetVertexOffset(int index, const Vec3& offset) { Set(m_offsets[index], offset); }
    void SetVertexColor(uint32_t color);

    /// Colours each vertex between the two light colours, by how squarely it faces the light.
    void EnableLighting(bool on) { Set(m_lighting, on); }
    /// As lighting, but a transform that scales the normals also brightens them.
    void EnableReflection(bool on) { Set(m_reflection, on); }
    /// The way that the light travels.
    void SetLightDir(const Vec3& direction) { m_lightDirection = direction; }
    void SetLightColorMin(uint32_t color) { Set(m_lightColorMin, color); }
    void SetLightColorMax(uint32_t color) { Set(m_lightColorMax, color); }

    const AnimationData& GetAnimation() const { return m_animation; }
    int GetFrame() const { return m_frame; }
    float GetOpacity() const { return m_opacity; }
    const Vec3& GetScale() const { return m_scale; }
    const Transform& GetTransform() const { return m_transform; }
    Vec3 GetPos() const { return m_transform.GetTranslation(); }
    int GetVertexCount() const { return m_data.vertices.GetCount(); }
    const MeshVertex& GetVertex(int index) const { return m_data.vertices[index]; }

    void Render(Renderer& renderer) override;

private:
    template <typename T>
    void Set(T& field, const T& value) {
        field = value;
        m_range.MarkDirty();
    }

    void WriteVertices(std::span<Vertex> out) const;
    VertexColor Shade(const MeshVertex& vertex) const;

    VertexRange m_range;
    MeshData m_data;
    Array<Vec3> m_offsets;
    AnimationData m_animation;
    Transform m_transform;
    Shader m_shader = Shader::Default;
    Vec3 m_scale{1, 1, 1};
    Vec3 m_lightDirection = kAxisZ;
    int m_frame = 0;
    uint32_t m_lightColorMin = kOpaqueWhite;
    uint32_t m_lightColorMax = kOpaqueWhite;
    float m_opacity = 1;
    bool m_lighting = false;
    bool m_reflection = false;
};

}  // namespace QLX
