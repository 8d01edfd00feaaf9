/*
 * Keeps a fixed set of particles for reuse, along with helpers for their keys and placement.
 * Callers add their own keys after Spawn and must be ready for null.
 */
#include "game/effects/ParticlePool.h"

using namespace QLX;

void ParticlePool::Initialize(VertexBuffer* vb, int count, const char* picture, Shader shader) {
    const AnimationData animation = GetAnimResource(picture);
    RemoveAll();
    Push(count);
    for (Particle& particle : *this) {
        particle.Initialize(vb);
        particle.SetAnimation(animation);
        particle.SetShader(shader);
    }
}

Particle* ParticlePool::Spawn(float duration, float delay) {
    Particle* particle = GetInactive();
    if (particle) {
        particle->Start(duration, delay);
        // A reused particle still has the keys of its last run, which would mix with those the
        // caller adds.
        particle->ClearControls();
    }
    return particle;
}

void ShrinkAway(Particle& particle, float size, float from) {
    particle.AddScale(0, {size, size});
    particle.AddScale(from, {size, size});
    particle.AddScale(1, {0, 0});
}

Vec3 DrawScatter(IRNG& rng, float reach) {
    return {rng.GenerateF32(-reach, reach), rng.GenerateF32(-reach, reach), 0};
}
