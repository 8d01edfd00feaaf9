#pragma once

#include "framework/core/Transform.h"
#include "framework/core/Vector.h"

// These cut a model's triangles by a `volume`: a convex model whose face normals point outwards.
// They work on final positions and face normals, which must be current.

namespace QLX {

class Model;

/// Makes a decal: what of `target` lies in the volume, with a picture of edge `size` projected
/// along the first two rows of `axes` and centred on the volume's translation.
void CreateProjection(const Model& target, const Model& volume, const Transform& axes, float size,
                      Model& out);
/// Makes what of `source` lies in the volume, with its own texture coordinates.
void ClipModel(const Model& source, const Model& volume, Model& out);

/// Counts the faces of `model` that look against `direction` and reach into the volume. `normal`
/// becomes their mean direction.
int CollisionIntersection(const Model& model, const Model& volume, const Vec3& direction,
                          Vec3& normal);
/// Whether `a` and the convex `b`, moving steadily, meet within `duration`. `time` becomes the
/// last moment found at which they are apart, or 0 when they meet from the start.
bool TestCollision(const Model& a, const Model& b, const Vec3& velocityA, const Vec3& velocityB,
                   float duration, float& time, Vec3& normal);

}  // namespace QLX
