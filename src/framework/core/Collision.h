#pragma once

#include "framework/core/Array.h"
#include "framework/core/Vector.h"

// A sphere against one-sided edges in the screen plane.
namespace QLX {

class Path;

/// The radius of the body that `Collide` moves.
inline constexpr float kCollisionRadius = 4;

/// An edge that is solid only from the side its normal points to.
struct Edge2 {
    Edge2() = default;
    /// A resting edge. If it runs from right to left on the screen, it faces up.
    Edge2(const Vec3& from, const Vec3& to);

    /// How far along the edge a point lies: 0 level with the start, 1 with the end.
    float ParameterOf(const Vec3& point) const;

    Vec3 start;
    Vec3 end;
    Vec3 startMotion;  ///< How far the end points move during a sweep.
    Vec3 endMotion;
    Vec3 normal;
    Vec3 direction;
    float length = 0;
};

enum class Contact {
    None = -1,
    Receding,     ///< Overlapping, but not moving further in.
    Approaching,  ///< Overlapping and moving in, or touching later in the move.
    Grazing,      ///< Touching an end point without moving into it.
};

/// Sweeps a sphere by `step` * `direction` against the front of an edge. `t` is the fraction of
/// the move at contact, and may pass 1; `u` is the edge's parameter there; `push` undoes an
/// overlap.
Contact SphereEdgeCollision(const Vec3& position, const Vec3& direction, float step, float radius,
                            const Edge2& edge, float& t, float& u, Vec3& push);

/// Tests a body that has just moved to `to`, and would move as far again, against a chain of edges.
/// On a hit, pushes it out of the edge touched nearest its middle, turns its velocity along the
/// surface, and gives that edge's normal blended with the nearer neighbour's.
bool Collide(const Array<Edge2>& edges, const Vec3& from, Vec3& to, Vec3& velocity, Vec3& normal);

/// The same against a path taken backwards. The first edge touched wins, and nothing is blended.
bool Collide(const Path& path, const Vec3& from, Vec3& to, Vec3& velocity, Vec3& normal);

}  // namespace QLX
