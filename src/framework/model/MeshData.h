#pragma once

#include <cstdint>

#include "framework/core/Array.h"
#include "framework/core/Vector.h"

namespace QLX {

class Model;

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    /// 0xAARRGGBB.
    uint32_t color = 0;

    bool operator==(const MeshVertex&) const = default;
};

struct BoundingBox {
    Vec3 min;
    Vec3 max;

    void Include(const Vec3& point) {
        min = VecMin(min, point);
        max = VecMax(max, point);
    }
};

/// A model flattened for drawing.
struct MeshData {
    /// Three to a triangle.
    Array<int> indices;
    Array<MeshVertex> vertices;
    BoundingBox bounds;

    /// The model's final geometry must be current.
    void Initialize(const Model& model);
    void Clear();
    void SetVertexColor(uint32_t color);
};

}  // namespace QLX
