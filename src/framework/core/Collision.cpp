/*
 * Sweeps a sphere against one-sided edges and turns a hit into a new position and velocity.
 * `SphereEdgeCollision` builds a `Sweep` for one edge, which looks for an overlap first and for a
 * later touch after that. Both `Collide` functions wrap it in a `Body`, choose one hit and hand it
 * to `Deflect`. The results `t`, `u` and `push` travel by reference: they are preset before the
 * sweep, and each route through it overwrites just those it computes.
 */
#include "framework/core/Collision.h"

#include <cmath>
#include <optional>

#include "framework/core/Math.h"
#include "framework/core/Path.h"
#include "framework/core/Quadratic.h"

namespace QLX {
namespace {

/// What `t` and `u` hold when they were not computed: far outside 0 to 1.
constexpr float kUnset = 100;
/// A slower move into an end point than this is no collision.
constexpr float kGrazingSpeed = 0.0001f;
/// A push is added to the velocity as if it had taken one simulation step.
constexpr float kStepsPerSecond = 80;
constexpr float kEdgeMiddle = 0.5f;

bool IsOnEdge(float u) {
    return u >= 0 && u <= 1;
}

/// A sphere's move as one edge sees it.
class Sweep {
public:
    // Half the sum of the two end motions is taken off the sphere's move, so the rest of the sweep
    // can treat the edge as resting.
    Sweep(const Vec3& position, const Vec3& direction, float step, float radius, const Edge2& edge)
        : m_position(position),
          m_ownDirection(direction),
          m_step(step),
          m_radius(radius),
          m_edge(edge),
          m_move(step * direction - (edge.startMotion + edge.endMotion) / 2),
          m_direction(m_move),
          m_moveLength(m_direction.Normalize()),
          m_height(VecDot(position - edge.start, edge.normal)),
          m_rise(static_cast<double>(m_move.x) * edge.normal.x +
                 static_cast<double>(m_move.y) * edge.normal.y +
                 static_cast<double>(m_move.z) * edge.normal.z) {}

    // A centre behind the edge's line gives no contact, which makes the edge one-sided. An overlap
    // is reported at `t` = 0. If the sphere is near the line but clear of the end point, the
    // search goes on to a later touch, for which `push` stays zero.
    Contact Run(float& t, float& u, Vec3& push) const {
        if (m_height < 0) return Contact::None;
        if (m_height <= m_radius) {
            u = m_edge.ParameterOf(m_position);
            if (const Contact overlap = FindOverlap(u, push); overlap != Contact::None) {
                t = 0;
                return overlap;
            }
        }
        return !IsReceding() && FindTouch(t, u) ? Contact::Approaching : Contact::None;
    }

private:
    // A move along the edge counts as receding too. `Run` asks this before `FindTouch`, which
    // divides by `m_rise`.
    bool IsReceding() const { return m_rise > 0 || IsZero(static_cast<float>(m_rise)); }

    // Beside the edge the push follows the normal: radius 4 and height 3 give a push of 1. Beyond
    // an end, the nearest point is the end point, so the push runs from there to the centre.
    // `Grazing` returns before any push is set.
    Contact FindOverlap(float u, Vec3& push) const {
        if (IsOnEdge(u)) {
            push = m_edge.normal * (m_radius - m_height);
        } else {
            Vec3 away = m_position - (u < 0 ? m_edge.start : m_edge.end);
            const float distance = away.Normalize();
            if (distance > m_radius) return Contact::None;
            if (VecDot(m_move, away) >= -kGrazingSpeed) return Contact::Grazing;
            push = away * (m_radius - distance);
        }
        return IsReceding() ? Contact::Receding : Contact::Approaching;
    }

    bool FindTouch(float& t, float& u) const {
        // `m_rise` is negative here. Height 10, radius 4 and a rise of -12 give (4 - 10) / -12 =
        // 0.5, so the sphere meets the line half way through its move.
        const double lineTime = (m_radius - m_height) / m_rise;
        const auto travel = static_cast<float>(m_moveLength * lineTime);
        u = m_edge.ParameterOf(m_position + m_direction * travel);
        // The end points lie on the line, so a sphere that does not reach the line within this
        // move cannot reach them either. `u` has been overwritten by now, but `t` still holds
        // `kUnset`.
        if (lineTime > 1) return false;
        // A negative time means that the sphere already reaches over the line, beyond one of the
        // ends; then just an end point can stop it.
        if (lineTime < 0 || !IsOnEdge(u)) return FindEndPointTouch(t, u);
        t = static_cast<float>(lineTime);
        return true;
    }

    bool FindEndPointTouch(float& t, float& u) const {
        const std::optional<float> toStart = DistanceAhead(m_edge.start);
        const std::optional<float> toEnd = DistanceAhead(m_edge.end);
        if (!toStart && !toEnd) return false;
        // With both end points ahead, the nearer one along the track is tested; a tie goes to the
        // end.
        const bool startFirst = !toEnd || (toStart && *toStart < *toEnd);

        const Vec3 offset = m_position - (startFirst ? m_edge.start : m_edge.end);
        Quadratic touch;
        // Solves |offset + t * move| = radius for `t`, with both sides squared. A root above 1 is
        // passed on, so callers must compare `t` with 1 themselves.
        const int roots = touch.Solve(m_moveLength * m_moveLength, 2 * VecDot(offset, m_move),
                                      VecDot(offset, offset) - m_radius * m_radius);
        if (roots == 0 || touch.root0 < 0) return false;
        t = touch.root0;
        u = m_edge.ParameterOf(m_position + m_step * t * m_ownDirection);
        return true;
    }

