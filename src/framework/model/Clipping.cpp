/*
 * Cuts the triangles of one model by the face planes of a convex one, and builds decals, clipped
 * models and collision tests on that. `Clipper` turns a face into a polygon and trims it by one
 * plane after another. `BuildClipped` gathers the polygons into a new model, while
 * `CollisionIntersection` only asks whether anything is left of a face. `TestCollision` moves
 * copies of two models through time and calls `CollisionIntersection` at sampled moments to close
 * in on the first contact.
 */
#include "framework/model/Clipping.h"

#include <algorithm>
#include <cmath>

#include "framework/model/Model.h"

namespace QLX {
namespace {

struct Point {
    Vec3 position;
    Vec2 uv;
};

/// Cuts triangles down to a convex volume, plane by plane.
class Clipper {
public:
    explicit Clipper(const Model& volume) : m_volume(volume) {
        // The box starts at the volume's translation, so it is larger than the volume if that
        // point lies outside. This does no harm, as the box only serves to reject faces early.
        const Vec3 origin = volume.GetTransform().GetTranslation();
        m_bounds = {origin, origin};
        for (int i = 0; i < volume.GetGeomVertexCount(); ++i) {
            m_bounds.Include(volume.GetGeomPos(i));
        }
    }

    /// The polygon that is left of the face, or an empty one. It lasts until the next call.
    const Array<Point>& Clip(const Model& model, const ModelFace& face) {
        m_polygon.RemoveAll();
        for (const int corner : face.vertices) {
            const MeshVertex vertex = model.GetMeshVertex(corner, 0);
            m_polygon.Push({vertex.position, vertex.uv});
        }
        if (IsBeyondBounds()) m_polygon.RemoveAll();

        for (const ModelFace& plane : m_volume.GetFaces()) {
            if (m_polygon.IsEmpty()) break;
            ClipByPlane(m_volume.GetVertexPos(plane.vertices[0]), plane.normal);
        }
        return m_polygon;
    }

private:
    bool IsBeyondBounds() const {
        BoundingBox own{m_polygon[0].position, m_polygon[0].position};
        for (const Point& point : m_polygon) own.Include(point.position);
        for (int axis = 0; axis < 3; ++axis) {
            if (own.max[axis] < m_bounds.min[axis] || own.min[axis] > m_bounds.max[axis]) {
                return true;
            }
        }
        return false;
    }

    // Walks the edges, starting with the one from the last corner to the first. Corners inside or
    // on the plane are kept, and an edge that changes sides adds the point where it crosses.
    void ClipByPlane(const Vec3& origin, const Vec3& normal) {
        constexpr float kLeastCrossing = 0.001f;
        const auto isInside = [&](const Point& p) {
            return VecDot(p.position - origin, normal) <= 0;
        };

        m_kept.RemoveAll();
        Point previous = m_polygon.Last();
        for (const Point& current : m_polygon) {
            const Vec3 edge = current.position - previous.position;
            const float crossing = VecDot(edge, normal);
            if (isInside(previous) != isInside(current) && std::abs(crossing) > kLeastCrossing) {
                // From 1 above the plane to 3 below it, `crossing` is -4 and `t` is -1 / -4 =
                // 0.25. The least crossing keeps this division away from zero.
                const float t = VecDot(origin - previous.position, normal) / crossing;
                m_kept.Push(
                    {previous.position + edge * t, previous.uv + (current.uv - previous.uv) * t});
            }
            if (isInside(current)) m_kept.Push(current);
            previous = current;
        }
        // Fewer corners enclose no area. The empty polygon also ends the loop in `Clip`.
        if (m_kept.GetCount() < ModelFace::kCorners) m_kept.RemoveAll();
        m_polygon.Swap(m_kept);
    }

