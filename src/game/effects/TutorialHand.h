#pragma once

#include "framework/graphics/Sprite.h"

/// The hand that shows the player to tap.
class TutorialHand {
public:
    void Initialize(QLX::VertexBuffer* vb, const QLX::Vec3& pos);
    /// It taps once for every second of `clock`.
    void Render(QLX::Renderer& renderer, float clock);

    float GetHeight() const { return m_sprite.GetSize().y; }

private:
    QLX::Sprite m_sprite;
};
