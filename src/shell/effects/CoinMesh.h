#pragma once

#include "framework/core/Array.h"
#include "framework/core/Transform.h"
#include "framework/graphics/AnimationData.h"
#include "framework/graphics/RenderNode.h"
#include "framework/graphics/VertexRange.h"

/// A small faceted coin with domed faces. The first frame of its picture is its face, and the
/// second what it reflects.
class CoinMesh : public QLX::RenderNode {
public:
    void Initialize(QLX::VertexBuffer* vb, float radius);
    void SetTransform(const QLX::Transform& transform) { m_transform = transform; }
    /// Only kept: the shine comes from the reflection.
    void SetLightDir(const QLX::Vec3& direction) { m_lightDir = direction; }
    const QLX::Vec3& GetLightDir() const { return m_lightDir; }
    void SetOpacity(float opacity) { m_opacity = opacity; }

    void Render(QLX::Renderer& renderer) override;

private:
    struct Vertex {
        QLX::Vec3 position;
        QLX::Vec3 normal;
        QLX::Vec2 uv;
    };

    void AddVertices();
    void AddTriangles();
    void AddTriangle(int a, int b, int c);
    QLX::Vec2 GetFrameUV(int frame, const QLX::Vec2& fromCenter) const;
    QLX::Vec2 GetReflectionUV(const Vertex& vertex, const QLX::Vec3& viewDirection) const;

    QLX::VertexRange m_range;
    QLX::Array<Vertex> m_vertices;
    QLX::Array<int> m_indices;
    QLX::AnimationData m_picture;
    QLX::Transform m_transform;
    QLX::Vec3 m_lightDir;
    float m_radius = 0;
    float m_opacity = 1;
};
