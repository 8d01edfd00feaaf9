#pragma once

#include "framework/core/Path.h"
#include "framework/core/Transform.h"
#include "shell/effects/Parametric.h"

/// Animates a position, three angles (radians about x, y and z) and a scale against one clock.
/// Each follows a path, with an easing, a duration and a delay (seconds) of its own.
class Motion {
public:
    Motion() { Reset(); }

    /// Back to the identity and clock 0. Durations and delays stay.
    void Reset();

    void SetPos(const QLX::Vec3& from, const QLX::Vec3& to, const Parametric& easing,
                float duration, float delay) {
        m_pos.Set(from, to, easing, {duration, delay});
    }
    void SetAngle(const QLX::Vec3& from, const QLX::Vec3& to, const Parametric& easing,
                  float duration, float delay) {
        m_angle.Set(from, to, easing, {duration, delay});
    }
    void SetScale(const QLX::Vec3& from, const QLX::Vec3& to, const Parametric& easing,
                  float duration, float delay) {
        m_scale.Set(from, to, easing, {duration, delay});
    }

    void SetPos(const QLX::Path& path, const Parametric& easing, float duration, float delay) {
        m_pos.Set(path, easing, {duration, delay});
    }
    void SetAngle(const QLX::Path& path, const Parametric& easing, float duration, float delay) {
        m_angle.Set(path, easing, {duration, delay});
    }
    void SetScale(const QLX::Path& path, const Parametric& easing, float duration, float delay) {
        m_scale.Set(path, easing, {duration, delay});
    }

    void SetPosFunc(const Parametric& easing) { m_pos.easing = easing; }
    void SetAngleFunc(const Parametric& easing) { m_angle.easing = easing; }
    void SetScaleFunc(const Parametric& easing) { m_scale.easing = easing; }

    void SetPosTime(float duration, float delay) { m_pos.timing = {duration, delay}; }
    void SetAngleTime(float duration, float delay) { m_angle.timing = {duration, delay}; }
    void SetScaleTime(float duration, float delay) { m_scale.timing = {duration, delay}; }

    void Start(float delay) { m_clock = -delay; }
    void SetTime(float time) { m_clock = time; }
    void AddTime(float dt) { m_clock += dt; }
    float GetTime() const { return m_clock; }

    /// The transform at the clock's time: it scales, then turns, then moves.
    QLX::Transform Interpolate() const;

private:
    struct Timing {
        float duration = 1;
        float delay = 0;
    };

    struct Channel {
        Parametric easing;
        QLX::Path path;
        Timing timing;

        void Hold(const QLX::Vec3& value);
        void Set(const QLX::Vec3& from, const QLX::Vec3& to, const Parametric& newEasing,
                 Timing newTiming);
        void Set(const QLX::Path& newPath, const Parametric& newEasing, Timing newTiming);
        QLX::Vec3 ValueAt(float clock) const;
    };

    Channel m_pos;
    Channel m_angle;
    Channel m_scale;
    float m_clock = 0;
};
