/*
 * Fills a table with samples of an easing curve and reads between them. The simulated curves store
 * one sample for each step until they come to rest, and `Interpolate` spreads however many there
 * are evenly over 0..1. Rates and time steps therefore shape a curve but do not set how long it
 * plays.
 */
#include "shell/effects/Parametric.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "shell/scene/GameTime.h"

namespace {

constexpr float kRestDistance = 0.0001f;
constexpr float kRestSpeed = 0.001f;

}  // namespace

Parametric Parametric::Approach(float rate) {
    Parametric easing;
    easing.InitDiffSpeed(rate, kSimulationStep);
    return easing;
}

Parametric Parametric::Spring(float stiffness, float velocity, float damping) {
    Parametric easing;
    easing.InitDiffAccel(stiffness, velocity, damping, kSimulationStep);
    return easing;
}

void Parametric::InitLinear() {
    m_samples.Resize(2);
    m_samples[0] = 0;
    m_samples[1] = 1;
}

void Parametric::InitFunc(float (*function)(float), float amplitude, float offset, float frequency,
                          float phase, float step) {
    assert(step > 0);
    m_samples.RemoveAll();
    float s = 0;
    while (s <= 1) {
        m_samples.Push(offset + amplitude * function(phase + frequency * s));
        s += step;
    }
}

void Parametric::InitDiffSpeed(float rate, float dt) {
    // The gap to 1 is multiplied by 1 - `rate * dt` each step, and shrinks only within these
    // limits. At 0.5 the samples run 0, 0.5, 0.75.
    assert(rate * dt > 0 && rate * dt < 2);
    m_samples.RemoveAll();
    float x = 0;
    while (std::abs(1 - x) > kRestDistance) {
        m_samples.Push(x);
        x += (1 - x) * rate * dt;
    }
    m_samples.Push(1);
}

void Parametric::InitDiffAccel(float stiffness, float velocity, float damping, float dt) {
    m_samples.RemoveAll();
    float x = 0;
    // Both tests are needed, since a spring that overshoots passes 1 at speed.
    while (std::abs(1 - x) > kRestDistance || std::abs(velocity) > kRestSpeed) {
        m_samples.Push(x);
        const float acceleration = (1 - x) * stiffness - velocity * damping;
        // The position needs the velocity from the start of the step, so it is updated first.
        x = x + acceleration * dt * dt / 2 + velocity * dt;
        velocity += acceleration * dt;
    }
    m_samples.Push(1);
}

float Parametric::Interpolate(float u) const {
    const float segments = m_samples.GetCount() - 1;
    const float position = u * segments;
    if (segments < 1 || !(position > -1)) return u;

    // The cap keeps `i + 1` inside the table. With five samples, `u` = 0.6 gives position 2.4, so
    // `i` = 2 and `t` = 0.4; `u` = 1 gives `i` = 3 and `t` = 1.
    const int i = static_cast<int>(std::min(position, segments - 1));
    const float low = i / segments;
    const float high = (i + 1) / segments;
    const float t = (u - low) / (high - low);
    return (1 - t) * m_samples[i] + t * m_samples[i + 1];
}