    /// Nothing when the point lies behind the sphere or beside its track.
    std::optional<float> DistanceAhead(const Vec3& point) const {
        // The cross product with the z axis lies in the screen plane at right angles to the track,
        // so its dot product with the offset measures the sideways distance.
        const Vec3 offset = point - m_position;
        const float aside = std::abs(VecDot(offset, VecCross(m_direction, kAxisZ)));
        const float ahead = VecDot(offset, m_direction);
        if (aside > m_radius || ahead < 0) return std::nullopt;
        return ahead;
    }

    Vec3 m_position;
    Vec3 m_ownDirection;
    float m_step;
    float m_radius;
    // Held by reference, so the edge must outlive the sweep.
    const Edge2& m_edge;
    Vec3 m_move;  ///< Relative to the edge, as is `m_direction`.
    // Must stay declared between `m_move` and `m_moveLength`: it is copied from the one, and the
    // initialiser of the other normalises it and keeps the former length.
    Vec3 m_direction;
    float m_moveLength;
    float m_height;  ///< Of the centre above the edge's line.
    double m_rise;   ///< What the move adds to that height.
};

struct Hit {
    float u = 0;
    Vec3 push;

    // Ranks hits in `Collide` and weighs the neighbour in `BlendedNormal`. For hits that
    // `Body::Test` lets through it runs from 0 in the middle to 0.5 at the ends.
    float OffCentre() const { return std::abs(u - kEdgeMiddle); }
};

/// The body that `Collide` moves, about to repeat its last move.
class Body {
public:
    // The sweep starts at `to`: a body that went from x = 0 to x = 3 is tested on its way from 3
    // to 6.
    Body(const Vec3& from, const Vec3& to)
        : m_position(to), m_direction(to - from), m_step(m_direction.Normalize()) {}

    std::optional<Hit> Test(const Edge2& edge) const {
        Hit hit;
        float t = 0;
        const Contact contact = SphereEdgeCollision(m_position, m_direction, m_step,
                                                    kCollisionRadius, edge, t, hit.u, hit.push);
        // Overlaps beyond an end have `u` outside 0 to 1 and are dropped here. A receding overlap
        // beside the edge still counts, so the body is pushed out even while it leaves.
        if (contact != Contact::None && t <= 1 && IsOnEdge(hit.u)) return hit;
        return std::nullopt;
    }

private:
    Vec3 m_position;
    Vec3 m_direction;
    float m_step;
};

/// Half way to the neighbour's normal at either end of the edge, and not normalised.
Vec3 BlendedNormal(const Array<Edge2>& edges, int index, const Hit& hit) {
    // The chain must be in order, with the previous edge at this one's start. At `u` = 0.9 the
    // share is 0.4, giving 0.4 of the next normal and 0.6 of this one.
    const int neighbour = hit.u < kEdgeMiddle ? index - 1 : index + 1;
    if (!edges.IsValidIndex(neighbour)) return edges[index].normal;
    const float share = hit.OffCentre();
    return share * edges[neighbour].normal + (1 - share) * edges[index].normal;
}

// A touch that lies ahead has a zero push, so just the velocity changes. The projection comes last
// and so also acts on the speed that the push added. It removes the whole part along a unit
// normal, and less along a shorter, blended one.
void Deflect(const Hit& hit, const Vec3& normal, Vec3& position, Vec3& velocity) {
    position += hit.push;
    velocity += kStepsPerSecond * hit.push;
    velocity -= VecDot(normal, velocity) * normal;
}

}  // namespace

// Turning the direction by minus a quarter about the z axis gives the normal, so swapping the end
// points swaps the solid side.
Edge2::Edge2(const Vec3& from, const Vec3& to) : start(from), end(to), direction(to - from) {
    length = direction.Normalize();
    normal = direction;
    RotateVec3(-kHalfPi, kAxisZ, normal);
}

// Not clamped: on an edge from (0, 0) to (10, 0), the point (3, 7) gives 0.3 and (-5, 0) gives
// -0.5. The length must not be zero.
float Edge2::ParameterOf(const Vec3& point) const {
    return VecDot(point - start, direction) / length;
}

Contact SphereEdgeCollision(const Vec3& position, const Vec3& direction, float step, float radius,
                            const Edge2& edge, float& t, float& u, Vec3& push) {
    t = u = kUnset;
    push = {};
    return Sweep(position, direction, step, radius, edge).Run(t, u, push);
}

bool Collide(const Array<Edge2>& edges, const Vec3& from, Vec3& to, Vec3& velocity, Vec3& normal) {
    const Body body(from, to);
    Hit best;
    int bestIndex = -1;
    for (int i = 0; i < edges.GetCount(); ++i) {
        const std::optional<Hit> hit = body.Test(edges[i]);
        // Hits at `u` = 0.9 and 0.4 lie 0.4 and 0.1 off centre, so the second wins. Equal hits
        // keep the lower index.
        if (hit && (bestIndex < 0 || hit->OffCentre() < best.OffCentre())) {
            best = *hit;
            bestIndex = i;
        }
    }
    // Without a hit, `to`, `velocity` and `normal` keep their values.
    if (bestIndex < 0) return false;
    normal = BlendedNormal(edges, bestIndex, best);
    Deflect(best, normal, to, velocity);
    return true;
}

bool Collide(const Path& path, const Vec3& from, Vec3& to, Vec3& velocity, Vec3& normal) {
    const Body body(from, to);
    // Each edge runs from a node to the one before it, which decides the side its normal points
    // to. A path of fewer than two nodes has no edges and gives false.
    for (int i = path.GetNodeCount() - 1; i > 0; --i) {
        const Edge2 edge(path.GetNodePos(i), path.GetNodePos(i - 1));
        if (const std::optional<Hit> hit = body.Test(edge)) {
            normal = edge.normal;
            Deflect(*hit, normal, to, velocity);
            return true;
        }
    }
    return false;
}

}  // namespace QLX
