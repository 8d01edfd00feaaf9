/*
 * Builds a cube and a cylinder from positions, normals and polygons. Both clear the model, add the
 * faces, then calculate the final geometry and after it the face normals. The cube's sides share
 * eight positions and have one normal each, whereas each cylinder vertex has its own position and
 * normal, which keeps the caps apart from the wall.
 */
#include "framework/model/Primitives.h"

#include <algorithm>
#include <cmath>

#include "framework/model/Model.h"

namespace QLX {
namespace {

/// Adds a vertex that shares neither its position nor its normal.
int PushLoneVertex(Model& model, const Vec3& position, const Vec3& normal) {
    model.AddPos(position);
    model.AddNormal(normal);
    return model.PushVertex(
        {.position = model.GetPosCount() - 1, .normal = model.GetNormalCount() - 1});
}

// Returns the vertex indices in the order of the directions, which decides which way a face made
// from them looks.
Array<int> PushRing(Model& model, const Array<Vec3>& directions, float radius, float z,
                    const Vec3& normal) {
    Array<int> ring;
    for (const Vec3& direction : directions) {
        ring.Push(PushLoneVertex(model, direction * radius + kAxisZ * z, normal));
    }
    return ring;
}

}  // namespace

void CreateCube(float size, Model& out) {
    static constexpr Vec3 kCorners[] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                        {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    // The rows run round their sides in the same sense as seen from outside. The normal comes from
    // the first three corners, so reversing a row would turn that side inwards.
    static constexpr int kSides[][4] = {{0, 1, 2, 3}, {1, 5, 6, 2}, {5, 4, 7, 6},
                                        {4, 0, 3, 7}, {4, 5, 1, 0}, {3, 2, 6, 7}};
    out.Clear();
    // The corners lie at 1 and -1, hence the half: size 4 puts them at 2 and -2.
    for (const Vec3& corner : kCorners) out.AddPos(corner * (size / 2));
    for (const auto& side : kSides) {
        const Vec3 normal =
            CalculateFaceNormal(out.GetPos(side[0]), out.GetPos(side[1]), out.GetPos(side[2]));
        // A normal of next to no length is stored as exactly zero, so that a rounding remainder
        // does not pass for a direction.
        out.AddNormal(VecDot(normal, normal) < kDoubleEpsilon ? Vec3{} : normal);

        Array<ModelVertex> quad;
        for (const int corner : side) {
            quad.Push({.position = corner, .normal = out.GetNormalCount() - 1});
        }
        out.AddFace(quad);
    }
    out.CalcFinalGeometry();
    out.CalculateFaceNormals();
}

void CreateCylinder(int segments, float radius, float height, Model& out) {
    out.Clear();
    Array<Vec3> directions;
    for (int i = 0; i < segments; ++i) {
        // Starts half a step round. Four segments give 45, 135, 225 and 315 degrees, so the sides
        // of the square lie along the axes.
        const float angle = kPi / segments + kTwoPi * i / segments;
        directions.Push({std::cos(angle), std::sin(angle), 0});
    }

    const float top = height / 2;
    out.AddFace(PushRing(out, directions, radius, -top, -kAxisZ));
    Array<int> topCap = PushRing(out, directions, radius, top, kAxisZ);
    // Both rings run the same way about z, but the top is seen from the other end, so its order is
    // reversed to look outwards.
    std::reverse(topCap.begin(), topCap.end());
    out.AddFace(topCap);

    Array<int> lower;
    Array<int> upper;
    for (const Vec3& direction : directions) {
        lower.Push(PushLoneVertex(out, direction * radius - kAxisZ * top, direction));
        upper.Push(PushLoneVertex(out, direction * radius + kAxisZ * top, direction));
    }
    for (int i = 0; i < segments; ++i) {
        // Wraps round, so the last of four segments joins 3 to 0 and closes the wall.
        const int next = (i + 1) % segments;
        out.AddFace(std::array{lower[i], upper[i], upper[next], lower[next]});
    }
    out.CalcFinalGeometry();
    out.CalculateFaceNormals();
}

}  // namespace QLX
