/*
 * Turns grinding time into sparks that fly off one end of a board, fall and slow down. Emit pays
 * out whole sparks from the time owed and gives each its look and motion. Simulate lets the pool
 * move them and then turns and stretches each one to suit its velocity. StopEmitting drops the
 * time owed, so that the next grind starts from nothing.
 */
#include "game/effects/GrindSparks.h"

#include <algorithm>

#include "framework/core/Color.h"
#include "framework/core/Random.h"

using namespace QLX;

namespace {

constexpr int kParticleCount = 256;
constexpr float kSparksPerSecond = 320;

constexpr float kLife = 0.5f;
constexpr float kDiesFrom = 0.7f;
constexpr float kSmallest = 0.7f;
constexpr float kLargest = 1.4f;
constexpr uint32_t kOrange = 0xFFFF7113;
constexpr uint32_t kYellow = 0xFFFFE613;

constexpr float kBoardEnd = 20;
constexpr float kScatter = 2;
constexpr float kSlowest = 100;
constexpr float kFastest = 600;
constexpr float kElevation = 0.2f * kPi;
constexpr float kSpread = kPi / 10;
constexpr Vec3 kGravity{0, 100, 0};
constexpr float kDrag = 1;
/// A spark has its whole length at this speed, and half of it at rest.
constexpr float kFullLengthSpeed = 400;

void DrawLook(Particle& spark) {
    ShrinkAway(spark, g_rngFast.GenerateF32(kSmallest, kLargest), kDiesFrom);
    spark.AddColor(0, ModulateColor(kOrange, kYellow, g_rngFast.GenerateF32(0, 1)));
    spark.AddFade(0, 1);
    spark.AddFade(kDiesFrom, 1);
    spark.AddFade(1, 0);
}

Vec3 DrawVelocity(const Transform& aim, float side) {
    Vec3 velocity{side * g_rngFast.GenerateF32(kSlowest, kFastest), 0, 0};
    // Both the direction and the elevation take the sign of the side, so the two ends throw mirror
    // images: 36 degrees from the aim's x axis, give or take 18.
    RotateVec3(g_rngFast.GenerateF32(-kSpread, kSpread) + kElevation * side, kAxisZ, velocity);
    aim.TransformVec(velocity);
    return velocity;
}

}  // namespace

void GrindSparks::Initialize(VertexBuffer* vb) {
    m_particles.Initialize(vb, kParticleCount, "spark_particle", SHADER_TEXTURE_ADDITIVE);
    StopEmitting();
}

void GrindSparks::Emit(float dt, const Transform& rider, const Transform& aim, float side) {
    m_timeOwed += dt;
    const int count = static_cast<int>(m_timeOwed * kSparksPerSecond);
    // A step of 1/60 s owes 5.33 sparks: 5 are thrown now, and the time for the remaining third is
    // carried over.
    m_timeOwed -= count / kSparksPerSecond;

    const Vec3 source = rider.GetTranslation() + kBoardEnd * side * rider.GetRow(0);
    for (int i = 0; i < count; ++i) {
        Particle* spark = m_particles.Spawn(kLife, dt * i / count);
        // The time is already paid off, so sparks that find no free particle are not made up for
        // later.
        if (!spark) return;

        DrawLook(*spark);
        Particle::State& state = spark->GetState();
        state.pos = source + DrawScatter(g_rngFast, kScatter);
        state.velocity = DrawVelocity(aim, side);
        state.acceleration = kGravity;
        state.drag = kDrag;
    }
}

void GrindSparks::Simulate(float dt) {
    m_particles.Simulate(dt);
    for (Particle& spark : m_particles) {
        if (!spark.IsActive()) continue;
        Particle::State& state = spark.GetState();
        state.angle.z = VecAngle(state.velocity.x, -state.velocity.y);
        // At a speed of 200 the factor is 0.75. It multiplies the scale already there, so it has
        // to follow the pool's step and relies on that step setting the scale afresh.
        state.scale.x *= 0.5f + 0.5f * std::min(VecLength(state.velocity) / kFullLengthSpeed, 1.0f);
    }
}
