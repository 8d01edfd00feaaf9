/*
 * Moves a body under constant acceleration, keeps it to the ramp's edges and derives its angle and
 * placement from what it touched.
 */
#include "game/skater/Body.h"

#include "game/skater/VertData.h"

using namespace QLX;

// `normal` is left as it was: the caller decides whether a touch counts and stores `touched`
// itself.
bool Body::Advance(const Vec3& acceleration, float dt, Vec3& touched) {
    const Vec3 from = position;
    position += velocity * dt + acceleration * dt * dt / 2;
    velocity += acceleration * dt;

    Vec3 outward;
    if (!Collide(g_vg.edges, from, position, velocity, outward)) return false;
    touched = -outward;
    return true;
}

Vec3 Body::Tangent() const {
    // On a flat floor the normal is (0, 1, 0), which gives the tangent (1, 0, 0).
    return VecCross(normal, kAxisZ);
}

float Body::SurfaceAngle() const {
    const Vec3 tangent = Tangent();
    return VecAngle(tangent.x, -tangent.y);
}

void Body::SettleOnSurface(float rate, float dt) {
    angle += (SurfaceAngle() - angle) * dt * rate;
}

Transform Body::Placement() const {
    Transform placement;
    placement.Rotate(kAxisZ, angle);
    placement.SetTranslation(position);
    return placement;
}
