/*
 * Checks the collision code from the root solver up to whole surfaces. SphereEdgeCollision reports
 * the time, kind and push of one contact, while Collide is tested on its result: a corrected
 * position, velocity and normal. The 2D helpers at the end are tested on their own. Distances are
 * chosen so that contact times come out as round numbers.
 */
#include <gtest/gtest.h>

#include "framework/core/Collision.h"
#include "framework/core/Collision2D.h"
#include "framework/core/Path.h"
#include "framework/core/Quadratic.h"
#include "support/Near.h"

using namespace QLX;

namespace {

// As on the screen, y points down.
constexpr Vec3 kUp{0, -1};
constexpr Vec3 kDown{0, 1};
constexpr Vec3 kLeft{-1, 0};
constexpr Vec3 kRight{1, 0};

TEST(Quadratic, SolvesEveryDegree) {
    // Roots are expected in ascending order even when a is negative. A double root counts once,
    // and a root that does not exist reads 0.
    const struct {
        float a, b, c;
        int count;
        float root0, root1;
    } cases[] = {{1, -3, 2, 2, 1, 2}, {-1, 3, -2, 2, 1, 2}, {1, 2, 1, 1, -1, 0},
                 {0, 2, -4, 1, 2, 0}, {0, 0, 5, 0, 0, 0},   {1, 0, 1, 0, 0, 0}};
    for (const auto& expected : cases) {
        Quadratic roots;
        EXPECT_EQ(roots.Solve(expected.a, expected.b, expected.c), expected.count);
        EXPECT_EQ(std::pair(roots.root0, roots.root1), std::pair(expected.root0, expected.root1));
    }
}

TEST(SphereEdgeCollision, TellsTheKindsOfContactApart) {
    // The edge runs from right to left, which makes the upper side its front. Approaching it from
    // below is no contact.
    const Edge2 floor({100, 0}, {0, 0});
    // The circle has radius 4 and travels up to 12, with t as the fraction travelled. Falling from
    // -10 it touches at -4, after 6 of 12, so t is 0.5. At (101.5, -2) it is 2.5 from the corner,
    // so the push is the missing 1.5 along (0.6, -0.8), which is (0.9, -1.2).
    const struct {
        const char* what;
        Vec3 position, direction;
        Contact contact;
        float t = 100;
        Vec3 push;
    } cases[] = {
        {"behind", {50, 1}, kUp, Contact::None},
        {"leaving", {50, -10}, kUp, Contact::None},
        {"too far", {50, -20}, kDown, Contact::None},
        {"passing", {110, -10}, kDown, Contact::None},
        {"falling", {50, -10}, kDown, Contact::Approaching, 0.5f},
        {"sunk, resting", {50, -1}, {}, Contact::Receding, 0, {0, -3}},
        {"sunk, sinking", {50, -1}, kDown, Contact::Approaching, 0, {0, -3}},
        {"off the corner", {101.5f, -2}, kRight, Contact::Grazing, 0},
        {"into the corner", {101.5f, -2}, kDown, Contact::Approaching, 0, {0.9f, -1.2f}},
        {"onto the start", {102.4f, -9.2f}, kDown, Contact::Approaching, 0.5f},
        {"onto the end", {-2.4f, -9.2f}, kDown, Contact::Approaching, 0.5f},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        // Starts at 0 so that the 100 expected of a miss must have been written by the call.
        float t = 0;
        float u = 0;
        Vec3 push;
        EXPECT_EQ(
            SphereEdgeCollision(expected.position, expected.direction, 12, 4, floor, t, u, push),
            expected.contact);
        EXPECT_NEAR(t, expected.t, 1e-4);
        EXPECT_TRUE(IsNear(push, expected.push));
    }
}

TEST(Collide, PushesOutAndSlidesAlongEdgesAndPaths) {
    Path path;
    path.AddNode(0, 0);
    path.AddNode(100, 0);
    const auto expectSlide = [](const auto& surface) {
        Vec3 position{50, -50};
        Vec3 velocity{30, 40};
        // Points to the side beforehand, so the check below shows that a miss leaves the normal
        // alone.
        Vec3 normal = kLeft;
        EXPECT_FALSE(Collide(surface, position - kDown, position, velocity, normal));
        EXPECT_EQ(normal, kLeft);

        position = {50, -3};
        EXPECT_TRUE(Collide(surface, position - kDown, position, velocity, normal));
        EXPECT_TRUE(IsNear(position, {50, -4}));
        // Only the 40 that ran into the floor is lost; the 30 along it stays.
        EXPECT_TRUE(IsNear(velocity, {30, 0}));
        EXPECT_TRUE(IsNear(normal, kUp));
    };
    expectSlide(Array<Edge2>{{{100, 0}, {0, 0}}});
    expectSlide(path);
}

TEST(Collide, TakesTheEdgeTouchedNearestItsMiddleAndBlendsItsNormal) {
    // In the corner of a floor and a short wall, the wall is touched a quarter of the way up.
    const Array<Edge2> corner{{{100, 0}, {0, 0}}, {{0, 0}, {0, -8}}};
    Vec3 position{3, -2};
    Vec3 velocity;
    Vec3 normal;
    // The floor is touched at 0.97 of its length and the wall at 0.25, so the wall is nearer its
    // middle and wins, although the floor is overlapped more deeply.
    ASSERT_TRUE(Collide(corner, position, position, velocity, normal));
    EXPECT_TRUE(IsNear(position, {4, -2}));
    // Three quarters of the wall's normal and one quarter of the floor's, left shorter than unit
    // length. The 60 taken off below is 80 * 0.75, so x is 80 - 45 and y is 15.
    EXPECT_TRUE(IsNear(normal, {0.75f, -0.25f}));
    EXPECT_TRUE(IsNear(velocity, {35, 15}));  // The push gives 80 to the right; 60 normals go.
}

TEST(Collision2D, TimesCirclesAgainstCirclesAndEdges) {
    // Contact comes at distance 4, half of 2 + 6, so 10 - 2t = 4 gives 3. Circles that already
    // overlap give 0 even while parting.
    EXPECT_EQ(GetCollisionTime(10, 0, -2, 0, 2, 6), 3);
    EXPECT_EQ(GetCollisionTime(3, 0, 1, 0, 2, 6), 0);
    EXPECT_EQ(GetCollisionTime(10, 0, 0, 1, 2, 6), kNoCollision);
    EXPECT_EQ(GetCollisionPos({1, 1}, 10, {7, 9}), (Vec2{4, 5}));

    Edge edge;
    edge.Initialize({0, 0}, {10, 0});
    // Here the 2 counts in full as a radius: the centre stops at height 2, after falling 6 at
    // speed 2. Coming down on the very end of the edge, at x = 10, is no contact.
    EXPECT_EQ(GetEdgeCollisionTime({5, 8}, 2, edge, {0, -2}), 3);
    EXPECT_EQ(GetEdgeCollisionTime({5, 1}, 2, edge, {0, -2}), 0);
    EXPECT_EQ(GetEdgeCollisionTime({5, 8}, 2, edge, {0, 2}), kNoCollision);
    EXPECT_EQ(GetEdgeCollisionTime({10, 8}, 2, edge, {0, -2}), kNoCollision);
}

TEST(Collision2D, CrossesLinesAndArcs) {
    float t = 0;
    float s = 0;
    Vec2 end{1, 3};
    EXPECT_TRUE(LineIntersection({0, 0}, {2, 0}, {1, -1}, end, t, s));
    EXPECT_EQ(std::tuple(t, s, end), std::tuple(0.5f, 0.25f, Vec2{1, 0}));
    // The call above moved end to the crossing at (1, 0), so this line lies along the first one,
    // and parallel lines do not cross.
    EXPECT_FALSE(LineIntersection({0, 0}, {2, 0}, {5, 0}, end, t, s));

    end = {5, -2};
    EXPECT_TRUE(LineCollision({0, 0}, {3, 0}, 2, {5, 6}, end, t));
    EXPECT_EQ(std::tuple(t, end), std::tuple(0.5f, Vec2{5, 2}));
    // Now end is (5, 2), so the path comes from the other side, where the line does not stop it.
    EXPECT_FALSE(LineCollision({0, 0}, {3, 0}, 2, {5, -6}, end, t));

    EXPECT_TRUE(LineArcIntersect({0, 1}, {0, 1}, {0, 0}, 5, 0, kPi, t, s));
    // Four units up from (0, 1) lies (0, 5), at a right angle, which is half of the arc from 0 to
    // pi.
    EXPECT_EQ(std::pair(t, s), std::pair(4.0f, 0.5f));
    EXPECT_FALSE(LineArcIntersect({9, 1}, {0, 1}, {0, 0}, 5, 0, kPi, t, s));
}

}  // namespace
