/*
 * Checks solids, slicing, clipping and collision on shapes simple enough to work out by hand. Cube
 * places a solid, and Area sums the final triangles, so a lost, doubled or overlapping piece shows
 * up as a wrong total. Polygon gives each corner texture coordinates equal to its x and y, so
 * comparing the two after a cut shows whether they were interpolated together.
 */
#include "framework/model/Clipping.h"
#include "framework/model/ModelTesting.h"
#include "framework/model/Primitives.h"
#include "framework/model/Slicing.h"
#include "support/Near.h"

namespace QLX {
namespace {

Model Cube(float size, const Vec3& centre = {}) {
    Model cube;
    CreateCube(size, cube);
    cube.SetTransform(Translation(centre));
    // The final positions must be calculated after the transform is set, or the cube would not
    // appear at its centre.
    cube.CalcFinalGeometry();
    return cube;
}

float Area(const Model& model) {
    float area = 0;
    for (const ModelFace& face : model.GetFaces()) {
        const auto& [a, b, c] = face.vertices;
        const Vec3 origin = model.GetVertexPos(a);
        // The cross product is twice the triangle's area, hence the halving of the sum at the end.
        area += VecLength(VecCross(model.GetVertexPos(b) - origin, model.GetVertexPos(c) - origin));
    }
    return area / 2;
}

TEST(Primitives, AreClosedAndFaceOutwards) {
    const Model cube = Cube(2);
    EXPECT_EQ(cube.GetPos(0), (Vec3{-1, -1, -1}));
    EXPECT_EQ(cube.GetNormal(0), -kAxisZ);
    EXPECT_FLOAT_EQ(Area(cube), 24);

    Model cylinder;
    // Four sides with radius √2 and height 2 make a cube of edge 2, so both solids have area 6 * 4
    // = 24.
    CreateCylinder(4, std::sqrt(2.f), 2, cylinder);
    EXPECT_TRUE(IsNear(cylinder.GetPos(0), {1, 1, -1}));
    EXPECT_NEAR(Area(cylinder), 24, 1e-4);

    for (const Model& solid : {cube, cylinder}) {
        EXPECT_EQ(solid.GetFaceCount(), 12);
        for (const ModelFace& face : solid.GetFaces()) {
            // The faces lie at distance 1 from the origin, so this product is 1 for an outward
            // normal and -1 for an inward one.
            EXPECT_NEAR(VecDot(face.normal, solid.GetVertexPos(face.vertices[0])), 1, 1e-5);
        }
    }
}

TEST(SliceModel, CutsOnlyWhatThePlaneCrosses) {
    // The triangle has base 4 and height 2, so its area stays 4. The plane y = 1 cuts two edges,
    // adding two vertices and splitting one face into three.
    const struct {
        Vec3 point, normal;
        int faces, vertices;
    } cases[] = {
        {{9, 0, 0}, kAxisX, 1, 3},  // misses
        {{}, kAxisZ, 1, 3},         // holds the whole triangle
        {{}, kAxisX, 2, 4},         // passes through a corner
        {{0, 1, 0}, kAxisY, 3, 5},
    };
    for (const auto& [point, normal, faces, vertices] : cases) {
        Model model = Polygon({{-1, 0, 0}, {3, 0, 0}, {0, 2, 0}});
        SliceModel(point, normal, model);
        EXPECT_EQ(model.GetFaceCount(), faces);
        EXPECT_EQ(model.GetVertexCount(), vertices);
        EXPECT_FLOAT_EQ(Area(model), 4);
        for (const MeshVertex& v : model.GetMeshData().vertices) {
            EXPECT_TRUE(IsNear({v.uv.x, v.uv.y, 0}, v.position));
        }
    }
}

TEST(SliceModel, NeighboursShareTheCutOfAMovedModel) {
    Model square = Polygon({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    square.SetTransform(Translation({10, 0, 0}));
    square.CalcFinalGeometry();
    SliceModel({11, 0, 0}, kAxisX, square);

    // The plane cuts two sides and the diagonal. Both triangles use the same new vertex on the
    // diagonal, giving 4 + 3 = 7 rather than 8.
    ASSERT_EQ(square.GetVertexCount(), 7);
    for (int i = 4; i < 7; ++i) EXPECT_EQ(square.GetVertexPos(i).x, 11);
    EXPECT_FLOAT_EQ(Area(square), 4);
}

TEST(Clipping, KeepsWhatIsInsideWithItsOwnOrProjectedCoordinates) {
    const Model floor = Polygon({{-20, -20, 0}, {40, -20, 0}, {0, 40, 0}});
    const Model volume = Cube(2, {3, 0, 0});
    Model out;

    ClipModel(floor, volume, out);
    EXPECT_NEAR(Area(out), 4, 1e-4);
    for (const MeshVertex& v : out.GetMeshData().vertices) {
        EXPECT_TRUE(IsNear({v.uv.x, v.uv.y, 0}, v.position));
    }

    Transform axes;
    axes.Scale({5, 5, 5});
    CreateProjection(floor, volume, axes, 2, out);
    EXPECT_NEAR(Area(out), 4, 1e-4);
    for (const MeshVertex& v : out.GetMeshData().vertices) {
        // The projected coordinates start at the volume's corner (2, -1) and grow by one for every
        // 2 units; the scale of 5 in the axes does not affect them.
        EXPECT_TRUE(IsNear({2 + 2 * v.uv.x, 2 * v.uv.y - 1, 0}, v.position));
    }

    // The cube spans z from 4 to 6 and misses the floor, so the earlier content of the output must
    // be cleared.
    ClipModel(floor, Cube(2, {0, 0, 5}), out);
    EXPECT_EQ(out.GetVertexCount(), 0);
}

TEST(Clipping, FindsTheMomentOfFirstContact) {
    // The cubes reach 1 and 2 from their centres. From -5 the leading side is at -4 and needs 2
    // units of time to reach -2. Cubes that already overlap touch at time 0, and a miss reports
    // the full span of 5.
    const struct {
        float startX, speed;
        bool hit;
        float time;
    } cases[] = {{-5, 1, true, 2}, {-2, 1, true, 0}, {-5, -1, false, 5}};

    for (const auto& expected : cases) {
        float time = -1;
        Vec3 normal;
        EXPECT_EQ(TestCollision(Cube(2, {expected.startX, 0, 0}), Cube(4), kAxisX * expected.speed,
                                {}, 5, time, normal),
                  expected.hit);
        EXPECT_NEAR(time, expected.time, 1e-4);
        EXPECT_EQ(normal, expected.hit ? kAxisX : Vec3{});
    }
}

}  // namespace
}  // namespace QLX
