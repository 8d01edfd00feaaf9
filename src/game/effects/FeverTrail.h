#pragma once

#include "game/effects/ParticlePool.h"

/// The rainbow streak behind a rider who has just made a perfect landing.
class FeverTrail {
public:
    struct Rider {
        QLX::Vec3 position;
        float feverTime = 0;  ///< The trail runs while this is above 0, and takes its hue from it.
        int perfectStreak = 0;
        bool green = false;  ///< Makes a full trail of greens, whatever the fever.
    };

    void Initialize(QLX::VertexBuffer* vb);
    /// Begins a new streak, which is not joined to the last one.
    void Restart();
    /// Lengthens the streak to where the rider is now.
    void Follow(float dt, const Rider& rider);

    void Simulate(float dt) { m_particles.Simulate(dt); }
    void Frame() { m_particles.Frame(); }
    void Render(QLX::Renderer& renderer) { m_particles.Render(renderer); }

private:
    /// A place that the streak runs through.
    struct TrailMarker {
        QLX::Vec3 position;
        float age = 0;  ///< Seconds since it was placed.
    };

    void Join(const Rider& rider);

    ParticlePool m_particles;
    /// The streak is drawn from marker to marker, and only so many are placed between restarts.
    int m_markersPlaced = 0;
    TrailMarker m_latest;
};
