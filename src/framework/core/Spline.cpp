/*
 * Evaluates a B-spline as a sum of control points, weighted by recursive basis functions over a
 * knot vector. The knots depend only on the number of controls, the degree and the loop flag, so
 * the edits here that change one of these end in `MakeKnotVec`, and `Interpolate` relies on its
 * result. `CalcLength` in turn adds up the chords between points from `Interpolate`.
 */
#include "framework/core/Spline.h"

#include <algorithm>

#include "framework/core/Math.h"

namespace QLX {
namespace {

/// A term of the Cox-de Boor recursion, which is left out where its knots coincide.
float OverSpan(float numerator, float span) {
    // Open splines repeat knots, so a zero span is normal, and its term counts as 0 instead of
    // dividing by zero.
    return IsZero(span) ? 0 : numerator / span;
}

}  // namespace

void Spline::AddControl(const Vec3& control) {
    InsertControl(GetControlCount(), control);
}

void Spline::AddControl(float x, float y, float z) {
    AddControl({x, y, z});
}

void Spline::InsertControl(int index, const Vec3& control) {
    m_controls.Insert(GetClamped(index, GetControlCount()), control);
    MakeKnotVec();
}

void Spline::InsertControl(int index, float x, float y, float z) {
    InsertControl(index, {x, y, z});
}

void Spline::SetControl(int index, float x, float y, float z) {
    // Moving a control leaves the count alone, so the knots stay valid. `index` is not clamped
    // here.
    m_controls[index] = {x, y, z};
}

void Spline::RemoveControl(int index) {
    if (m_controls.IsEmpty()) return;
    m_controls.Remove(GetClamped(index, GetControlCount() - 1));
    MakeKnotVec();
}

void Spline::SetDegree(int degree) {
    m_degree = GetClamped(degree, kMaxDegree);
    MakeKnotVec();
}

void Spline::SetLoop(bool looping) {
    m_looping = looping;
    MakeKnotVec();
}

int Spline::GetNearestControl(float x, float y, float z, int maxDistance) const {
    for (int i = 0; i < GetControlCount(); ++i) {
        if (VecLength(m_controls[i] - Vec3{x, y, z}) <= maxDistance) return i;
    }
    return -1;
}

float Spline::CalcN(int index, int degree, float u) const {
    const float first = m_knots[index];
    const float last = m_knots[index + degree + 1];
    // The interval is half open, so two neighbours never both claim a shared knot, and a function
    // between coinciding knots is 0.
    if (degree == 0) return first <= u && u < last ? 1 : 0;
    const float left = CalcN(index, degree - 1, u) * (u - first);
    const float right = CalcN(index + 1, degree - 1, u) * (last - u);
    return OverSpan(left, m_knots[index + degree] - first) +
           OverSpan(right, last - m_knots[index + 1]);
}

float Spline::CalcDNdt(int index, int degree, float u) const {
    if (degree < 1) return 0;
    const float first = m_knots[index];
    const float last = m_knots[index + degree + 1];
    const int lower = degree - 1;
    // The product rule applied to `CalcN`: `u - first` has slope 1 and `last - u` slope -1, hence
    // one `CalcN` added and one subtracted.
    const float left = CalcN(index, lower, u) + CalcDNdt(index, lower, u) * (u - first);
    const float right = CalcDNdt(index + 1, lower, u) * (last - u) - CalcN(index + 1, lower, u);
    return OverSpan(left, m_knots[index + degree] - first) +
           OverSpan(right, last - m_knots[index + 1]);
}

void Spline::Interpolate(float t, Vec3& out) const {
    out = {};
    if (m_controls.IsEmpty()) return;
    // At `u` = 1 the half-open intervals would make the whole sum 0, so an open spline returns its
    // end controls directly.
    if (GetControlCount() == 1 || (!m_looping && (t <= 0 || t >= 1))) {
        out = t <= 0 ? m_controls[0] : m_controls.Last();
        return;
    }
    const int degree = EffectiveDegree();
    float u = std::clamp(t, 0.0f, 1.0f);
    if (m_looping) {
        // Only between these margins do the basis functions add up to 1.
        const float margin = static_cast<float>(degree) / (BasisCount() + degree);
        // With 4 controls and degree 3 there are 7 functions and the margin is 3 / 10, so `u` runs
        // from 0.3 to 0.7.
        u = margin + (1 - 2 * margin) * u;
        if (u >= 1) u = 0;  // Degree 0 has no margin, and its last knot belongs to no function.
    }
    for (int i = 0; i < BasisCount(); ++i) {
        // The extra functions of a loop wrap round to the first controls, which closes the curve.
        out += CalcN(i, degree, u) * m_controls[i % GetControlCount()];
    }
}

float Spline::CalcLength(float step) const {
    if (step < kFloatEpsilon) return 0;
    Vec3 previous;
    Interpolate(0, previous);
    float length = 0;
    float t = 0;
    // A step of 0.25 gives 5 samples, from 0 to 1; the first adds no length.
    for (int samples = static_cast<int>(1 / step) + 1; samples > 0; --samples) {
        Vec3 current;
        Interpolate(t, current);
        length += VecLength(current - previous);
        previous = current;
        t = std::min(t + step, 1.0f);
    }
    return length;
}

int Spline::EffectiveDegree() const {
    // An open spline needs more controls than its degree: 3 controls lower degree 3 to 2.
    return m_looping ? m_degree : std::min(m_degree, GetControlCount() - 1);
}

int Spline::BasisCount() const {
    return GetControlCount() + (m_looping ? m_degree : 0);
}

void Spline::MakeKnotVec() {
    if (GetControlCount() < 2) return;
    const int degree = EffectiveDegree();
    const int lastKnot = BasisCount() + degree;
    m_knots.Resize(std::max(m_knots.GetCount(), lastKnot + 1));

    // An open spline repeats its end knots, which pins it to its end controls.
    const int repeats = m_looping ? 0 : degree;
    // Five open controls of degree 3 give `lastKnot` 8 and 2 spans: four knots at 0, one at 0.5,
    // four at 1.
    const int spans = lastKnot - 2 * repeats;
    for (int i = 0; i <= lastKnot; ++i) {
        const int position = GetClamped(i - repeats, spans);
        m_knots[i] = position == spans ? 1 : position * (1.0f / spans);
    }
}

}  // namespace QLX
