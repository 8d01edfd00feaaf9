/*
 * Stores a polyline whose nodes carry their distance from the first node, so that a fraction of
 * the length becomes a distance and then a segment. Adding and inserting nodes keeps those
 * distances up to date. Positions, tangents and projections all build on the same plain
 * differences between neighbouring nodes, which are not normalised. Whatever reads a segment needs
 * at least two nodes, so the public queries deal with shorter paths first.
 */
#include "framework/core/Path.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Math.h"
#include "framework/core/Spline.h"

namespace QLX {

void Path::Clear() {
    m_nodes.RemoveAll();
    m_closed = false;
}

void Path::AddNode(float x, float y, float z) {
    AddNode(Vec3{x, y, z});
}

void Path::AddNode(const Vec2& position) {
    AddNode(position.x, position.y);
}

void Path::AddNode(const Vec3& position) {
    m_nodes.Push(MakeNode(GetNodeCount(), position));
}

void Path::InsertNode(int index, const Vec3& position) {
    if (!m_nodes.IsValidIndex(index)) return AddNode(position);
    const PathNode node = MakeNode(index, position);
    // The extra length that the new node brings to every later one. With nodes at (0, 0) and (6,
    // 0), inserting (0, 8) at index 1 gives 8 + 10 - 6 = 12, so the old last node moves from 6 to
    // 18. The distances are shifted before the insertion, while `index` still means the old node.
    const float detour = node.dist + VecLength(position - GetNodePos(index)) - m_nodes[index].dist;
    for (int i = index; i < GetNodeCount(); ++i) m_nodes[i].dist += detour;
    m_nodes.Insert(index, node);
}

void Path::Load(const Spline& spline, int segments) {
    Clear();
    // At least 1 keeps the division valid. With 0 segments the loop still adds the sample at t =
    // 0.
    const float step = 1.0f / std::max(segments, 1);
    float t = 0;
    for (int i = 0; i <= segments; ++i, t += step) {
        Vec3 position;
        spline.Interpolate(t, position);
        AddNode(position);
    }
}

Vec3 Path::GetNodePos(int index) const {
    const PathNode& node = m_nodes[index];
    return {node.x, node.y, node.z};
}

// The way from the last node back to the first is not counted, even when the path is closed.
float Path::GetLength() const {
    return m_nodes.IsEmpty() ? 0 : m_nodes.Last().dist;
}

void Path::Interpolate(float t, Vec3& out) const {
    if (GetNodeCount() < 2) {
        out = m_nodes.IsEmpty() ? Vec3{} : GetNodePos(0);
        return;
    }
    const float distance = t * GetLength();
    const int segment = FindSegment(distance);
    const float span = SpanOf(segment);
    out = GetNodePos(segment);
    // Nodes at the same place make a span of 0, which must not be divided by; the segment's start
    // is the answer then. With distances 0, 4 and 10, t = 0.7 gives 7, which is half way along
    // segment 1.
    if (!IsZero(span)) out += Outgoing(segment) * ((distance - m_nodes[segment].dist) / span);
}

void Path::Interpolate(float t, Vec2& out) const {
    Interpolate(t, out.x, out.y);
}

void Path::Interpolate(float t, float& x, float& y, float& z) const {
    Vec3 position;
    Interpolate(t, position);
    x = position.x;
    y = position.y;
    z = position.z;
}

void Path::Interpolate(float t, float& x, float& y) const {
    float z = 0;
    Interpolate(t, x, y, z);
}

int Path::GetNearestNode(const Vec3& point) const {
    int nearest = -1;
    float nearestSquared = 0;
    for (int i = 0; i < GetNodeCount(); ++i) {
        const Vec3 offset = GetNodePos(i) - point;
        const float squared = VecDot(offset, offset);
        // Squares order as the lengths do, and of equally near nodes the first is kept.
        if (nearest < 0 || squared < nearestSquared) {
            nearest = i;
            nearestSquared = squared;
        }
    }
    return nearest;
}

float Path::GetNearestPos(const Vec3& point) const {
    const int nearest = GetNearestNode(point);
    // This also covers an empty path, where the index is -1, and a single node, so a segment
    // exists below.
    if (nearest <= 0 || IsZero(GetLength())) return 0;

    // Tries the segment before the nearest node, then the one after it if the point lies past the
    // end. With nodes at x = 0, 4 and 10 and the point (5, 1), the fractions are 1.25 and then
    // 1/6, so the result is (4 + 1) / 10 = 0.5.
    int segment = nearest - 1;
    float fraction = ProjectOntoSegment(segment, point);
    if (fraction > 1 && nearest < GetNodeCount() - 1) {
        fraction = ProjectOntoSegment(++segment, point);
    }
    if (fraction > 1) return m_nodes[segment + 1].dist / GetLength();
    return (m_nodes[segment].dist + std::max(fraction, 0.0f) * SpanOf(segment)) / GetLength();
}

float Path::GetTangent(float t, Vec3& out) const {
    out = {};
    if (GetNodeCount() < 2) return 0;
    // A closed path wraps, so 1.25 reads as 0.25 and -0.25 as 0.75; an open one stops at its ends.
    const float distance = (m_closed ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f)) * GetLength();
    const int segment = FindSegment(distance);
    const float along = distance - m_nodes[segment].dist;
    const float span = SpanOf(segment);
    const float half = span / 2;

