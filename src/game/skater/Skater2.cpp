/*
 * Turns a held input into a push for the shared pose simulation: along the ramp when well timed,
 * against his motion when not.
 */
#include "game/skater/Skater2.h"

using namespace QLX;

namespace {

/// Pumping works until he is this far past the middle.
constexpr float kPumpReach = 112;
constexpr float kPumpedSpeed = 1500;
constexpr float kPumpGain = 0.2f;
constexpr float kMistimedDrag = 2;

}  // namespace

void Skater2::Simulate(float dt) {
    SimulatePoses(dt, Pump(), {.gripSpeed = 320, .restDepth = 0.3f});
}

Vec3 Skater2::Pump() const {
    if (!m_inputHeld) return {};
    const float x = m_body.position.x;
    // For x between -112 and 112, level movement either way counts.
    const bool wellTimed = (x < kPumpReach && VecDot(m_body.velocity, {1, 1, 0}) > 0) ||
                           (x > -kPumpReach && VecDot(m_body.velocity, {-1, 1, 0}) > 0);
    return wellTimed ? kPumpGain * PullTowards(kPumpedSpeed) : -kMistimedDrag * m_body.velocity;
}
