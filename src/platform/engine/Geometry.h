#pragma once

#include <array>

namespace engine {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Point {
    float x = 0;
    float y = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

/// A 4 x 4 matrix in the order that GL takes: the translation is in elements 12 to 14.
using Matrix = std::array<float, 16>;

inline constexpr Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

/// The matrix that applies `first` and then `second`.
Matrix Concatenate(const Matrix& first, const Matrix& second);

/// The largest rectangle of the shape of `content` that fits into `area`, centred in it.
Rect FitInside(Size content, Size area);
/// The smallest rectangle of the shape of `content` that covers `area`, centred on it.
Rect Cover(Size content, Size area);

}  // namespace engine
