#pragma once

#include <array>

#include "framework/core/Array.h"
#include "framework/graphics/Sprite.h"
#include "game/effects/Bobbing.h"
#include "game/effects/ParticlePool.h"
#include "shell/effects/Effect.h"

/// The last location: a stadium at night, with a bobbing crowd, camera flashes, twinkling
/// floodlights and sweeping beams. It does nothing until it is initialised.
class Stadium : public Effect {
public:
    void Initialize(QLX::VertexBuffer* vb);
    void SetTransform(const QLX::Transform& transform) { m_transform = transform; }

    void Simulate(float dt) override;
    void Frame() override { m_stars.Frame(); }
    void Render(QLX::Renderer& renderer) override;
    /// The two layers of `Render`: all that is behind the ramp, and the ramp.
    void RenderBG(QLX::Renderer& renderer);
    void RenderVG(QLX::Renderer& renderer);

private:
    struct Person {
        QLX::AnimationData picture;
        QLX::Sprite sprite;
        QLX::Vec3 pos;
        Bobbing bobbing;
    };

    struct Beam {
        QLX::Sprite sprite;
        QLX::Vec3 pos;
        float fromAngle = 0;  ///< The ends of its sweep, in radians.
        float toAngle = 0;
        float clock = 0;
        float speed = 0;  ///< Radians of the sweep's phase in a second.
    };

    void SeatPeople(QLX::VertexBuffer* vb, float width);
    void AimBeams(QLX::VertexBuffer* vb);
    void FlashCameras(float dt);
    void TwinkleLights(float dt);
    void RenderBeam(Beam& beam, QLX::Renderer& renderer) const;
    QLX::Vec3 ToWorld(QLX::Vec3 pos) const;

    QLX::Sprite m_backdrop;
    QLX::Sprite m_ramp;
    QLX::Array<Person> m_people;
    std::array<Beam, 4> m_beams;
    ParticlePool m_stars;  ///< Flashes and twinkles.
    QLX::Transform m_transform;
    QLX::Vec3 m_rampAnchor;
    float m_clock = 0;
    float m_flashesOwed = 0;
    float m_lightCountdown = 0;
    int m_nextLight = 0;
};
