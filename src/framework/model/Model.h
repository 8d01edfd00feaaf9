#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/core/Transform.h"
#include "framework/core/Vector.h"
#include "framework/model/MeshData.h"

namespace QLX {

class IIOStream;

/// "None" in every index of a model.
inline constexpr int kNoIndex = -1;

/// One index into each of a model's attribute lists.
struct ModelVertex {
    int32_t position = kNoIndex;
    int32_t uv = kNoIndex;
    int32_t normal = kNoIndex;
    int32_t color = kNoIndex;

    bool operator==(const ModelVertex&) const = default;
};

struct ModelFace {
    static constexpr int kCorners = 3;

    std::array<int32_t, kCorners> vertices{};
    /// Zero until `CalculateFaceNormals`.
    Vec3 normal;
};

/// The unit normal of a face with these corners: (p2 - p0) x (p1 - p0).
Vec3 CalculateFaceNormal(const Vec3& p0, const Vec3& p1, const Vec3& p2);

/// The joints that move one position.
struct ModelSkin {
    static constexpr int kMaxInfluences = 4;

    std::array<int32_t, kMaxInfluences> joints{};
    std::array<float, kMaxInfluences> weights{};
    int32_t count = 0;
};

/// An editable triangle model with an optional skeleton. Edits show in the final geometry and the
/// mesh data after `CalcFinalGeometry`. Indices are the caller's to keep in range, except where
/// said otherwise.
class Model {
public:
    /// Vertices that differ only in texture coordinate or colour share one of these.
    struct GeomVertex {
        int32_t position = kNoIndex;
        int32_t normal = kNoIndex;

        bool operator==(const GeomVertex&) const = default;
    };

    struct KeyFrame {
        Transform pose;
        float time = 0;
    };

    /// Where animation has put a joint. It is derived, so a copy starts afresh.
    struct JointState {
        /// Relative to the parent until a hierarchy pass makes it the world pose.
        Transform pose;
        Transform skinMatrix;
        bool done = false;

        JointState() = default;
        JointState(const JointState& /*other*/) {}
        JointState(JointState&&) = default;
        JointState& operator=(const JointState& /*other*/) { return *this = JointState(); }
        JointState& operator=(JointState&&) = default;
    };

    struct Joint {
        CString<wchar_t> name;
        Transform invBindPose;
        /// The rest pose, relative to the parent.
        Transform scenePose;
        int32_t parent = kNoIndex;
        Array<KeyFrame> keyFrames;
        JointState state;
    };

    void Clear();

    const CString<wchar_t>& GetName() const { return m_name; }
    void SetName(const wchar_t* name) { m_name = name; }
    const Transform& GetTransform() const { return m_transform; }
    void SetTransform(const Transform& transform) { m_transform = transform; }

    int GetPosCount() const { return m_positions.GetCount(); }
    int GetNormalCount() const { return m_normals.GetCount(); }
    int GetUVCount() const { return m_uvs.GetCount(); }
    int GetDiffuseCount() const { return m_colors.GetCount(); }
    const Vec3& GetPos(int index) const { return m_positions[index]; }
    const Vec3& GetNormal(int index) const { return m_normals[index]; }
    const Vec2& GetUV(int index) const { return m_uvs[index]; }
    uint32_t GetDiffuse(int index) const { return m_colors[index]; }
    void SetPos(int index, const Vec3& position) { m_positions[index] = position; }
    void SetUV(int index, const Vec2& uv) { m_uvs[index] = uv; }
    void SetDiffuse(int index, uint32_t color) { m_colors[index] = color; }
    void AddPos(const Vec3& position) { m_positions.Push(position); }
    void AddNormal(const Vec3& normal) { m_normals.Push(normal); }
    void AddUV(const Vec2& uv) { m_uvs.Push(uv); }
    void AddDiffuse(uint32_t color) { m_colors.Push(color); }

    int GetVertexCount() const { return m_vertices.GetCount(); }
    const ModelVertex& GetVertex(int index) const { return m_vertices[index]; }
    const Array<ModelVertex>& GetVertices() const { return m_vertices; }
    void SetVertex(int index, const ModelVertex& vertex) { m_vertices[index] = vertex; }
    /// Whether the vertex has a position, and all that it names is in the lists.
    bool IsValidVertex(const ModelVertex& vertex) const;
    /// Returns the index of an equal vertex where there is one, in place of adding it.
    int AddVertex(const ModelVertex& vertex);
    /// Leaves out those that the model had before, but not repeats within the list.
    void AddVertices(std::span<const ModelVertex> vertices);
    /// Always adds the vertex, with a geometry vertex of its own, and returns its index.
    int PushVertex(const ModelVertex& vertex);
    void PushVertices(std::span<const ModelVertex> vertices);
    /// Gives the vertex at `index` a new geometry vertex.
    void AddGeomVertex(int index, const ModelVertex& vertex);

    int GetFaceCount() const { return m_faces.GetCount(); }
    const ModelFace& GetFace(int index) const { return m_faces[index]; }
    const Array<ModelFace>& GetFaces() const { return m_faces; }
    /// Adds a polygon as a fan of triangles; fewer than three corners add nothing.
    void AddFace(std::span<const ModelVertex> corners);
    void AddFace(std::span<const int> vertexIndices);
    void AddFace(const int* vertexIndices, int count);
    /// For corners that come from a file: adds nothing unless `IsValidVertex` holds for each.
    void AddFaceIfValid(std::span<const ModelVertex> corners);
    /// Ignores an index out of range.
    void RemoveFace(int index);
    void RemoveAllFaces() { m_faces.RemoveAll(); }

