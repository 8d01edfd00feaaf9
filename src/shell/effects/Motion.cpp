/*
 * Turns one clock into a transform by reading three independent channels. Each channel takes its
 * delay off the clock, makes a share of its duration from the rest, eases that share and looks it
 * up along its path.
 */
#include "shell/effects/Motion.h"

#include <algorithm>

#include "framework/core/Math.h"

using namespace QLX;

void Motion::Reset() {
    m_pos.Hold({0, 0, 0});
    m_angle.Hold({0, 0, 0});
    m_scale.Hold({1, 1, 1});
    m_clock = 0;
}

Transform Motion::Interpolate() const {
    const Vec3 angle = m_angle.ValueAt(m_clock);
    Transform transform;
    // Keep this order: turns about different axes give another result when swapped.
    transform.RotateX(angle.x);
    transform.RotateY(angle.y);
    transform.RotateZ(angle.z);
    transform.Scale(m_scale.ValueAt(m_clock));
    transform.SetTranslation(m_pos.ValueAt(m_clock));
    return transform;
}

// A path of one node has nothing to move towards. The timing is left alone.
void Motion::Channel::Hold(const Vec3& value) {
    easing.InitLinear();
    path.Clear();
    path.AddNode(value);
}

void Motion::Channel::Set(const Vec3& from, const Vec3& to, const Parametric& newEasing,
                          Timing newTiming) {
    path.Clear();
    path.AddNode(from);
    path.AddNode(to);
    easing = newEasing;
    timing = newTiming;
}

void Motion::Channel::Set(const Path& newPath, const Parametric& newEasing, Timing newTiming) {
    path = newPath;
    easing = newEasing;
    timing = newTiming;
}

Vec3 Motion::Channel::ValueAt(float clock) const {
    const float progress = ShareOfTime(clock - timing.delay, timing.duration);

    Vec3 value;
    path.Interpolate(easing.Interpolate(progress), value);
    return value;
}