    // The neighbouring segment counts fully at the node they share, and not at all half way along.
    if (along < half) {
        out = Outgoing(segment) + Incoming(segment) * (1 - along / half);
    } else {
        // `Incoming(segment + 1)` is this same segment, seen from its end node. With a span of 10
        // and 8 along it, `fromEnd` is 0.4 and the next segment weighs 0.6. A span of 0 also comes
        // here, hence the test of `half`.
        const float fromEnd = half > 0 ? (span - along) / half : 0;
        out = Outgoing(segment + 1) * (1 - fromEnd) + Incoming(segment + 1);
    }
    return out.Normalize();
}

float Path::GetTangent(float t, Vec2& out) const {
    Vec3 tangent;
    const float length = GetTangent(t, tangent);
    out = {tangent.x, tangent.y};
    return length;
}

Vec3 Path::GetNodeTangent(int index) const {
    if (GetNodeCount() < 2) return {};
    // The differences keep their lengths, so the longer segment pulls the tangent further towards
    // itself.
    Vec3 tangent = Incoming(index) + Outgoing(index);
    tangent.Normalize();
    return tangent;
}

PathNode Path::MakeNode(int index, const Vec3& position) const {
    PathNode node{position.x, position.y, position.z};
    if (index > 0) {
        node.dist = m_nodes[index - 1].dist + VecLength(position - GetNodePos(index - 1));
    }
    return node;
}

// Stops at the last segment, so distances past the end stay there and negative ones give 0. A
// distance exactly on an inner node belongs to the segment that starts there.
int Path::FindSegment(float distance) const {
    const int last = GetNodeCount() - 2;
    int segment = 0;
    while (segment < last && distance >= m_nodes[segment + 1].dist) ++segment;
    return segment;
}

float Path::SpanOf(int segment) const {
    return m_nodes[segment + 1].dist - m_nodes[segment].dist;
}

float Path::ProjectOntoSegment(int segment, const Vec3& point) const {
    const Vec3 along = Outgoing(segment);
    const Vec3 offset = point - GetNodePos(segment);
    // Equals the cross product of `along` and `offset` times minus the squared length of `along`.
    // It vanishes for a point on the line and for a segment without length, so the division below
    // never meets a zero `along`.
    const Vec3 offLine = VecCross(along, VecCross(along, VecCross(along, offset)));
    if (!IsZero(VecDot(offLine, offLine))) return VecDot(offset, along) / VecDot(along, along);
    const float span = SpanOf(segment);
    return IsZero(span) ? 0 : VecLength(offset) / span;
}

// An open path has nothing before node 0, so its first segment stands in, which requires a second
// node.
Vec3 Path::Incoming(int index) const {
    if (index > 0) return GetNodePos(index) - GetNodePos(index - 1);
    return m_closed ? GetNodePos(0) - GetNodePos(GetNodeCount() - 1) : Incoming(1);
}

Vec3 Path::Outgoing(int index) const {
    if (index < GetNodeCount() - 1) return Incoming(index + 1);
    return Incoming(m_closed ? 0 : index);
}

}  // namespace QLX
