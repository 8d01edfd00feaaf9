#pragma once

#include <array>

#include "framework/core/Vector.h"

namespace QLX {

/// A 4 x 4 matrix for row vectors: a point becomes p x M, rows 0 to 2 are the images of the axes,
/// row 3 is the translation, and A x B applies A first. It starts as the identity.
class Transform {
public:
    static constexpr int kSize = 4;

    float& operator()(int row, int column) { return m_elements[kSize * row + column]; }
    float operator()(int row, int column) const { return m_elements[kSize * row + column]; }
    /// The 16 elements, row by row.
    float* GetData() { return m_elements.data(); }
    const float* GetData() const { return m_elements.data(); }

    Vec3 GetRow(int row) const { return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2)}; }
    void SetRow(int row, const Vec3& v) {
        (*this)(row, 0) = v.x;
        (*this)(row, 1) = v.y;
        (*this)(row, 2) = v.z;
    }
    Vec3 GetTranslation() const { return GetRow(kTranslationRow); }
    void SetTranslation(const Vec3& translation) { SetRow(kTranslationRow, translation); }

    void Identity() { *this = {}; }
    /// Loads 16 floats that are given column by column.
    void SetColumnMajorMatrix(const float* columns);
    /// A left-handed perspective with w = z, which maps depths `zNear` and `zFar` to -1 and 1.
    void PerspectiveLH(float left, float right, float top, float bottom, float focal, float zNear,
                       float zFar);

    /// Scales each basis row; the translation stays.
    void Scale(const Vec3& scale);
    /// Turns the basis rows as `RotateVec3` does; the translation stays.
    void Rotate(const Vec3& axis, float angle);
    /// Turns the basis rows, and the translation about `pivot`.
    void Rotate(const Vec3& axis, const Vec3& pivot, float angle);
    /// These turn two basis rows about the third, which is taken as it is, not normalised.
    void RotateX(float angle) { RotateAboutRow(0, angle); }
    void RotateY(float angle) { RotateAboutRow(1, angle); }
    void RotateZ(float angle) { RotateAboutRow(2, angle); }

    /// Moves a direction in place: no translation.
    void TransformVec(Vec3& v) const { v = GetRow(0) * v.x + GetRow(1) * v.y + GetRow(2) * v.z; }
    /// Moves a point in place, without dividing by w.
    void TransformPos(Vec3& p) const {
        TransformVec(p);
        p += GetTranslation();
    }
    /// Replaces the affine `first` by `first` followed by this transform.
    void TransformTransform(Transform& first) const;

    /// The quick inverse, exact only while the basis rows are at right angles to each other.
    void Invert();
    /// The general inverse. A singular matrix stays as it is.
    void InvertMatrix();

    /// The full 4 x 4 product.
    Transform operator*(const Transform& second) const;
    bool operator==(const Transform&) const = default;

private:
    static constexpr int kBasisRows = 3;
    static constexpr int kTranslationRow = 3;

    void RotateAboutRow(int axisRow, float angle);
    void RotateRow(int row, const Vec3& axis, float angle);
    float Cofactor(int row, int column) const;

    std::array<float, kSize * kSize> m_elements{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

}  // namespace QLX
