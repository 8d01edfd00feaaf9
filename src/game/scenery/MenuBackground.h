#pragma once

#include "framework/graphics/RenderNode.h"
#include "framework/graphics/Sprite.h"
#include "game/scenery/Stadium.h"

/// The scenery of a round: the selected location's backdrop and ramp, or the `Stadium`. It has
/// `VB::pMenuVB` to itself while it is shown.
class MenuBackground {
public:
    void Initialize();
    void Simulate(float dt);
    /// Also frees the vertex buffer's ranges, so that the scenery can be drawn anew.
    void Frame();
    /// The scenery is always opaque.
    void SetOpacity(float /*opacity*/) {}

    /// What stands between the two layers is drawn between the two calls.
    void RenderBackground(QLX::Renderer& renderer) { m_back.RenderBackdrop(renderer); }
    void RenderVertigan(QLX::Renderer& renderer) { m_back.RenderRamp(renderer); }

    /// Both layers as one node, which does not move with the camera.
    QLX::RenderNode* GetBack() { return &m_back; }
    /// No location has anything in front of the rider, so this node draws nothing.
    QLX::RenderNode* GetFront() { return &m_front; }

private:
    struct Back : QLX::RenderNode {
        void Render(QLX::Renderer& renderer) override;
        void RenderBackdrop(QLX::Renderer& renderer);
        void RenderRamp(QLX::Renderer& renderer);

        QLX::Sprite backdrop;
        QLX::Sprite ramp;
        Stadium stadium;
    };

    struct Front : QLX::RenderNode {
        void Render(QLX::Renderer& /*renderer*/) override {}
    };

    QLX::VertexBuffer* m_vb = nullptr;
    Back m_back;
    Front m_front;
};
