#pragma once

#include "framework/core/Array.h"

/// An easing: evenly spaced samples over 0..1, read back by linear interpolation. It starts as the
/// straight line. Making one allocates; copying into one that is large enough does not.
class Parametric {
public:
    /// `InitDiffSpeed` and `InitDiffAccel` at the game's simulation step.
    static Parametric Approach(float rate);
    static Parametric Spring(float stiffness, float velocity, float damping);

    Parametric() { InitLinear(); }

    void InitLinear();
    void InitData(const QLX::Array<float>& samples) { m_samples = samples; }
    /// Samples `offset + amplitude * function(phase + frequency * s)` for s = 0, `step`, ... <= 1.
    void InitFunc(float (*function)(float), float amplitude, float offset, float frequency,
                  float phase, float step);
    /// Each sample closes `rate * dt` of the gap to 1, which must lie between 0 and 2.
    void InitDiffSpeed(float rate, float dt);
    /// A damped spring from 0 until it rests at 1. With little damping it overshoots.
    void InitDiffAccel(float stiffness, float velocity, float damping, float dt);

    /// Above 1 the last segment goes on. Fewer than two samples give `u` back.
    float Interpolate(float u) const;

    const QLX::Array<float>& GetSamples() const { return m_samples; }

private:
    QLX::Array<float> m_samples;
};
