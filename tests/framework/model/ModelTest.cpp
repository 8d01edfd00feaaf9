/*
 * Exercises Model directly: building faces, merging models, removing duplicates, skinning and
 * animating. Changes to transforms, joints or skins reach the final positions and mesh data
 * through CalcFinalGeometry, so the tests call it before reading them. Joint poses likewise come
 * from CalcAnimationTransform, or are set by hand, before the geometry is calculated.
 */
#include "framework/model/Model.h"
#include "framework/model/ModelTesting.h"

namespace QLX {
namespace {

using Indices = std::array<int, 3>;

TEST(Model, FansPolygonsAndSharesEqualVertices) {
    Model model = Polygon({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 3, 0}});
    ASSERT_EQ(model.GetFaceCount(), 3);
    EXPECT_EQ(model.GetFace(1).vertices, (Indices{0, 2, 3}));
    EXPECT_EQ(model.GetFace(2).vertices, (Indices{0, 3, 4}));
    EXPECT_EQ(model.GetFace(0).normal, -kAxisZ);

    // An equal vertex is found again, while another texture coordinate makes a new vertex that
    // still shares its geometry index. PushVertex does not search: it adds both a vertex and a
    // geometry index.
    EXPECT_EQ(model.AddVertex({.position = 1, .uv = 1}), 1);
    const int otherUV = model.AddVertex({.position = 1, .uv = 2});
    EXPECT_EQ(otherUV, 5);
    EXPECT_EQ(model.GetGeomIndex(otherUV), model.GetGeomIndex(1));
    EXPECT_EQ(model.GetGeomIndex(model.PushVertex({.position = 1, .uv = 1})), 5);

