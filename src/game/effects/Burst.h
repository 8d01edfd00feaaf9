#pragma once

#include "framework/graphics/Sprite.h"
#include "shell/effects/Effect.h"

/// A white flash of the rider's silhouette that swells and fades.
class Burst : public Effect {
public:
    void Initialize(const QLX::Sprite& rider);
    /// Starts from where and how `rider` stands now.
    void Start(const QLX::Sprite& rider, float delay);

    void Simulate(float dt) override;
    void Frame() override {}
    void Render(QLX::Renderer& renderer) override;

private:
    QLX::Sprite m_sprite;
    float m_clock = 0;  ///< Negative during the delay.
};
