#pragma once

// Both replace `out` with a solid about the origin whose faces look outwards, final geometry and
// face normals included.

namespace QLX {

class Model;

void CreateCube(float size, Model& out);
/// The axis is z.
void CreateCylinder(int segments, float radius, float height, Model& out);

}  // namespace QLX
