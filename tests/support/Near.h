#pragma once

#include <gtest/gtest.h>

#include "framework/core/Vector.h"

/// For `EXPECT_TRUE(IsNear(...))`, which then prints the vector that was found.
inline testing::AssertionResult IsNear(const QLX::Vec3& found, const QLX::Vec3& expected,
                                       float tolerance = 1e-3F) {
    return testing::AssertionResult(QLX::VecLength(found - expected) <= tolerance)
           << "found " << found.x << ", " << found.y << ", " << found.z;
}
