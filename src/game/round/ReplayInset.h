#pragma once

#include "framework/graphics/Sprite.h"
#include "framework/graphics/VertexRange.h"
#include "shell/scene/View.h"

class ShareView;

/// The framed square in which the last seconds play over and over after a crash.
class ReplayInset {
public:
    void Initialize(QLX::VertexBuffer* vb, const ScreenBounds& screen);
    /// It pops in once the rider's fall has been recorded.
    void Start();
    void Simulate(float dt) { m_clock += dt; }

    bool IsShown() const { return m_clock >= 0; }
    /// Starts the replay over when it has ended, and returns how many seconds before the last
    /// recorded step the moment to show lies.
    float CueMoment();
    /// `view` has been posed at that moment.
    void Render(QLX::Renderer& renderer, ShareView& view);

private:
    void RenderMask(QLX::Renderer& renderer, float side);
    void RenderScene(QLX::Renderer& renderer, ShareView& view, float side) const;

    QLX::Sprite m_frame;
    QLX::VertexRange m_mask;
    ScreenBounds m_screen;
    float m_clock = 0;
};