    const Model& m_volume;
    BoundingBox m_bounds;
    Array<Point> m_polygon;
    Array<Point> m_kept;
};

template <typename MapUV>
void BuildClipped(const Model& source, const Model& volume, Model& out, MapUV mapUV) {
    // `out` must be another model than `source` and `volume`, which are read after this.
    out.Clear();
    Clipper clipper(volume);
    Array<int> corners;
    for (const ModelFace& face : source.GetFaces()) {
        corners.RemoveAll();
        for (const Point& point : clipper.Clip(source, face)) {
            // The counts are read before the adds below, so they are the indices that the new
            // values get.
            corners.Push(out.PushVertex({.position = out.GetPosCount(), .uv = out.GetUVCount()}));
            out.AddPos(point.position);
            out.AddUV(mapUV(point));
        }
        out.AddFace(corners);
    }
    out.CalcFinalGeometry();
    out.CalculateFaceNormals();
}

/// A copy of a model that can be put wherever its velocity takes it.
class MovingModel {
public:
    MovingModel(const Model& model, const Vec3& velocity)
        : m_start(model.GetTransform()), m_velocity(velocity), m_model(model) {}

    const Model& At(float time) {
        // Each placement starts from `m_start`, so the moments may come in any order. The returned
        // model is the same one each time and changes with the next call.
        Transform moved = m_start;
        moved.SetTranslation(m_start.GetTranslation() + m_velocity * time);
        m_model.SetTransform(moved);
        m_model.CalcFinalGeometry();
        return m_model;
    }

private:
    Transform m_start;
    Vec3 m_velocity;
    Model m_model;
};

}  // namespace

void CreateProjection(const Model& target, const Model& volume, const Transform& axes, float size,
                      Model& out) {
    Vec3 u = axes.GetRow(0);
    Vec3 v = axes.GetRow(1);
    u.Normalize();
    v.Normalize();
    const Vec3 origin = volume.GetTransform().GetTranslation();
    BuildClipped(target, volume, out, [&](const Point& point) {
        const Vec3 offset = point.position - origin;
        // The volume's translation lands on 0.5, the middle of the picture. With a size of 4, a
        // point 1 unit along `u` gets 0.75, and one 2 units along it lies on the edge at 1.
        return Vec2{0.5f + VecDot(u, offset) / size, 0.5f + VecDot(v, offset) / size};
    });
}

void ClipModel(const Model& source, const Model& volume, Model& out) {
    BuildClipped(source, volume, out, [](const Point& point) { return point.uv; });
}

int CollisionIntersection(const Model& model, const Model& volume, const Vec3& direction,
                          Vec3& normal) {
    Clipper clipper(volume);
    Vec3 sum;
    int count = 0;
    for (const ModelFace& face : model.GetFaces()) {
        // The cheap facing test comes first and spares the clipping. Faces edge-on to the
        // direction do not count.
        if (VecDot(face.normal, direction) >= 0 || clipper.Clip(model, face).IsEmpty()) continue;
        sum += face.normal;
        ++count;
    }
    sum.Normalize();
    normal = sum;
    return count;
}

bool TestCollision(const Model& a, const Model& b, const Vec3& velocityA, const Vec3& velocityB,
                   float duration, float& time, Vec3& normal) {
    constexpr int kMaxSamples = 100;
    constexpr int kSteps = 4;

    MovingModel testM0(a, velocityA);
    MovingModel testM1(b, velocityB);
    int samples = 0;
    bool hit = false;
    const auto touchAt = [&](float t) {
        ++samples;
        // A local, because `CollisionIntersection` writes its normal even when it finds nothing,
        // and the one from the last contact must survive.
        Vec3 contact;
        if (!CollisionIntersection(testM0.At(t), testM1.At(t), velocityB - velocityA, contact)) {
            return false;
        }
        normal = contact;
        hit = true;
        return true;
    };

    // Each pass narrows the search to the first of its steps that ends in contact.
    normal = {};
    time = 0;
    // With a duration of 8 and contact from 3 on, the first pass samples 0, 2 and 4 and leaves 2
    // to 4; the second samples 2, 2.5 and 3 and leaves 2.5 to 3. The sample limit is checked
    // between passes, so the last pass may exceed it.
    for (float end = duration; samples < kMaxSamples;) {
        const float start = time;
        const float step = (end - start) / kSteps;
        if (IsZero(step)) break;

        int i = 0;
        while (i <= kSteps && !touchAt(start + i * step)) ++i;
        if (i == 0) break;
        time = start + (i - 1) * step;
        // No step touched, so `time` is now the end of the range.
        if (i > kSteps) break;
        end = start + i * step;
    }
    return hit;
}

}  // namespace QLX
