/*
 * Solves the equation by the quadratic formula, or as a linear one when `a` is practically 0.
 */
#include "framework/core/Quadratic.h"

#include <cmath>
#include <utility>

#include "framework/core/Math.h"

namespace QLX {

int Quadratic::Solve(float a, float b, float c) {
    root0 = root1 = 0;
    if (IsZero(a)) {
        if (IsZero(b)) return 0;
        root0 = -c / b;
        return 1;
    }
    const double discriminant = b * b - 4.0 * a * c;
    if (discriminant < 0) return 0;
    const double scale = 0.5 / a;
    const double spread = std::sqrt(discriminant);
    if (IsZero(spread)) {
        root0 = static_cast<float>(-b * scale);
        return 1;
    }
    root0 = static_cast<float>((-b + spread) * scale);
    root1 = static_cast<float>((-b - spread) * scale);
    // A positive `a` yields the larger root first: 1, -3, 2 gives 2 and then 1, which are swapped
    // here.
    if (root1 < root0) std::swap(root0, root1);
    return 2;
}

}  // namespace QLX
