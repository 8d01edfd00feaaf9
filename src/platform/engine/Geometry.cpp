/*
 * Multiplies matrices and places one rectangle over another without changing its shape. Both
 * placements pick one scale from the two side ratios, the smaller to fit and the larger to cover,
 * and share the rounding and centring.
 */
#include "platform/engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Rect Centred(Size content, Size area, double scale) {
    // At least one pixel remains: 1000 x 1 fitted into 100 x 100 has a height of 0.1, which would
    // round to 0.
    const int width = std::max(1, static_cast<int>(std::lround(content.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(content.height * scale)));
    // When covering, an offset can be negative: 100 x 100 over 200 x 100 becomes 200 x 200 at y =
    // -50.
    return {(area.width - width) / 2, (area.height - height) / 2, width, height};
}

double Ratio(int to, int from) {
    return static_cast<double>(to) / from;
}

}  // namespace

Matrix Concatenate(const Matrix& first, const Matrix& second) {
    Matrix product{};
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 4; ++k) {
            for (int column = 0; column < 4; ++column) {
                // With the translation in elements 12 to 14, this order applies `first` first:
                // moving x by 1 and then doubling gives element 12 as 1 * 2 = 2.
                product[4 * row + column] += first[4 * row + k] * second[4 * k + column];
            }
        }
    }
    return product;
}

Rect FitInside(Size content, Size area) {
    return Centred(content, area,
                   std::min(Ratio(area.width, content.width), Ratio(area.height, content.height)));
}

Rect Cover(Size content, Size area) {
    return Centred(content, area,
                   std::max(Ratio(area.width, content.width), Ratio(area.height, content.height)));
}

}  // namespace engine
