/*
 * Flattens a model into one vertex for each model vertex, in the same order, so the faces' indices
 * carry over unchanged.
 */
#include "framework/model/MeshData.h"

#include "framework/core/Color.h"
#include "framework/model/Model.h"

namespace QLX {

void MeshData::Initialize(const Model& model) {
    Clear();
    bounds = {};
    for (int i = 0; i < model.GetVertexCount(); ++i) {
        const Vec3& position = vertices.Push(model.GetMeshVertex(i, kOpaqueWhite)).position;
        // Starts the box at the first point; from the zero box, x values of 5 to 7 would span 0 to
        // 7.
        if (i == 0) bounds = {position, position};
        bounds.Include(position);
    }
    indices.EnsureCapacity(model.GetFaceCount() * ModelFace::kCorners);
    for (const ModelFace& face : model.GetFaces()) indices.Append(face.vertices);
}

void MeshData::Clear() {
    indices.RemoveAll();
    vertices.RemoveAll();
}

void MeshData::SetVertexColor(uint32_t color) {
    for (MeshVertex& vertex : vertices) vertex.color = color;
}

}  // namespace QLX
