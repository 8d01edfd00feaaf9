/*
 * Builds, merges and skins an indexed triangle model. Faces refer to vertices, and vertices to
 * lists of positions, normals, texture coordinates and colours; a parallel list leads from each
 * vertex to a geometry vertex, a pair of position and normal that several vertices may share.
 * CalcFinalGeometry turns these lists and the joints' poses into final positions and normals,
 * which GetMeshVertex then reads. Whatever appends to or merges a list must also renumber the
 * indices that point into it.
 */
#include "framework/model/Model.h"

#include <algorithm>

namespace QLX {
namespace {

// None stays none; only a real index moves.
void Shift(int32_t& index, int offset) {
    if (index >= 0) index += offset;
}

/// Drops every item that equals an earlier one. Returns the new index of each old one.
template <typename T>
Array<int> MergeEqual(Array<T>& items) {
    // The first of each kind keeps its order, so new indices first appear as 0, 1, 2 and so on:
    // items a, b, a, c return 0, 1, 0, 2.
    Array<T> distinct;
    Array<int> newIndices;
    for (const T& item : items) {
        const int known = distinct.IndexOf(item);
        newIndices.Push(known >= 0 ? known : distinct.GetCount());
        if (known < 0) distinct.Push(item);
    }
    items.Swap(distinct);
    return newIndices;
}

// An index outside the old list, kNoIndex included, stays as it is.
void Renumber(int32_t& index, const Array<int>& newIndices) {
    if (newIndices.IsValidIndex(index)) index = newIndices[index];
}

template <typename T>
bool IsNoneOrIn(int index, const Array<T>& list) {
    return index == kNoIndex || list.IsValidIndex(index);
}

}  // namespace

// The order of the corners decides the side: (0,0,0), (1,0,0), (0,1,0) give (0,0,-1), and swapping
// the last two gives (0,0,1).
Vec3 CalculateFaceNormal(const Vec3& p0, const Vec3& p1, const Vec3& p2) {
    Vec3 normal = VecCross(p2 - p0, p1 - p0);
    normal.Normalize();
    return normal;
}

void Model::Clear() {
    // Assigning a copy, unlike a move, keeps the storage for the next filling.
    const Model empty;
    *this = empty;
}

bool Model::IsValidVertex(const ModelVertex& vertex) const {
    return m_positions.IsValidIndex(vertex.position) && IsNoneOrIn(vertex.uv, m_uvs) &&
           IsNoneOrIn(vertex.normal, m_normals) && IsNoneOrIn(vertex.color, m_colors);
}

int Model::AddVertex(const ModelVertex& vertex) {
    const int known = m_vertices.IndexOf(vertex);
    if (known >= 0) return known;
    AppendVertex(vertex);
    return GetVertexCount() - 1;
}

void Model::AddVertices(std::span<const ModelVertex> vertices) {
    const int earlier = GetVertexCount();
    for (const ModelVertex& vertex : vertices) {
        // A match at or past `earlier` was added by this very call and does not count: with 5
        // vertices before, a new one listed twice lands at 5 and 6.
        const int known = m_vertices.IndexOf(vertex);
        if (known < 0 || known >= earlier) AppendVertex(vertex);
    }
}

void Model::AppendVertex(const ModelVertex& vertex) {
    const int index = GetVertexCount();
    const int shared = m_geomVertices.IndexOf({vertex.position, vertex.normal});
    if (shared < 0) {
        AddGeomVertex(index, vertex);
    } else if (!m_geomIndices.IsValidIndex(index) || m_geomIndices[index] < 0) {
        // Only for a vertex that has no geometry vertex yet; one assigned beforehand through
        // AddGeomVertex is kept.
        SetGeomIndex(index, shared);
    }
    m_vertices.Push(vertex);
}

int Model::PushVertex(const ModelVertex& vertex) {
    const int index = GetVertexCount();
    AddGeomVertex(index, vertex);
    m_vertices.Push(vertex);
    return index;
}

void Model::PushVertices(std::span<const ModelVertex> vertices) {
    for (const ModelVertex& vertex : vertices) PushVertex(vertex);
}

void Model::AddGeomVertex(int index, const ModelVertex& vertex) {
    // Must come before the push, while the count is still the new geometry vertex's index.
    SetGeomIndex(index, GetGeomVertexCount());
    m_geomVertices.Push({vertex.position, vertex.normal});
}

void Model::SetGeomIndex(int vertex, int geomIndex) {
    // Fills the gap up to this vertex with none: with 2 entries, vertex 4 adds 3. If the entry
    // exists already, the count is zero or negative.
    m_geomIndices.Push(kNoIndex, vertex + 1 - m_geomIndices.GetCount());
    m_geomIndices[vertex] = geomIndex;
}

void Model::AddFace(std::span<const ModelVertex> corners) {
    // A fan from the first corner: four corners give 0 1 2 and 0 2 3. AddVertex finds the repeated
    // corners again, so the triangles share their vertices.
    for (size_t i = 2; i < corners.size(); ++i) {
        m_faces.Push({{AddVertex(corners[0]), AddVertex(corners[i - 1]), AddVertex(corners[i])}});
    }
}

void Model::AddFace(std::span<const int> vertexIndices) {
    for (size_t i = 2; i < vertexIndices.size(); ++i) {
        m_faces.Push({{vertexIndices[0], vertexIndices[i - 1], vertexIndices[i]}});
    }
}

void Model::AddFace(const int* vertexIndices, int count) {
    // A negative count would turn into a huge span size.
    if (vertexIndices && count > 0) AddFace(std::span(vertexIndices, count));
}

void Model::AddFaceIfValid(std::span<const ModelVertex> corners) {
    const auto isValid = [this](const ModelVertex& corner) { return IsValidVertex(corner); };
    // Every corner is checked before the first is added, so a bad one leaves no stray vertices
    // behind.
    if (std::all_of(corners.begin(), corners.end(), isValid)) AddFace(corners);
}

void Model::RemoveFace(int index) {
    if (m_faces.IsValidIndex(index)) m_faces.Remove(index);
}

void Model::AddModel(const Model& other) {
    // The loops below push into the lists that they would be reading, so a model is added to
    // itself from a copy.
    if (&other == this) return AddModel(Model(other));

    // Indices are shifted by this model's counts, so each list grows after those that refer to it.
    AppendSkeleton(other);
    for (ModelFace face : other.m_faces) {
        for (int32_t& corner : face.vertices) Shift(corner, GetVertexCount());
        m_faces.Push(face);
    }
    for (ModelVertex vertex : other.m_vertices) {
        Shift(vertex.position, GetPosCount());
        Shift(vertex.uv, GetUVCount());
        Shift(vertex.normal, GetNormalCount());
        Shift(vertex.color, GetDiffuseCount());
        m_vertices.Push(vertex);
    }
    for (int32_t geomIndex : other.m_geomIndices) {
        Shift(geomIndex, GetGeomVertexCount());
        m_geomIndices.Push(geomIndex);
    }
    for (GeomVertex vertex : other.m_geomVertices) {
        Shift(vertex.position, GetPosCount());
        Shift(vertex.normal, GetNormalCount());
        m_geomVertices.Push(vertex);
    }
    m_positions.Append(other.m_positions);
    m_normals.Append(other.m_normals);
    m_uvs.Append(other.m_uvs);
    m_colors.Append(other.m_colors);
    // These match the shifted indices only if the final geometry of both models was current;
    // otherwise CalcFinalGeometry has to run first.
    m_finalPositions.Append(other.m_finalPositions);
    m_finalNormals.Append(other.m_finalNormals);
}

void Model::AppendSkeleton(const Model& other) {
    const int firstJoint = GetJointCount();
    // Push gives back the stored joint, so the shift changes this model's copy and leaves `other`
    // alone. A root's parent stays none.
    for (const Joint& joint : other.m_joints) Shift(m_joints.Push(joint).parent, firstJoint);

    // A skin belongs to the position of the same index.
    if (!other.m_skins.IsEmpty()) m_skins.Resize(GetPosCount());
    // The positions are not appended yet, so the padding ends at the old count: with 10 positions,
    // skin 0 of `other` becomes skin 10.
    for (ModelSkin skin : other.m_skins) {
        for (int i = 0; i < skin.count; ++i) Shift(skin.joints[i], firstJoint);
        m_skins.Push(skin);
    }
    m_weights.Append(other.m_weights);
}

void Model::ApplyVertexTransform(const Transform& transform) {
    for (Vec3& position : m_positions) transform.TransformPos(position);
    for (Vec3& normal : m_normals) transform.TransformVec(normal);
}

void Model::ApplyScale(float scale) {
    for (Vec3& position : m_positions) position *= scale;
}

void Model::RemoveRedundancies() {
    // Attributes go first: two vertices that name equal normals by different indices become equal,
    // and can be merged, only after renumbering.
    const Array<int> normals = MergeEqual(m_normals);
    const Array<int> uvs = MergeEqual(m_uvs);
    const Array<int> colors = MergeEqual(m_colors);
    for (ModelVertex& vertex : m_vertices) {
        Renumber(vertex.normal, normals);
        Renumber(vertex.uv, uvs);
        Renumber(vertex.color, colors);
    }

    const Array<int> vertices = MergeEqual(m_vertices);
    for (ModelFace& face : m_faces) {
        for (int32_t& corner : face.vertices) Renumber(corner, vertices);
    }
    Array<int32_t> keptGeomIndices;
    for (int i = 0; i < vertices.GetCount(); ++i) {
        // New numbers first appear in rising order, so a number equal to the count so far marks a
        // first occurrence: 0, 1, 0, 2 keeps entries 0, 1 and 3. This needs a geometry index for
        // each vertex.
        const bool isFirstOfItsKind = vertices[i] == keptGeomIndices.GetCount();
        if (isFirstOfItsKind) keptGeomIndices.Push(m_geomIndices[i]);
    }
    m_geomIndices.Swap(keptGeomIndices);

    for (GeomVertex& vertex : m_geomVertices) Renumber(vertex.normal, normals);
    // Waits for the renumbered normals, for the same reason as the vertices above.
    const Array<int> geomVertices = MergeEqual(m_geomVertices);
    for (int32_t& geomIndex : m_geomIndices) Renumber(geomIndex, geomVertices);
}

void Model::CalcFinalGeometry() {
    for (Joint& joint : m_joints) {
        // The inverse bind pose takes a point into the joint's space and the pose takes it out
        // again, so the poses must already be world poses here.
        joint.state.skinMatrix = joint.invBindPose;
        joint.state.pose.TransformTransform(joint.state.skinMatrix);
    }

    m_finalPositions.RemoveAll();
    for (int i = 0; i < GetPosCount(); ++i) {
        m_finalPositions.Push(CalcFinal(i, m_positions[i], &Transform::TransformPos));
    }
    m_finalNormals.RemoveAll();
    for (const GeomVertex& vertex : m_geomVertices) {
        // A geometry vertex without a normal still gets an entry, because final normals are found
        // by geometry index.
        const Vec3 rest = vertex.normal < 0 ? Vec3{} : m_normals[vertex.normal];
        m_finalNormals.Push(CalcFinal(vertex.position, rest, &Transform::TransformVec)).Normalize();
    }
    CalcMeshData();
}

Vec3 Model::CalcFinal(int position, const Vec3& rest, void (Transform::*move)(Vec3&) const) const {
    Vec3 result = rest;
    if (m_skins.IsValidIndex(position)) {
        const ModelSkin& skin = m_skins[position];
        Vec3 skinned;
        float totalWeight = 0;
        for (int i = 0; i < skin.count; ++i) {
            Vec3 moved = rest;
            (m_joints[skin.joints[i]].state.skinMatrix.*move)(moved);
            skinned += moved * skin.weights[i];
            totalWeight += skin.weights[i];
        }
        // Weight that the joints leave over holds the point at rest: weights 0.5 and 0.25 keep a
        // quarter of it. A skin with no influences changes nothing.
        result = rest * (1 - totalWeight) + skinned;
    }
    (m_transform.*move)(result);
    return result;
}

void Model::CalculateFaceNormals() {
    for (ModelFace& face : m_faces) {
        const auto& [a, b, c] = face.vertices;
        // Corners are vertex indices, which GetVertexPos follows through the geometry vertex to
        // the final position, so CalcFinalGeometry must have run since the last edit.
        face.normal = CalculateFaceNormal(GetVertexPos(a), GetVertexPos(b), GetVertexPos(c));
    }
}

MeshVertex Model::GetMeshVertex(int vertex, uint32_t fallbackColor) const {
    const ModelVertex& indices = m_vertices[vertex];
    // The vertex tells whether there is a normal, but the value is the skinned one of its geometry
    // vertex.
    return {.position = GetVertexPos(vertex),
            .normal = indices.normal < 0 ? Vec3{} : GetGeomNormal(GetGeomIndex(vertex)),
            .uv = indices.uv < 0 ? Vec2{} : m_uvs[indices.uv],
            .color = indices.color < 0 ? fallbackColor : m_colors[indices.color]};
}

}  // namespace QLX
