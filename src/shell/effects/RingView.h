#pragma once

#include <cstdint>

#include "framework/core/Array.h"
#include "framework/core/Transform.h"
#include "framework/graphics/AnimationData.h"
#include "framework/graphics/RenderNode.h"
#include "framework/graphics/RenderState.h"
#include "framework/graphics/VertexRange.h"

/// A ring or an arc between two radii. The picture's width runs along it, and colour and opacity
/// can change in steps across it: step 0 lies on the second radius, the last on the first.
class RingView : public QLX::RenderNode {
public:
    void SetVertexBuffer(QLX::VertexBuffer* vb);
    void SetAnimation(const QLX::AnimationData& picture) { m_picture = picture; }
    void SetTransform(const QLX::Transform& transform) { m_transform = transform; }
    void SetShader(QLX::Shader shader) { m_shader = shader; }
    /// In frames of the picture.
    void SetUVOffset(const QLX::Vec2& offset) { m_uvOffset = offset; }
    void SetUVScale(const QLX::Vec2& scale) { m_uvScale = scale; }
    void SetRadii(float first, float second);
    /// In radians, anticlockwise on the screen from the x axis.
    void SetAngle(float start, float end);
    /// `segments` make a full circle. Every step becomes opaque white.
    void SetSegments(int segments, int steps);

    void SetColor(uint32_t color);
    /// A gradient between the radii. A `power` above 1 gives `first` more of the width.
    void SetColor(uint32_t first, uint32_t second, float power);
    void SetOpacity(float opacity);
    void SetOpacity(int step, float opacity) { m_steps[step].opacity = opacity; }
    void SetOpacity(float first, float second, float power);

    void Render(QLX::Renderer& renderer) override;

private:
    struct Step {
        uint32_t color = QLX::kOpaqueWhite;
        float opacity = 1;
    };

    /// A line across the ring, at which two segments meet.
    struct Spoke {
        QLX::Vec2 direction;  ///< Its point on the ring of radius 1.
        float fraction = 0;   ///< How much of a full circle lies before it.
    };

    float GetAcross(int step) const;
    float GetBlend(int step, float power) const;
    void FindSpokes();
    QLX::Vertex MakeVertex(const Spoke& spoke, int step) const;

    QLX::Array<Spoke> m_spokes;
    QLX::Array<Step> m_steps;
    QLX::VertexRange m_range;
    QLX::AnimationData m_picture;
    QLX::Transform m_transform;
    QLX::Shader m_shader = QLX::SHADER_DIFFUSE;
    int m_segments = 0;
    QLX::Vec2 m_uvOffset;
    QLX::Vec2 m_uvScale{1, 1};
    float m_firstRadius = 0;
    float m_secondRadius = 0;
    float m_startAngle = 0;
    float m_endAngle = 0;
};
