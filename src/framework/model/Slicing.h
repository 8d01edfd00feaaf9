#pragma once

#include "framework/core/Vector.h"

namespace QLX {

class Model;

/// Splits the triangles that the plane crosses, so that each lies on one side of it. The model's
/// final geometry must be current, and is so afterwards.
void SliceModel(const Vec3& point, const Vec3& normal, Model& model);

}  // namespace QLX
