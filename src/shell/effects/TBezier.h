#pragma once

#include <cmath>

#include "framework/core/Array.h"

/// A Bezier curve over points of type `T`.
template <typename T>
struct TBezier {
    /// One for each point: the binomial coefficients of the curve's degree.
    QLX::Array<float> weights;
    QLX::Array<T> points;

    void Interpolate(float t, T& out) const {
        const int degree = points.GetCount() - 1;
        out = {};
        for (int i = 0; i <= degree; ++i) {
            out += points[i] * (weights[i] * std::pow(1 - t, degree - i) * std::pow(t, i));
        }
    }
};
