/*
 * Supplies the small models and lookups that the model tests share. Polygon returns a model with
 * final geometry and face normals already calculated; a test that changes the model afterwards
 * must calculate them again.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "framework/model/Model.h"

namespace QLX {

inline Transform Translation(const Vec3& offset) {
    Transform transform;
    transform.SetTranslation(offset);
    return transform;
}

/// One face whose texture coordinates are its corners' x and y.
inline Model Polygon(const std::vector<Vec3>& corners) {
    Model model;
    std::vector<ModelVertex> vertices;
    for (const Vec3& corner : corners) {
        // The counts are read before the additions, so they are the indices the new position and
        // texture coordinate will get.
        vertices.push_back({.position = model.GetPosCount(), .uv = model.GetUVCount()});
        model.AddPos(corner);
        model.AddUV({corner.x, corner.y});
    }
    model.AddFace(vertices);
    model.CalcFinalGeometry();
    model.CalculateFaceNormals();
    return model;
}

// The corners come in the order the face stores them, which for parsed Collada is the reverse of
// the file.
inline std::array<ModelVertex, 3> Corners(const Model& model, int face) {
    const auto& [a, b, c] = model.GetFace(face).vertices;
    return {model.GetVertex(a), model.GetVertex(b), model.GetVertex(c)};
}

}  // namespace QLX
