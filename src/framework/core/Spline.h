#pragma once

#include "framework/core/Array.h"
#include "framework/core/Vector.h"

namespace QLX {

/// A uniform B-spline that either loops or runs from its first control point to its last.
class Spline {
public:
    static constexpr int kMaxDegree = 6;

    void AddControl(const Vec3& control);
    void AddControl(float x, float y, float z);
    /// Indices are clamped to the list, here and in `RemoveControl`.
    void InsertControl(int index, const Vec3& control);
    void InsertControl(int index, float x, float y, float z);
    void SetControl(int index, float x, float y, float z);
    void RemoveControl(int index);
    void RemoveAllControls() { m_controls.RemoveAll(); }
    /// Clamped to 0 to `kMaxDegree`.
    void SetDegree(int degree);
    void SetLoop(bool looping);

    int GetControlCount() const { return m_controls.GetCount(); }
    const Vec3& GetControl(int index) const { return m_controls[index]; }
    int GetDegree() const { return m_degree; }
    bool IsLooping() const { return m_looping; }
    /// The first control within `maxDistance` of the point, or -1.
    int GetNearestControl(float x, float y, float z, int maxDistance) const;

    /// Basis function `index` of the given degree at knot value `u`, and its derivative.
    float CalcN(int index, int degree, float u) const;
    float CalcDNdt(int index, int degree, float u) const;

    /// `t` is clamped to 0 to 1.
    void Interpolate(float t, Vec3& out) const;
    /// The length of the curve when it is sampled every `step` of `t`.
    float CalcLength(float step) const;

private:
    int EffectiveDegree() const;
    int BasisCount() const;
    void MakeKnotVec();

    Array<float> m_knots;
    Array<Vec3> m_controls;
    int m_degree = 3;
    bool m_looping = false;
};

}  // namespace QLX
