#pragma once

#include "framework/core/Array.h"
#include "framework/core/Vector.h"

namespace QLX {

class Spline;

struct PathNode {
    float x = 0;
    float y = 0;
    float z = 0;
    float dist = 0;  ///< Along the path from its first node.
};

/// A polyline that is read by fraction `t` of its length.
class Path {
public:
    /// Also opens the path. The storage is kept.
    void Clear();
    /// Closing only affects the tangents.
    void SetClosed(bool closed) { m_closed = closed; }

    void AddNode(float x, float y, float z = 0);
    void AddNode(const Vec2& position);
    void AddNode(const Vec3& position);
    /// Inserts before node `index`, or appends when there is no such node.
    void InsertNode(int index, const Vec3& position);
    /// Replaces the nodes with `segments` + 1 samples of the spline.
    void Load(const Spline& spline, int segments);

    int GetNodeCount() const { return m_nodes.GetCount(); }
    const PathNode& GetNode(int index) const { return m_nodes[index]; }
    Vec3 GetNodePos(int index) const;
    float GetLength() const;

    /// Outside 0 to 1, the first or last segment is extended. An empty path gives the origin.
    void Interpolate(float t, Vec3& out) const;
    void Interpolate(float t, Vec2& out) const;
    void Interpolate(float t, float& x, float& y, float& z) const;
    void Interpolate(float t, float& x, float& y) const;

    /// -1 for an empty path.
    int GetNearestNode(const Vec3& point) const;
    /// The `t` nearest to `point` on the segments beside its nearest node; 0 if that is the first.
    float GetNearestPos(const Vec3& point) const;

    /// Writes the unit tangent, which turns smoothly round the nodes, and returns the length it
    /// had before it was normalised.
    float GetTangent(float t, Vec3& out) const;
    float GetTangent(float t, Vec2& out) const;
    Vec3 GetNodeTangent(int index) const;

private:
    /// The node that `position` would be if it stood at `index`.
    PathNode MakeNode(int index, const Vec3& position) const;
    // A segment has the index of the node it starts at.
    int FindSegment(float distance) const;
    float SpanOf(int segment) const;
    /// 0 level with the segment's start, 1 with its end.
    float ProjectOntoSegment(int segment, const Vec3& point) const;
    /// The segments that meet at a node. At an open end both are the same one.
    Vec3 Incoming(int index) const;
    Vec3 Outgoing(int index) const;

    Array<PathNode> m_nodes;
    bool m_closed = false;
};

}  // namespace QLX
