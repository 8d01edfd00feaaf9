/*
 * Vector arithmetic in templates, with the float vectors used for positions and directions as
 * aliases. The component-wise binary operators pass a small function to VecZip, and the compound
 * ones assign the result of the binary ones. Results are built as new values before they are
 * stored, so an operand may also be the target.
 */
#pragma once

#include <cmath>
#include <type_traits>

#include "framework/core/Math.h"

namespace QLX {

/// Two, three or four components, all 0 unless given. Arithmetic is component by component.
template <typename T, int N>
struct Vector;

template <typename T>
struct Vector<T, 2> {
    T x{}, y{};

    // Nothing checks the index: whatever is not 0 means y. The larger vectors likewise give their
    // last component for an index out of range.
    constexpr T& operator[](int i) { return i == 0 ? x : y; }
    constexpr T operator[](int i) const { return i == 0 ? x : y; }
    constexpr bool operator==(const Vector&) const = default;
};

template <typename T>
struct Vector<T, 3> {
    T x{}, y{}, z{};

    constexpr T& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
    constexpr T operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
    constexpr bool operator==(const Vector&) const = default;

    /// Scales to length 1 and returns the length it had. A vector too short to have a direction
    /// stays as it is, and its squared length is returned.
    T Normalize() {
        // Compared before the root is taken, which saves the root for a vector too short and
        // avoids dividing by 0.
        const T squared = x * x + y * y + z * z;
        if (squared < kDoubleEpsilon) return squared;
        // (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). The *= used next is declared further
        // down and is found when the template is instantiated.
        const T length = std::sqrt(squared);
        *this *= static_cast<T>(1.0 / length);
        return length;
    }
};

template <typename T>
struct Vector<T, 4> {
    T x{}, y{}, z{}, w{};

    constexpr T& operator[](int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    constexpr T operator[](int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    constexpr bool operator==(const Vector&) const = default;
};

using Vec2 = Vector<float, 2>;
using Vec3 = Vector<float, 3>;
using Vec4 = Vector<float, 4>;

inline constexpr Vec3 kAxisX{1, 0, 0};
inline constexpr Vec3 kAxisY{0, 1, 0};
inline constexpr Vec3 kAxisZ{0, 0, 1};

/// Combines two vectors component by component, without a loop for the optimiser to unroll.
template <typename T, int N, typename Operation>
constexpr Vector<T, N> VecZip(const Vector<T, N>& a, const Vector<T, N>& b, Operation combine) {
    Vector<T, N> result{combine(a.x, b.x), combine(a.y, b.y)};
    // Must be decided at compile time, since a shorter vector has no such member to name.
    if constexpr (N > 2) result.z = combine(a.z, b.z);
    if constexpr (N > 3) result.w = combine(a.w, b.w);
    return result;
}

template <typename T, int N>
constexpr Vector<T, N> operator+(const Vector<T, N>& a, const Vector<T, N>& b) {
    return VecZip(a, b, [](T p, T q) { return p + q; });
}

template <typename T, int N>
constexpr Vector<T, N> operator-(const Vector<T, N>& a, const Vector<T, N>& b) {
    return VecZip(a, b, [](T p, T q) { return p - q; });
}

// The type_identity_t keeps the factor out of deduction, so a Vec3 can be multiplied by an int or
// a double, which converts to float.
template <typename T, int N>
constexpr Vector<T, N> operator*(const Vector<T, N>& a, std::type_identity_t<T> factor) {
    // VecZip wants two vectors, so the same one is passed twice and its second value ignored.
    return VecZip(a, a, [factor](T p, T) { return p * factor; });
}

template <typename T, int N>
constexpr Vector<T, N> operator*(std::type_identity_t<T> factor, const Vector<T, N>& a) {
    return a * factor;
}

template <typename T, int N>
constexpr Vector<T, N> operator/(const Vector<T, N>& a, std::type_identity_t<T> divisor) {
    // Divides each component rather than multiplying by a reciprocal, which would be 0 for most
    // whole-number divisors.
    return VecZip(a, a, [divisor](T p, T) { return p / divisor; });
}

template <typename T, int N>
constexpr Vector<T, N> operator-(const Vector<T, N>& a) {
    return a * -1;
}

template <typename T, int N>
constexpr Vector<T, N>& operator+=(Vector<T, N>& a, const Vector<T, N>& b) {
    return a = a + b;
}

template <typename T, int N>
constexpr Vector<T, N>& operator-=(Vector<T, N>& a, const Vector<T, N>& b) {
    return a = a - b;
}

template <typename T, int N>
constexpr Vector<T, N>& operator*=(Vector<T, N>& a, std::type_identity_t<T> factor) {
    return a = a * factor;
}

template <typename T, int N>
constexpr Vector<T, N> VecMin(const Vector<T, N>& a, const Vector<T, N>& b) {
    // When the comparison fails, std::min returns its first argument, so a NaN in b is passed over
    // and one in a stays. VecMax does the same.
    return VecZip(a, b, [](T p, T q) { return std::min(p, q); });
}

template <typename T, int N>
constexpr Vector<T, N> VecMax(const Vector<T, N>& a, const Vector<T, N>& b) {
    return VecZip(a, b, [](T p, T q) { return std::max(p, q); });
}

template <typename T>
constexpr T VecDot(const Vector<T, 3>& a, const Vector<T, 3>& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

template <typename T>
constexpr Vector<T, 3> VecCross(const Vector<T, 3>& a, const Vector<T, 3>& b) {
    // The order of the operands sets the sign: x cross y is z, and y cross x is -z.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <typename T>
constexpr Vector<T, 3>& VecCross(Vector<T, 3>& out, const Vector<T, 3>& a, const Vector<T, 3>& b) {
    // The product is complete before it is assigned, so out may be a or b.
    return out = VecCross(a, b);
}

template <typename T>
T VecLength(const Vector<T, 3>& a) {
    return std::sqrt(VecDot(a, a));
}

/// The direction of (x, y) in radians. The zero vector points to -pi/2.
inline float VecAngle(float x, float y) {
    // With x close to 0 only the sign of y decides. Otherwise (1, 1) gives pi/4 and (-1, 0) gives
    // pi.
    if (std::abs(x) < kFloatEpsilon) return y > 0 ? kHalfPi : -kHalfPi;
    return std::atan2(y, x);
}

/// Turns `v` by `angle` radians about the unit vector `axis`. About z, y turns towards x.
inline void RotateVec3(float angle, const Vec3& axis, Vec3& v) {
    const float cosine = std::cos(angle);
    // Rodrigues' formula, with the cross product as v by axis, which reverses the usual sense. For
    // a quarter turn of (0, 1, 0) about z the first two terms vanish and the cross product gives
    // (1, 0, 0).
    v = v * cosine + axis * VecDot(axis, v) * (1 - cosine) + VecCross(v, axis) * std::sin(angle);
}

}  // namespace QLX
