#pragma once

#include "framework/core/Transform.h"
#include "framework/graphics/AnimationData.h"
#include "framework/graphics/RenderNode.h"
#include "framework/graphics/RenderState.h"
#include "framework/graphics/VertexRange.h"

namespace QLX {

/// One frame of a picture, placed by a transform, on vertices that are rewritten only when they
/// are out of date. It draws nothing until it has a vertex buffer and a shader.
class PictureNode : public RenderNode {
public:
    void SetShader(Shader shader) { m_shader = shader; }
    void SetFrame(int frame) { Set(m_frame, frame); }
    void SetTransform(const Transform& transform) { Set(m_transform, transform); }
    void SetPos(const Vec3& position) {
        m_transform.SetTranslation(position);
        m_range.MarkDirty();
    }

    const AnimationData& GetAnimation() const { return m_animation; }
    Shader GetShader() const { return m_shader; }
    int GetFrame() const { return m_frame; }
    const Transform& GetTransform() const { return m_transform; }
    Vec3 GetPos() const { return m_transform.GetTranslation(); }

protected:
    PictureNode() = default;

    /// For whatever the vertices depend on.
    template <typename T>
    void Set(T& field, const T& value) {
        field = value;
        m_range.MarkDirty();
    }

    VertexRange m_range;
    AnimationData m_animation;
    Transform m_transform;
    Shader m_shader = SHADER_DEFAULT;
    int m_frame = 0;
};

}  // namespace QLX