    /// Appends every list of `other`, but does not rebuild the mesh data.
    void AddModel(const Model& other);
    /// Moves the positions and turns the normals, which are not renormalised.
    void ApplyVertexTransform(const Transform& transform);
    void ApplyScale(float scale);
    /// Merges exactly equal normals, texture coordinates, colours and vertices; not positions.
    void RemoveRedundancies();

    /// Skins and transforms the positions and normals, then rebuilds the mesh data.
    void CalcFinalGeometry();
    void CalcMeshData() { m_meshData.Initialize(*this); }
    /// From the final positions.
    void CalculateFaceNormals();
    int GetGeomVertexCount() const { return m_geomVertices.GetCount(); }
    int GetGeomIndex(int vertex) const { return m_geomIndices[vertex]; }
    const Vec3& GetGeomPos(int geomIndex) const {
        return m_finalPositions[m_geomVertices[geomIndex].position];
    }
    const Vec3& GetGeomNormal(int geomIndex) const { return m_finalNormals[geomIndex]; }
    /// The final position of a model vertex.
    const Vec3& GetVertexPos(int vertex) const { return GetGeomPos(GetGeomIndex(vertex)); }
    /// A model vertex as it is drawn. A missing normal or texture coordinate is zero.
    MeshVertex GetMeshVertex(int vertex, uint32_t fallbackColor) const;
    MeshData& GetMeshData() { return m_meshData; }
    const MeshData& GetMeshData() const { return m_meshData; }

    int GetJointCount() const { return m_joints.GetCount(); }
    /// `kNoIndex` when no joint has exactly that name.
    int GetJointIndex(const CString<wchar_t>& name) const;
    const CString<wchar_t>& GetJointName(int joint) const { return m_joints[joint].name; }
    int GetJointParent(int joint) const { return m_joints[joint].parent; }
    const Transform& GetJointInvBindPose(int joint) const { return m_joints[joint].invBindPose; }
    const Transform& GetJointScenePose(int joint) const { return m_joints[joint].scenePose; }
    int GetJointFrameCount(int joint) const { return m_joints[joint].keyFrames.GetCount(); }
    const KeyFrame& GetJointFrame(int joint, int frame) const {
        return m_joints[joint].keyFrames[frame];
    }
    const Transform& GetJointAnimation(int joint) const { return m_joints[joint].state.pose; }
    void SetJointAnimation(int joint, const Transform& pose) { m_joints[joint].state.pose = pose; }
    /// Adds nothing when the name is taken.
    void AddJoint(const CString<wchar_t>& name);
    /// Ignores `kNoIndex` as the joint, and a parent that would close a cycle.
    void SetJointParent(int joint, int parent);
    /// These three add nameless joints until `joint` exists.
    void SetJointInvBindPose(int joint, const Transform& pose);
    void SetJointScenePose(int joint, const Transform& pose);
    void AddKeyFrame(int joint, float time, const Transform& pose);
    /// Moves the rest pose of every root joint.
    void ApplyArmatureTransform(const Transform& transform);

    int GetWeightCount() const { return m_weights.GetCount(); }
    void AddWeight(float weight) { m_weights.Push(weight); }
    int GetSkinCount() const { return m_skins.GetCount(); }
    const ModelSkin& GetSkin(int position) const { return m_skins[position]; }
    /// Lets a joint move a position, and adds empty skins up to it. A fifth influence replaces the
    /// one just lighter than itself. With `kNoIndex` only the empty skins are added.
    void AddSkin(int position, int joint, int weightIndex);
    void NormalizeSkinWeights();

    /// Gives each joint its first key frame, or else its rest pose.
    void ResetTransformHeirarchy();
    /// Turns one joint's pose, and its ancestors', into world poses, unless that is done.
    void HeirarchyTransform(Joint& joint);
    /// Turns every pose into a world pose.
    void CalcTransformHeirarchy();
    /// The world pose of one joint; changes nothing.
    void CalcTransformHeirarchy(int joint, Transform& out) const;
    /// Poses the joints at `time` between their key frames, in world space.
    void CalcAnimationTransform(float time);

    /// The model file (.jem). Both return the number of bytes moved. A damaged file gives 0 and
    /// an empty model.
    int Serialize(IIOStream& stream) const;
    int Deserialize(IIOStream& stream);

private:
    void AppendSkeleton(const Model& other);
    void AppendVertex(const ModelVertex& vertex);
    void SetGeomIndex(int vertex, int geomIndex);
    Joint& EnsureJoint(int joint);
    bool DescendsFrom(int joint, int ancestor) const;
    /// `move` is `TransformPos` or `TransformVec`.
    Vec3 CalcFinal(int position, const Vec3& rest, void (Transform::*move)(Vec3&) const) const;

    template <typename Self, typename Archive>
    static void TransferSections(Self& model, Archive& archive);
    bool HasValidSkeleton() const;
    bool HasValidGeometry() const;

    Array<Vec3> m_positions;
    Array<Vec3> m_normals;
    Array<Vec2> m_uvs;
    Array<uint32_t> m_colors;
    Array<Joint> m_joints;
    /// The pool that `AddSkin` takes weights from.
    Array<float> m_weights;
    /// By position.
    Array<ModelSkin> m_skins;
    Array<ModelVertex> m_vertices;
    Array<ModelFace> m_faces;
    /// By vertex.
    Array<int32_t> m_geomIndices;
    Array<GeomVertex> m_geomVertices;
    /// By position.
    Array<Vec3> m_finalPositions;
    /// By geometry vertex.
    Array<Vec3> m_finalNormals;
    MeshData m_meshData;
    Transform m_transform;
    CString<wchar_t> m_name;
};

}  // namespace QLX
