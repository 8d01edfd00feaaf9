/*
 * Checks the matrix class against hand-worked numbers: which way rotations turn, in what order
 * products apply, and what the two inverse methods give back. A shared helper builds one rotated,
 * unevenly scaled and shifted matrix, so that a mistake in any of the three parts shows.
 */
#include <gtest/gtest.h>

#include "framework/core/Transform.h"

using namespace QLX;

namespace {

constexpr float kTolerance = 1e-4f;

float Distance(const Vec3& a, const Vec3& b) {
    return VecLength(a - b);
}

void ExpectNear(const Transform& a, const Transform& b) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.GetData()[i], b.GetData()[i], kTolerance) << i;
}

Transform Placement() {
    Transform placement;
    placement.Rotate({0.6f, 0, 0.8f}, 1);
    placement.Scale({2, 3, 0.5f});
    placement.SetTranslation({10, -20, 30});
    return placement;
}

TEST(Vector, NormalizesAllButTheZeroVector) {
    Vec3 v{3, 0, 4};
    EXPECT_EQ(v.Normalize(), 5);
    EXPECT_LT(Distance(v, {0.6f, 0, 0.8f}), kTolerance);
    Vec3 zero;
    EXPECT_EQ(zero.Normalize(), 0);
    EXPECT_EQ(zero, Vec3{});
    EXPECT_EQ(VecAngle(0, 0), -kHalfPi);
}

TEST(Transform, TurnsYTowardsXAboutZ) {
    // The expected turn is clockwise in a y-up drawing: x goes to -y and y goes to x. About the
    // pivot (5, 5), the point (5, 6) has the offset (0, 1), which becomes (1, 0) and lands on (6,
    // 5).
    Transform turn;
    turn.RotateZ(kHalfPi);
    EXPECT_LT(Distance(turn.GetRow(0), -kAxisY), kTolerance);
    EXPECT_LT(Distance(turn.GetRow(1), kAxisX), kTolerance);

    Transform aboutPivot;
    aboutPivot.Rotate(kAxisZ, {5, 5, 0}, kHalfPi);
    Vec3 point{5, 6, 0};
    aboutPivot.TransformPos(point);
    EXPECT_LT(Distance(point, {6, 5, 0}), kTolerance);
}

TEST(Transform, ProductsApplyTheLeftFactorFirst) {
    Transform shift;
    shift.SetTranslation({1, 2, 3});
    Transform combined = shift;
    Placement().TransformTransform(combined);
    ExpectNear(combined, shift * Placement());

    Vec3 expected{1, 2, 3};
    Placement().TransformPos(expected);
    EXPECT_LT(Distance(combined.GetTranslation(), expected), kTolerance);
}

TEST(Transform, InversesUndoIt) {
    Transform inverse = Placement();
    inverse.Invert();
    ExpectNear(Placement() * inverse, Transform());

    Transform projection;
    projection.PerspectiveLH(-288, 288, 512, -512, 640, 160, 2000);
    // Twice 640 over the vertical extent -512 - 512 gives 1280 / -1024 = -1.25.
    EXPECT_FLOAT_EQ(projection(1, 1), -1.25f);
    inverse = projection;
    inverse.InvertMatrix();
    ExpectNear(projection * inverse, Transform());

    Transform flat;
    flat.Scale({1, 0, 1});
    inverse = flat;
    inverse.InvertMatrix();
    // A scale of zero has no inverse, and the matrix must then stay as it was.
    EXPECT_EQ(inverse, flat);
}

}  // namespace
