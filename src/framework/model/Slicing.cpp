/*
 * Cuts triangles along a plane and keeps both sides in the model. Slicer copies the faces, empties
 * the model's face list and works through the copy: the corners of each triangle are sorted into a
 * back and a front polygon, which go back into the model. A crossed edge gets a new vertex, and
 * the neighbour across it is split in the copy at the same vertex, so the list grows while it is
 * being worked through.
 */
#include "framework/model/Slicing.h"

#include <cmath>

#include "framework/core/Color.h"
#include "framework/model/Model.h"

namespace QLX {
namespace {

// Measured along the normal as given, so it is a true distance only for a normal of length 1.
constexpr float kPlaneThickness = 0.0001f;
constexpr int kCorners = ModelFace::kCorners;

enum class Side { Back, On, Front };

class Slicer {
public:
    Slicer(const Vec3& point, const Vec3& normal, Model& model)
        : m_point(point),
          m_normal(normal),
          m_model(model),
          m_faces(model.GetFaces()),
          m_firstCutVertex(model.GetVertexCount()) {}

    void Run() {
        m_model.RemoveAllFaces();
        // The list grows on the way.
        for (m_current = 0; m_current < m_faces.GetCount(); ++m_current) SplitCurrentFace();
        m_model.CalcFinalGeometry();
    }

private:
    void SplitCurrentFace() {
        // A copy, because Cut can push to m_faces during the loop.
        const auto corners = m_faces[m_current].vertices;
        m_back.RemoveAll();
        m_front.RemoveAll();
        bool leavesPlane = false;
        for (int i = 0; i < kCorners; ++i) {
            // The edge that ends at corner i: for a triangle the edges come as 2-0, 0-1, 1-2.
            const int from = corners[(i + kCorners - 1) % kCorners];
            const int to = corners[i];
            const Side side = SideOf(from);
            Keep(from, side);
            if (side == Side::On) continue;
            leavesPlane = true;
            // If corner 0 is in front and 1 and 2 are behind, edge 2-0 is cut at P and 0-1 at Q.
            // The front polygon becomes P, 0, Q and the back one 2, P, Q, 1, both in the original
            // winding.
            if (SideOf(to) != Side::On && SideOf(to) != side) Keep(Cut(from, to), Side::On);
        }
        m_model.AddFace(m_back);
        // A face within the plane is in both polygons, and must not be doubled.
        if (leavesPlane) m_model.AddFace(m_front);
    }

    Side SideOf(int vertex) const {
        if (vertex >= m_firstCutVertex) return Side::On;
        const float distance = VecDot(m_model.GetVertexPos(vertex) - m_point, m_normal);
        if (std::abs(distance) < kPlaneThickness) return Side::On;
        return distance > 0 ? Side::Front : Side::Back;
    }

    void Keep(int vertex, Side side) {
        // A vertex on the plane goes into both polygons. The search prevents doubles, which arise
        // when Cut returns an existing corner.
        if (side != Side::Front && m_back.IndexOf(vertex) < 0) m_back.Push(vertex);
        if (side != Side::Back && m_front.IndexOf(vertex) < 0) m_front.Push(vertex);
    }

    /// Returns the vertex at which an edge between the two sides meets the plane.
    int Cut(int from, int to) {
        const Vec3 start = m_model.GetVertexPos(from);
        // The fraction of the way to the other end: from 2 in front to 6 behind it is -2 / -8 =
        // 0.25. The divisor is not zero, since the ends lie on opposite sides.
        const float t =
            VecDot(m_point - start, m_normal) / VecDot(m_model.GetVertexPos(to) - start, m_normal);
        // So close to an end, the existing vertex serves and no neighbour needs splitting.
        if (IsZero(t)) return from;
        if (IsZero(1 - t)) return to;

        const int middle =
            m_model.PushVertex(Blend(m_model.GetVertex(from), m_model.GetVertex(to), t));
        // The ends are swapped because a neighbour of the same winding runs along the shared edge
        // the other way.
        SplitNeighbour(to, from, middle);
        return middle;
    }

    /// Adds the attributes that `a` has. Where `b` lacks one, `a`'s value is used throughout.
    ModelVertex Blend(const ModelVertex& a, const ModelVertex& b, float t) {
        const auto orElse = [](int index, int fallback) { return index < 0 ? fallback : index; };

        // Each index is the count before its item is added, so the add has to follow before
        // anything else is added to that list.
        ModelVertex result{.position = m_model.GetPosCount()};
        const Vec3 start = m_model.GetPos(a.position);
        m_model.AddPos(start + (m_model.GetPos(b.position) - start) * t);
        if (a.normal >= 0) {
            result.normal = m_model.GetNormalCount();
            Vec3 normal = m_model.GetNormal(a.normal) * (1 - t) +
                          m_model.GetNormal(orElse(b.normal, a.normal)) * t;
            // A mix of two unit normals is shorter than 1 unless they agree.
            normal.Normalize();
            m_model.AddNormal(normal);
        }
        if (a.uv >= 0) {
            result.uv = m_model.GetUVCount();
            m_model.AddUV(m_model.GetUV(a.uv) * (1 - t) + m_model.GetUV(orElse(b.uv, a.uv)) * t);
        }
        if (a.color >= 0) {
            result.color = m_model.GetDiffuseCount();
            m_model.AddDiffuse(ModulateColor(m_model.GetDiffuse(a.color),
                                             m_model.GetDiffuse(orElse(b.color, a.color)), t));
        }
        return result;
    }

    /// Halves the next face with the edge `from`-`to` at the same vertex, so that no crack opens.
    void SplitNeighbour(int from, int to, int middle) {
        // Earlier faces are already in the model, so the search starts after the current one.
        for (int face = m_current + 1; face < m_faces.GetCount(); ++face) {
            for (int i = 0; i < kCorners; ++i) {
                const int next = (i + 1) % kCorners;
                ModelFace otherHalf = m_faces[face];
                if (otherHalf.vertices[i] != from || otherHalf.vertices[next] != to) continue;
                // Triangle a, b, c cut between a and b at m becomes a, m, c here and m, b, c at
                // the end of the list. Run reaches both later, and since m counts as on the plane,
                // this edge is not cut again.
                m_faces[face].vertices[next] = middle;
                otherHalf.vertices[i] = middle;
                m_faces.Push(otherHalf);
                return;
            }
        }
    }

    Vec3 m_point;
    Vec3 m_normal;
    Model& m_model;
    Array<ModelFace> m_faces;
    /// Vertices from here on were made on the plane, and have no final position yet.
    int m_firstCutVertex;
    int m_current = 0;
    Array<int> m_back;
    Array<int> m_front;
};

}  // namespace

void SliceModel(const Vec3& point, const Vec3& normal, Model& model) {
    Slicer(point, normal, model).Run();
}

}  // namespace QLX
