#pragma once

#include "framework/core/Transform.h"

/// Something that moves on the ramp and above it: the rider, or his board once he has lost it.
struct Body {
    /// Moves for `dt` seconds and keeps to the ramp. True when it touched the ramp, with
    /// `touched` as the normal that points into the surface.
    bool Advance(const QLX::Vec3& acceleration, float dt, QLX::Vec3& touched);

    /// Along the surface that was last touched.
    QLX::Vec3 Tangent() const;
    /// The angle at which the body stands on that surface.
    float SurfaceAngle() const;
    /// Turns towards the surface's angle, by `rate` times the difference in a second.
    void SettleOnSurface(float rate, float dt);
    /// The picture's place: turned by the angle and moved to the position.
    QLX::Transform Placement() const;

    QLX::Vec3 position;
    QLX::Vec3 velocity;
    QLX::Vec3 normal;  ///< Points into the surface that was last touched.
    float angle = 0;   ///< Radians.
};
