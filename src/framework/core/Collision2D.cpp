/*
 * Computes when moving circles touch each other or an edge, and where lines cross lines, circles
 * and arcs. The circle tests square a distance condition into a quadratic in time and take `root0`
 * as the touch; the line tests divide cross products. No state is kept between calls, but an
 * `Edge` must have been through `Initialize` before `GetEdgeCollisionTime` reads its derived
 * fields.
 */
#include "framework/core/Collision2D.h"

#include <cmath>

#include "framework/core/Math.h"
#include "framework/core/Quadratic.h"

namespace QLX {
namespace {

float Dot(const Vec2& a, const Vec2& b) {
    return a.x * b.x + a.y * b.y;
}

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 LeftOf(const Vec2& direction) {
    return {-direction.y, direction.x};
}

// The start counts and the end does not, so a point level with the joint of two edges in a
// straight row belongs to one of them.
bool IsBeside(const Edge& edge, const Vec2& point) {
    const float u = Dot(point - edge.start, edge.delta) / edge.lengthSquared;
    return u >= 0 && u < 1;
}

// Rounding can put a present touch slightly below 0, where it would read as one in the past.
float SnapToZero(float time) {
    return IsZero(time) ? 0 : time;
}

}  // namespace

void Edge::Initialize(const Vec2& from, const Vec2& to) {
    start = from;
    end = to;
    delta = end - start;
    lengthSquared = Dot(delta, delta);
    length = std::sqrt(lengthSquared);
    // An edge without length keeps a zero normal instead of dividing by zero.
    normal = length > 0 ? LeftOf(delta) / length : LeftOf(delta);
}

// An offset of 10, a speed of -2 and two sizes of 4 give a reach of 4 and the roots 3 and 7; the
// circles touch at 3 and part at 7.
float GetCollisionTime(float dx, float dy, float dvx, float dvy, float sizeA, float sizeB) {
    const Vec2 offset{dx, dy};
    const Vec2 velocity{dvx, dvy};
    const float reach = (sizeA + sizeB) / 2;
    const float gap = Dot(offset, offset) - reach * reach;
    if (gap < 0 || IsZero(gap)) return 0;

    Quadratic touch;
    if (touch.Solve(Dot(velocity, velocity), 2 * Dot(offset, velocity), gap) == 0) {
        return kNoCollision;
    }
    return SnapToZero(touch.root0);
}

float GetEdgeCollisionTime(const Vec2& position, float radius, const Edge& edge,
                           const Vec2& velocity) {
    // Moving along the edge or out through its front is no collision, even during an overlap.
    if (Dot(velocity, edge.normal) >= 0) return kNoCollision;

    // The distance from the edge's line and its rate of change, both times the edge's length.
    const float distance = Cross(position - edge.start, edge.delta);
    const float rate = Cross(velocity, edge.delta);
    if (std::abs(distance / edge.length) <= radius && IsBeside(edge, position)) return 0;

    Quadratic touch;
    // Keeping the factor of the edge's length avoids a division. With length 2, radius 1, a height
    // of 5 and an approach of 2, `distance` is -10, `rate` is 4 and `gap` is 96. The roots are 2
    // and 3, and at time 2 the height is 1.
    const float gap = distance * distance - edge.lengthSquared * radius * radius;
    if (touch.Solve(rate * rate, 2 * rate * distance, gap) == 0) return kNoCollision;
    const float time = SnapToZero(touch.root0);
    return IsBeside(edge, position + time * velocity) ? time : kNoCollision;
}

Vec2 GetCollisionPos(const Vec2& centre, float size, const Vec2& toward) {
    const Vec2 offset = toward - centre;
    const float distance = std::sqrt(Dot(offset, offset));
    // Coinciding points give no direction to go in, so the centre itself is returned.
    return IsZero(distance) ? centre : centre + offset * (size / 2 / distance);
}

bool LineCollision(const Vec2& position, const Vec2& velocity, float radius, const Vec2& a, Vec2& b,
                   float& t) {
    constexpr float kLeastApproach = 0.001f;
    t = 0;
    Vec2 left = LeftOf(velocity);
    if (const double squared = Dot(velocity, velocity); squared >= kDoubleEpsilon) {
        left = left / static_cast<float>(std::sqrt(squared));
    }
    const Vec2 move = b - a;
    const float crossing = Cross(move, velocity);
    // The move must go against `left` by more than the threshold, so it has to come from outside
    // the circle's left side.
    if (Dot(left, move) >= -kLeastApproach || IsZero(crossing)) return false;

    t = Cross(velocity, a - (position + left * radius)) / crossing;
    // There is no lower bound: if `a` is already past the line, `t` is negative and `b` lands
    // behind `a`, back on the line. Above 1, `b` stays as it was.
    if (t > 1) return false;
    b = a + move * t;
    return true;
}

bool LineIntersection(const Vec2& a1, const Vec2& a2, const Vec2& b1, Vec2& b2, float& t,
                      float& s) {
    t = s = 0;
    const Vec2 alongA = a2 - a1;
    const Vec2 alongB = b2 - b1;
    const float crossing = Cross(alongA, alongB);
    if (IsZero(crossing)) return false;

    // Neither result is clamped. For (0, 0) to (4, 0) and (1, -1) to (1, 1), `crossing` is 8, `t`
    // is 0.25, `s` is 0.5 and `b2` becomes (1, 0).
    t = Cross(b1 - a1, alongB) / crossing;
    s = Cross(b1 - a1, alongA) / crossing;
    b2 = b1 + alongB * s;
    return true;
}

bool LineArcIntersect(const Vec2& point, const Vec2& direction, const Vec2& centre, float radius,
                      float angle0, float angle1, float& t, float& u) {
    t = u = 0;
    const Vec2 offset = point - centre;
    Quadratic crossings;
    const int roots = crossings.Solve(Dot(direction, direction), 2 * Dot(direction, offset),
                                      Dot(offset, offset) - radius * radius);
    if (roots == 0) return false;

    // Nearness ignores the sign, so the crossing may lie behind `point`.
    const bool firstIsNearer = roots == 1 || std::abs(crossings.root0) < std::abs(crossings.root1);
    t = firstIsNearer ? crossings.root0 : crossings.root1;
    const Vec2 spoke = point + direction * t - centre;
    // `u` may fall outside 0 to 1, which means that the crossing is off the arc. The two angles
    // must differ.
    u = (VecAngle(spoke.x, spoke.y) - angle0) / (angle1 - angle0);
    return true;
}

}  // namespace QLX
