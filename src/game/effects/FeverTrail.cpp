/*
 * Draws a streak of particles through the places where a rider has been. Follow drops a marker at
 * the rider, at most one every 0.01 s, and Join fills the stretch from the last marker to the new
 * one with particles, which the pool then runs. Restart belongs between two streaks: the next
 * marker then counts as the first, which is joined to nothing. After 128 markers the streak grows
 * no further until a restart.
 */
#include "game/effects/FeverTrail.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Color.h"
#include "framework/core/Random.h"

using namespace QLX;

namespace {

constexpr int kParticleCount = 256;
constexpr int kMarkerCount = 128;
constexpr float kMarkerInterval = 0.01f;

/// The streak at which the trail is at its densest and widest.
constexpr int kFullHeat = 5;
constexpr int kExtraParticlesAtFullHeat = 2;
constexpr float kBrightnessPerHeat = 0.125f;

constexpr float kLife = 0.6f;
constexpr float kFadedInAt = 0.1f;
constexpr float kShrinksFrom = 0.8f;
constexpr float kScatter = 12;
constexpr float kDimmestSize = 0.7f;
constexpr float kSizeByBrightness = 0.3f;
constexpr float kSwellTowardsRider = 0.4f;

constexpr float kFullCircle = 360;
constexpr float kRainbowsPerSecond = 3;
constexpr float kHueScatter = 20;
constexpr float kFirstGreen = 100;
constexpr float kLastGreen = 130;

/// `t` runs from 0 at the last marker to 1 at the rider.
uint32_t DrawColor(const FeverTrail::Rider& rider, float t) {
    const float rainbow =
        (rider.feverTime - kMarkerInterval * t) * kRainbowsPerSecond * kFullCircle;
    // Three turns a second give 0.1 s of fever a hue near 108 degrees. The clamp at 0 keeps fmod
    // from returning a negative hue when the fever time is close to 0.
    float hue = std::fmod(std::max(rainbow + g_rng.GenerateF32(0, kHueScatter), 0.0f), kFullCircle);
    if (rider.green) hue = g_rngFast.GenerateF32(kFirstGreen, kLastGreen);
    return HSVtoRGB(hue, 1, 1);
}

}  // namespace

void FeverTrail::Initialize(VertexBuffer* vb) {
    m_particles.Initialize(vb, kParticleCount, "streak_particle",
                           SHADER_TEXTURE_MOD_DIFFUSE_ADDITIVE);
    Restart();
}

void FeverTrail::Restart() {
    m_markersPlaced = 0;
}

void FeverTrail::Follow(float dt, const Rider& rider) {
    m_latest.age += dt;
    if ((rider.feverTime <= 0 && !rider.green) || m_markersPlaced == kMarkerCount) return;
    if (m_markersPlaced > 0) {
        if (m_latest.age < kMarkerInterval) return;
        Join(rider);
    }
    ++m_markersPlaced;
    m_latest = {.position = rider.position};
}

void FeverTrail::Join(const Rider& rider) {
    const int heat = rider.green ? kFullHeat : std::clamp(rider.perfectStreak, 0, kFullHeat);
    const float brightness = heat == kFullHeat ? 1 : heat * kBrightnessPerHeat;
    // Multiplying before the integer division gives 1 particle for a heat of 0 to 2, 2 for 3 or 4,
    // and 3 for 5.
    const int count = kExtraParticlesAtFullHeat * heat / kFullHeat + 1;

    for (int i = 1; i <= count; ++i) {
        // With three particles, t is 1/3, 2/3 and 1. It skips 0 because an earlier join will have
        // ended on that marker.
        const float t = static_cast<float>(i) / count;
        Particle* particle = m_particles.Spawn(kLife, (1 - t) * m_latest.age);
        if (!particle) return;

        particle->GetState().pos =
            m_latest.position * (1 - t) + rider.position * t + DrawScatter(g_rngFast, kScatter);
        particle->AddColor(0, DrawColor(rider, t));
        particle->AddFade(0, 0);
        particle->AddFade(kFadedInAt, 1);
        particle->AddFade(1, 1);
        const float size =
            (kSizeByBrightness * brightness + kDimmestSize) * (kSwellTowardsRider * t + 1);
        ShrinkAway(*particle, size, kShrinksFrom);
    }
}
