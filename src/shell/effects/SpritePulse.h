#pragma once

#include "framework/graphics/Sprite.h"
#include "shell/effects/Effect.h"

/// A single ping: a copy of a sprite that grows to twice its size while it fades away.
class SpritePulse : public Effect {
public:
    void Initialize(const QLX::Sprite& sprite, QLX::Shader shader);
    /// It lasts about 3 / `speed` seconds.
    void Start(float speed, float delay);

    const QLX::Sprite& GetSprite() const { return m_sprite; }

    void Simulate(float dt) override;
    void Frame() override;
    void Render(QLX::Renderer& renderer) override;

private:
    QLX::Sprite m_sprite;
    QLX::Vec2 m_baseScale;
    float m_clock = 0;  ///< Negative during the delay.
    float m_progress = 0;
    float m_speed = 1;
};
