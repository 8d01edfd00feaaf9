#pragma once

#include "game/effects/ParticlePool.h"

/// The sparks that a board throws while it grinds the lip.
class GrindSparks {
public:
    void Initialize(QLX::VertexBuffer* vb);

    /// Throws `dt` seconds' worth from the end of the board at `rider`, aimed along the axes of
    /// `aim`. `side` is +1 or -1, and tells which end.
    void Emit(float dt, const QLX::Transform& rider, const QLX::Transform& aim, float side);
    void StopEmitting() { m_timeOwed = 0; }

    void Simulate(float dt);
    void Frame() { m_particles.Frame(); }
    void Render(QLX::Renderer& renderer) { m_particles.Render(renderer); }

private:
    ParticlePool m_particles;
    float m_timeOwed = 0;  ///< What was too little for another spark in the last step.
};
