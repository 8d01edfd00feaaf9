#pragma once

namespace QLX {

/// The real roots of a x^2 + b x + c, the smaller first. Those that do not exist are 0.
struct Quadratic {
    /// Returns the number of roots.
    int Solve(float a, float b, float c);

    float root0 = 0;
    float root1 = 0;
};

}  // namespace QLX
