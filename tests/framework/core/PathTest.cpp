/*
 * Checks the two curve types, Path through its nodes and Spline over its controls. Both are
 * sampled with a fraction t, and small helpers build a curve and read a point or tangent from it.
 * The tests cover ends, corners, closed curves and curves with too few points, and one loads a
 * Path from a Spline.
 */
#include <gtest/gtest.h>

#include "framework/core/Path.h"
#include "framework/core/Spline.h"
#include "support/Near.h"

using namespace QLX;

namespace {

constexpr float kDiagonal = 0.70711f;

Path PathThrough(std::initializer_list<Vec3> nodes) {
    Path path;
    for (const Vec3& node : nodes) path.AddNode(node);
    return path;
}

Spline SplineOver(std::initializer_list<Vec3> controls) {
    Spline spline;
    for (const Vec3& control : controls) spline.AddControl(control);
    return spline;
}

template <typename Curve>
Vec3 At(const Curve& curve, float t) {
    // Starts at an unlikely point, so a curve that writes nothing cannot pass for one that answers
    // zero.
    Vec3 position{9, 9, 9};
    curve.Interpolate(t, position);
    return position;
}

Vec3 TangentAt(const Path& path, float t) {
    Vec3 tangent;
    path.GetTangent(t, tangent);
    return tangent;
}

TEST(Path, InterpolatesByLengthAndExtendsItsEnds) {
    // The length is 40, so 0.5 means 20 along: 10 to the corner and 10 beyond it. Outside 0 to 1
    // the end segments carry on straight, and -0.25 lies 10 before the start.
    const Path path = PathThrough({{0, 0}, {10, 0}, {10, 30}});
    EXPECT_TRUE(IsNear(At(path, 0.125f), {5, 0}));
    EXPECT_TRUE(IsNear(At(path, 0.5f), {10, 10}));
    EXPECT_TRUE(IsNear(At(path, -0.25f), {-10, 0}));
    EXPECT_TRUE(IsNear(At(path, 1.25f), {10, 40}));
}

TEST(Path, SurvivesDegenerateShapes) {
    EXPECT_TRUE(IsNear(At(Path(), 0.5f), {}));
    EXPECT_TRUE(IsNear(At(PathThrough({{1, 2, 3}}), 0.5f), {1, 2, 3}));
    // The last segment has no length and so no direction, which leaves nothing to extend past the
    // end and a zero tangent there.
    const Path doubledEnd = PathThrough({{0, 0}, {10, 0}, {10, 0}});
    EXPECT_TRUE(IsNear(At(doubledEnd, 2), {10, 0}));
    EXPECT_TRUE(IsNear(TangentAt(doubledEnd, 1), {}));
}

TEST(Path, InsertingANodeShiftsTheLaterDistances) {
    Path path = PathThrough({{0, 0}, {10, 0}, {20, 0}});
    path.InsertNode(1, {5, 5});
    // The detour through (5, 5) is two legs of 7.07, so the length becomes 14.14 + 10.
    EXPECT_FLOAT_EQ(path.GetNode(1).dist, 7.0710678f);
    EXPECT_FLOAT_EQ(path.GetLength(), 24.142136f);
    path.InsertNode(0, {-3, 4});
    EXPECT_FLOAT_EQ(path.GetNode(1).dist, 5);
}

TEST(Path, FindsTheNearestFraction) {
    const Path path = PathThrough({{0, 0}, {10, 0}, {20, 0}});
    // The length is 20, so (8, 3) lies at 8 / 20. The point (3, 1), whose nearest node is the
    // first, gives 0 and not 3 / 20, and one past the end gives 1.
    const std::pair<Vec3, float> cases[] = {
        {{3, 1}, 0}, {{8, 3}, 0.4f}, {{8, 0}, 0.4f}, {{12, -2}, 0.6f}, {{50, 1}, 1}};
    for (const auto& [point, t] : cases) EXPECT_FLOAT_EQ(path.GetNearestPos(point), t);
    EXPECT_EQ(Path().GetNearestNode({}), -1);
}

TEST(Path, TurnsItsTangentRoundTheCorners) {
    Path path = PathThrough({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_TRUE(IsNear(TangentAt(path, -1), {1, 0}));
    // At 7.5 of the first 10 the tangent already leans toward the next segment, as (2, 1) scaled
    // to unit length. In the middle of the second segment it is straight again.
    EXPECT_TRUE(IsNear(TangentAt(path, 0.25f), {0.89443f, 0.44721f}));
    EXPECT_TRUE(IsNear(TangentAt(path, 0.5f), {0, 1}));
    EXPECT_TRUE(IsNear(path.GetNodeTangent(1), {kDiagonal, kDiagonal}));
    path.SetClosed(true);
    // Once closed, the path arrives at node 0 from (0, 10), so the start's tangent blends that
    // downward step with the first segment.
    EXPECT_TRUE(IsNear(TangentAt(path, -1), {kDiagonal, -kDiagonal}));
    EXPECT_TRUE(IsNear(path.GetNodeTangent(3), {-kDiagonal, -kDiagonal}));
}

TEST(Spline, WithFourControlsIsABezierCurve) {
    const Spline spline = SplineOver({{0, 0}, {0, 8}, {8, 8}, {8, 0}});
    EXPECT_TRUE(IsNear(At(spline, -1), {0, 0}));
    // The Bezier weights at 0.5 are 1, 3, 3 and 1 eighths, so y is 6/8 of 8. The first weight is
    // (1 - t)^3, whose slope there is -0.75.
    EXPECT_TRUE(IsNear(At(spline, 0.5f), {4, 6}));
    EXPECT_TRUE(IsNear(At(spline, 1), {8, 0}));
    EXPECT_FLOAT_EQ(spline.CalcDNdt(0, 3, 0.5f), -0.75f);
    EXPECT_NEAR(spline.CalcLength(1.0f / 128), 16, 0.01);
    EXPECT_EQ(spline.CalcLength(0), 0) << "no step, no count of samples";

    Path path;
    path.Load(spline, 4);
    // Four steps need five nodes, and node 2 falls on t = 0.5.
    ASSERT_EQ(path.GetNodeCount(), 5);
    EXPECT_TRUE(IsNear(path.GetNodePos(2), {4, 6}));
}

TEST(Spline, LoopsBackToItsStartAtEveryDegree) {
    Spline spline = SplineOver({{6, 0}, {12, 0}, {6, 6}});
    spline.SetLoop(true);
    // A looped spline does not begin on a control: the first three are weighted 1, 4 and 1 sixths,
    // so x is (6 + 48 + 6) / 6.
    EXPECT_TRUE(IsNear(At(spline, 0), {10, 1}));
    // Runs one past either limit, since degrees out of range must be clamped too.
    for (int degree = -1; degree <= Spline::kMaxDegree + 1; ++degree) {
        spline.SetDegree(degree);
        EXPECT_TRUE(IsNear(At(spline, 1), At(spline, 0))) << degree;
    }
    EXPECT_EQ(spline.GetDegree(), Spline::kMaxDegree);
}

TEST(Spline, ClampsEditsAndLowersItsDegreeToFit) {
    Spline spline = SplineOver({{10, 0}});
    // Indexes out of range go to the nearest end, so (0, 0) lands in front and (50, 50) is added
    // last and removed again. The two controls left make a straight line.
    spline.InsertControl(-5, {0, 0});
    spline.InsertControl(99, {50, 50});
    spline.RemoveControl(99);
    EXPECT_TRUE(IsNear(At(spline, 0.25f), {2.5f, 0}));
    // The last argument is the reach: a control exactly 1 away still counts, and at x = 5 there is
    // none.
    EXPECT_EQ(spline.GetNearestControl(9, 0, 0, 1), 1);
    EXPECT_EQ(spline.GetNearestControl(5, 0, 0, 1), -1);
}

}  // namespace
