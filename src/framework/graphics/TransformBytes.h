#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "framework/core/Transform.h"
#include "platform/engine/Geometry.h"

namespace QLX {

/// Rows for row vectors lie in memory as GL's columns for column vectors do.
inline engine::Matrix ToMatrix(const Transform& transform) {
    return std::bit_cast<engine::Matrix>(transform);
}

inline Transform ToTransform(const engine::Matrix& matrix) {
    return std::bit_cast<Transform>(matrix);
}

/// Unlike `==`, this tells 0 from -0 and finds a NaN equal to itself.
inline bool SameBytes(const Transform& a, const Transform& b) {
    using Bits = std::array<uint32_t, sizeof(Transform) / sizeof(uint32_t)>;
    return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
}

}  // namespace QLX
