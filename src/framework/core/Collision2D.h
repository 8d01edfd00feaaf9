#pragma once

#include "framework/core/Vector.h"

// Circles, lines and arcs in the plane.
namespace QLX {

/// The time of a contact that never happens.
inline constexpr float kNoCollision = -1;

struct Edge {
    void Initialize(const Vec2& from, const Vec2& to);

    Vec2 start;
    Vec2 end;
    Vec2 delta;
    Vec2 normal;  ///< To the left of `delta`.
    float length = 0;
    float lengthSquared = 0;
};

/// When two circles of these diameters first touch, given the position and velocity of one
/// relative to the other. 0 if they touch now; negative if they did in the past.
float GetCollisionTime(float dx, float dy, float dvx, float dvy, float sizeA, float sizeB);

/// When a moving circle touches the front of an edge, between its ends.
float GetEdgeCollisionTime(const Vec2& position, float radius, const Edge& edge,
                           const Vec2& velocity);

/// The point on a circle of diameter `size` that faces `toward`.
Vec2 GetCollisionPos(const Vec2& centre, float size, const Vec2& toward);

/// Whether the move from `a` to `b` runs into the line that the left side of a moving circle
/// traces. If so, `b` is pulled back to that line, which is the fraction `t` of the move.
bool LineCollision(const Vec2& position, const Vec2& velocity, float radius, const Vec2& a, Vec2& b,
                   float& t);

/// Crosses two endless lines, at `t` along the first and `s` along the second, and moves `b2` to
/// the crossing. False when they are parallel.
bool LineIntersection(const Vec2& a1, const Vec2& a2, const Vec2& b1, Vec2& b2, float& t, float& s);

/// Finds the crossing of a line and a circle that is nearest to `point`: `t` along the line, and
/// `u` along the arc, 0 at `angle0` and 1 at `angle1`. False when the line misses the circle.
bool LineArcIntersect(const Vec2& point, const Vec2& direction, const Vec2& centre, float radius,
                      float angle0, float angle1, float& t, float& u);

}  // namespace QLX
