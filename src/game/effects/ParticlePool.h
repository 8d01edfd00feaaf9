#pragma once

#include "framework/core/IRNG.h"
#include "shell/effects/EffectList.h"
#include "shell/effects/Particle.h"

/// A pool of particles that all show one picture.
class ParticlePool : public EffectList<Particle> {
public:
    /// Replaces the members by `count` free ones.
    void Initialize(QLX::VertexBuffer* vb, int count, const char* picture, QLX::Shader shader);
    /// Starts a free member, without any keys. Null when none is free.
    Particle* Spawn(float duration, float delay);
};

/// Keys a particle to keep `size` until `from` of its life has passed, and then shrink to nothing.
void ShrinkAway(Particle& particle, float size, float from);
/// A random offset in the screen's plane, of up to `reach` along each axis.
QLX::Vec3 DrawScatter(QLX::IRNG& rng, float reach);
