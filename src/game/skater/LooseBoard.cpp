/*
 * Carries the lost board from its release through flight and sliding until it hits the rider. A
 * step runs `Turn`, then the caller's check with `Reaches`, then `Travel`, which also refreshes
 * the transform. Once the board has struck, it stays in place but still settles to the surface's
 * angle.
 */
#include "game/skater/LooseBoard.h"

#include "game/skater/VertData.h"
#include "services/sound/Sound.h"

using namespace QLX;

namespace {

constexpr Vec3 kGravity{0, 600, 0};
constexpr float kDrag = 0.05f;
constexpr float kTopSpeed = 400;
constexpr float kSettleRate = 48;
/// It strikes only this far below the lip, and from this far away.
constexpr float kStrikeDepth = 32;
constexpr float kStrikeReach = 88;

}  // namespace

void LooseBoard::Release(const Body& body, float spin) {
    m_state = State::Flying;
    m_body = body;
    m_spin = spin;
}

void LooseBoard::Turn(float dt) {
    if (m_state != State::Flying) {
        m_body.SettleOnSurface(kSettleRate, dt);
        return;
    }
    m_body.angle += dt * m_spin;
    // Keeps the angle within half a turn either way: 3.2 becomes about -3.08.
    if (m_body.angle > kPi) {
        m_body.angle -= kTwoPi;
    } else if (m_body.angle < -kPi) {
        m_body.angle += kTwoPi;
    }
}

bool LooseBoard::Reaches(float x, float side) const {
    // Multiplying by `side` lets one test serve both walls. For a rider at -300 on the left wall,
    // the board must be left of -212 and not be sliding away to the right.
    return m_state == State::OnRamp && m_body.position.y > g_vg.LipY() + kStrikeDepth &&
           VecDot(m_body.Tangent() * side, m_body.velocity) <= 0 &&
           (m_body.position.x - kStrikeReach * side - x) * side < 0;
}

void LooseBoard::Travel(float dt) {
    if (m_state != State::HasStruck) Fall(dt);
    m_transform = m_body.Placement();
}

void LooseBoard::Fall(float dt) {
    Vec3 acceleration = kGravity - kDrag * m_body.velocity;
    Vec3 direction = m_body.velocity;
    // `Normalize` returns the length. Above the top speed the excess becomes a braking pull, so at
    // 500 the board loses an extra 100 per second squared rather than being cut to 400.
    if (direction.Normalize() > kTopSpeed) acceleration += kTopSpeed * direction - m_body.velocity;

    // Both are read before `Advance` changes the position and the velocity.
    const bool wasInAir = m_body.position.y < g_vg.LipY();
    const bool wasFalling = m_body.velocity.y > 0;
    // Above the lips the walls only keep it in view: it does not lie against them.
    if (Vec3 touched; m_body.Advance(acceleration, dt, touched) && !wasInAir) {
        m_state = State::OnRamp;
        m_body.normal = touched;
    }
    // It clatters when it drops in from the air, or when it starts back down after climbing the
    // ramp.
    if (m_body.position.y >= g_vg.LipY() && m_body.velocity.y > 0 && (wasInAir || !wasFalling)) {
        Sound::PostEvent(SoundEvent::BoardClatter);
    }
}