    // Vertex 0 is found. ModelVertex{2} has no texture coordinate, so it differs from vertex 2 and
    // is added twice: 7 + 2 = 9.
    model.AddVertices(std::array{model.GetVertex(0), ModelVertex{2}, ModelVertex{2}});
    EXPECT_EQ(model.GetVertexCount(), 9) << "repeats within the list are kept";
}

TEST(Model, MeshDataFillsInMissingAttributesAndBounds) {
    Model model;
    for (const Vec3& position : {Vec3{1, 5, 2}, Vec3{4, 2, 2}, Vec3{2, 3, 3}}) {
        model.AddPos(position);
    }
    model.AddFace(std::array{ModelVertex{0}, ModelVertex{1}, ModelVertex{2}});
    model.SetTransform(Translation({10, 0, 0}));
    model.CalcFinalGeometry();

    const MeshData& mesh = model.GetMeshData();
    // With no normals, texture coordinates or colours in the model, the first two become zero and
    // the colour opaque white.
    EXPECT_EQ(mesh.vertices[0], (MeshVertex{.position = {11, 5, 2}, .color = 0xFFFFFFFF}));
    EXPECT_EQ(mesh.indices.GetCount(), 3);
    EXPECT_EQ(mesh.bounds.min, (Vec3{11, 2, 2}));
    EXPECT_EQ(mesh.bounds.max, (Vec3{14, 5, 3}));
}

TEST(Model, AddModelShiftsEveryIndexButNone) {
    Model model = Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    model.AddJoint(L"first");
    Model other;
    for (const float x : {5.f, 6.f, 7.f}) other.AddPos({x, 0, 0});
    other.AddFace(std::array{ModelVertex{0}, ModelVertex{1}, ModelVertex{2}});
    other.AddJoint(L"root");
    other.AddJoint(L"child");
    other.SetJointParent(1, 0);
    other.AddWeight(1);
    // The arguments are position, joint and weight. After the merge, position 0 has become 4 and
    // joint 1 has become 2.
    other.AddSkin(0, 1, 0);

    model.AddModel(other);
    model.SetJointAnimation(2, Translation({0, 9, 0}));
    model.CalcFinalGeometry();
    EXPECT_EQ(model.GetFace(2).vertices, (Indices{4, 5, 6}));
    EXPECT_EQ(model.GetVertex(5), ModelVertex{5});
    EXPECT_EQ(model.GetJointParent(1), kNoIndex);
    EXPECT_EQ(model.GetJointParent(2), 1);
    EXPECT_EQ(model.GetVertexPos(0), Vec3{});
    EXPECT_EQ(model.GetVertexPos(4), (Vec3{5, 9, 0})) << "the skin stays with its position";

    // A model added to itself must not follow its own growing lists: face 2 returns as face 5,
    // with each index raised by the 7 vertices present before.
    model.AddModel(model);
    EXPECT_EQ(model.GetFace(5).vertices, (Indices{11, 12, 13}));
}

TEST(Model, RemovingRedundanciesChangesNoFace) {
    Model model;
    for (const Vec3& position : {Vec3{}, kAxisX, kAxisY}) model.AddPos(position);
    for (int copy = 0; copy < 2; ++copy) {
        for (int i = 0; i < 3; ++i) {
            // The three lists grow together, so one index serves the normal, texture coordinate
            // and colour about to be added.
            const int index = model.GetNormalCount();
            model.AddNormal(i == 2 ? kAxisX : kAxisZ);
            model.AddUV({i * 0.5f, 0});
            model.AddDiffuse(7);
            model.PushVertex({i, index, index, index});
        }
        model.AddFace(std::array{3 * copy, 3 * copy + 1, 3 * copy + 2});
    }
    model.CalcFinalGeometry();
    // A copy is needed because the next calculation replaces the mesh data.
    const MeshData before = model.GetMeshData();

    model.RemoveRedundancies();
    model.CalcFinalGeometry();
    EXPECT_EQ(model.GetNormalCount(), 2);
    EXPECT_EQ(model.GetDiffuseCount(), 1);
    EXPECT_EQ(model.GetVertexCount(), 3);
    EXPECT_EQ(model.GetGeomVertexCount(), 3);
    const MeshData& after = model.GetMeshData();
    for (int i = 0; i < 6; ++i) {
        // Removal renumbers the vertices, so the two meshes are compared through their indices.
        EXPECT_EQ(after.vertices[after.indices[i]], before.vertices[before.indices[i]]);
    }
}

TEST(Model, FifthInfluenceReplacesTheOneJustLighter) {
    Model model;
    for (const float weight : {2.f, 4.f, 6.f, 7.f, 5.f, 1.f}) model.AddWeight(weight);
    // Joints 0 to 3 fill the four places. Weight 5 then replaces 4, the heaviest of those lighter
    // than itself, and weight 1 is lighter than all that remain. The sum is 2 + 5 + 6 + 7 = 20, so
    // 2 becomes 0.1.
    for (int i = 0; i < 6; ++i) model.AddSkin(2, i, i);
    model.NormalizeSkinWeights();

    EXPECT_EQ(model.GetSkin(1).count, 0);
    EXPECT_EQ(model.GetSkin(2).joints, (std::array{0, 4, 2, 3}));
    EXPECT_EQ(model.GetSkin(2).weights, (std::array{0.1f, 0.25f, 0.3f, 0.35f}));
}

TEST(Model, AnimatesBetweenKeyFramesUnderTheParentsPose) {
    Model model = Polygon({{}, kAxisX, kAxisY});
    model.SetJointScenePose(1, Translation({0, 100, 0}));
    model.SetJointScenePose(0, Translation({-1, 0, 0}));
    model.SetJointParent(0, 1);
    model.SetJointParent(1, 0);  // refused: a cycle
    model.AddKeyFrame(0, 1, Translation({10, 0, 0}));
    model.AddKeyFrame(0, 3, Translation({20, 0, 0}));

    // Before the first key frame the scene pose holds, and after the last one its pose stays. Time
    // 2 lies halfway between 10 and 20. The y of 100 comes from the parent, which has no key
    // frames.
    for (const auto& [time, x] : {std::pair{0.f, -1.f}, {1, 10}, {2, 15}, {9, 20}}) {
        model.CalcAnimationTransform(time);
        EXPECT_EQ(model.GetJointAnimation(0).GetTranslation(), (Vec3{x, 100, 0})) << time;
    }

    model.AddWeight(0.5f);
    model.AddSkin(0, 0, 0);
    model.CalcFinalGeometry();
    // The pose from time 9 is still in force: half of (20, 100, 0) is added to a corner at the
    // origin.
    EXPECT_EQ(model.GetVertexPos(0), (Vec3{10, 50, 0})) << "half of it stays unskinned";
    EXPECT_EQ(Model(model).GetJointAnimation(0), Transform()) << "a copy is not posed";

    model.ResetTransformHeirarchy();
    Transform world;
    model.CalcTransformHeirarchy(0, world);
    // After the reset x is that of the first key frame, neither the 20 posed last nor the -1 of
    // the scene pose.
    EXPECT_EQ(world.GetTranslation(), (Vec3{10, 100, 0}));
}

TEST(Model, KeyFramesAtOneTimeGiveTheLaterPose) {
    Model model;
    model.AddKeyFrame(0, 1, Translation({10, 0, 0}));
    model.AddKeyFrame(0, 1, Translation({20, 0, 0}));
    // The two key frames have no time between them, so there is nothing to interpolate over.
    model.CalcAnimationTransform(1);
    EXPECT_EQ(model.GetJointAnimation(0).GetTranslation(), (Vec3{20, 0, 0}));
}

}  // namespace
}  // namespace QLX
