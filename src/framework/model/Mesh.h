#pragma once

#include <cstdint>

#include "framework/core/Array.h"
#include "framework/graphics/PictureNode.h"
#include "framework/model/MeshData.h"

namespace QLX {

/// Draws a model's triangles with a picture. It keeps a copy of the vertices, which may be edited,
/// and transforms them itself, so that it batches with sprites.
class Mesh : public PictureNode {
public:
    using MeshVertex = QLX::MeshVertex;

    /// Null gives up the vertices, but leaves the mesh with the buffer that it had.
    void SetVertexBuffer(VertexBuffer* buffer);
    /// The model's final geometry must be current. Vertices without a colour are white and black
    /// by turns.
    void SetModel(const Model& model);
    void Clear();

    /// Texture coordinates count from the corner of the picture's current frame.
    void SetAnimation(const AnimationData& animation) { Set(m_animation, animation); }
    void SetOpacity(float opacity) { Set(m_opacity, opacity); }
    void SetScale(const Vec3& scale) { Set(m_scale, scale); }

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

    float GetOpacity() const { return m_opacity; }
    const Vec3& GetScale() const { return m_scale; }
    int GetVertexCount() const { return m_data.vertices.GetCount(); }
    const MeshVertex& GetVertex(int index) const { return m_data.vertices[index]; }

    void Render(Renderer& renderer) override;

private:
    void DrawBasic(Renderer& renderer);
    void DrawLighting(Renderer& renderer);
    void DrawReflection(Renderer& renderer);
    /// `shade` gives a `MeshVertex` its `VertexColor`.
    template <typename Shade>
    void Draw(Renderer& renderer, Shade shade);
    Vec3 TurnNormal(const MeshVertex& vertex) const;
    VertexColor Light(const Vec3& normal) const;

    MeshData m_data;
    Array<Vec3> m_offsets;
    Vec3 m_scale{1, 1, 1};
    Vec3 m_lightDirection = kAxisZ;
    uint32_t m_lightColorMin = kOpaqueWhite;
    uint32_t m_lightColorMax = kOpaqueWhite;
    float m_opacity = 1;
    bool m_lighting = false;
    bool m_reflection = false;
};

}  // namespace QLX
