/*
 * Builds, changes, combines and inverts 4 x 4 matrices for row vectors. The scaling, rotating and
 * `Invert` work on the first three columns through whole rows and leave column 3 alone, so they
 * suit affine matrices. `PerspectiveLH`, `InvertMatrix` and the product use all 16 elements.
 */
#include "framework/core/Transform.h"

namespace QLX {

void Transform::SetColumnMajorMatrix(const float* columns) {
    for (int column = 0; column < kSize; ++column) {
        // The second float goes to (1, 0) and the fifth to (0, 1).
        for (int row = 0; row < kSize; ++row) (*this)(row, column) = *columns++;
    }
}

void Transform::PerspectiveLH(float left, float right, float top, float bottom, float focal,
                              float zNear, float zFar) {
    Transform& m = *this;
    m_elements.fill(0);
    m(0, 0) = 2 * focal / (right - left);
    m(1, 1) = 2 * focal / (bottom - top);
    m(2, 0) = (left + right) / (right - left);
    m(2, 1) = (top + bottom) / (bottom - top);
    // With `zNear` 1 and `zFar` 3 this is 2 and the element at (3, 2) is -3: depth 1 gives (2 - 3)
    // / 1 = -1, depth 3 gives (6 - 3) / 3 = 1. The two depths must differ.
    m(2, 2) = (zFar + zNear) / (zFar - zNear);
    m(2, 3) = 1;
    m(3, 2) = -2 * zFar * zNear / (zFar - zNear);
}

void Transform::Scale(const Vec3& scale) {
    for (int row = 0; row < kBasisRows; ++row) SetRow(row, GetRow(row) * scale[row]);
}

void Transform::Rotate(const Vec3& axis, float angle) {
    for (int row = 0; row < kBasisRows; ++row) RotateRow(row, axis, angle);
}

void Transform::Rotate(const Vec3& axis, const Vec3& pivot, float angle) {
    Rotate(axis, angle);
    // The arm from the pivot to the translation is what turns; the pivot is then added back.
    Vec3 arm = GetTranslation() - pivot;
    RotateVec3(angle, axis, arm);
    SetTranslation(pivot + arm);
}

void Transform::TransformTransform(Transform& first) const {
    Transform product = first;  // `first` may be this transform
    for (int row = 0; row < kSize; ++row) {
        Vec3 v = first.GetRow(row);
        // Only the translation row is a point; the basis rows are directions and must not pick up
        // this translation.
        row == kTranslationRow ? TransformPos(v) : TransformVec(v);
        product.SetRow(row, v);
    }
    first = product;
}

void Transform::Invert() {
    // A copy, since the loop overwrites rows that it still has to read.
    const Transform source = *this;
    for (int axis = 0; axis < kBasisRows; ++axis) {
        const Vec3 basis = source.GetRow(axis);
        const float squaredLength = VecDot(basis, basis);
        // The transpose, divided by the squared length to undo scale as well. A basis row (2, 0,
        // 0) becomes 2 / 4 = 0.5, and a translation of 6 along it becomes -12 / 4 = -3. No basis
        // row may be zero.
        for (int row = 0; row < kBasisRows; ++row) (*this)(row, axis) = basis[row] / squaredLength;
        (*this)(kTranslationRow, axis) = -VecDot(basis, source.GetTranslation()) / squaredLength;
    }
}

void Transform::InvertMatrix() {
    const Transform source = *this;
    float determinant = 0;
    for (int column = 0; column < kSize; ++column) {
        determinant += source(0, column) * source.Cofactor(0, column);
    }
    if (std::abs(determinant) < kDoubleEpsilon) return;

    for (int i = 0; i < kSize; ++i) {
        // The indices of the cofactor are swapped because the inverse is the transposed cofactor
        // matrix over the determinant.
        for (int j = 0; j < kSize; ++j) (*this)(i, j) = source.Cofactor(j, i) / determinant;
    }
}

Transform Transform::operator*(const Transform& second) const {
    Transform product;
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            float sum = 0;
            for (int i = 0; i < kSize; ++i) sum += (*this)(row, i) * second(i, column);
            product(row, column) = sum;
        }
    }
    return product;
}

void Transform::RotateAboutRow(int axisRow, float angle) {
    for (int row = 0; row < kBasisRows; ++row) {
        // The axis row is skipped, so both turns use the same axis.
        if (row != axisRow) RotateRow(row, GetRow(axisRow), angle);
    }
}

void Transform::RotateRow(int row, const Vec3& axis, float angle) {
    Vec3 v = GetRow(row);
    RotateVec3(angle, axis, v);
    SetRow(row, v);
}

float Transform::Cofactor(int row, int column) const {
    Vec3 minor[kBasisRows];
    for (int i = 0; i < kBasisRows; ++i) {
        for (int j = 0; j < kBasisRows; ++j) {
            // Skips the given row and column: for `row` 1 the minor takes rows 0, 2 and 3.
            minor[i][j] = (*this)(i < row ? i : i + 1, j < column ? j : j + 1);
        }
    }
    // The scalar triple product of its rows is the determinant of a 3 x 3 matrix.
    const float determinant = VecDot(minor[0], VecCross(minor[1], minor[2]));
    return (row + column) % 2 == 0 ? determinant : -determinant;
}

}  // namespace QLX
