#pragma once

namespace QLX {

template <typename T>
struct TRect {
    T x{};
    T y{};
    T width{};
    T height{};

    constexpr T Right() const { return x + width; }
    constexpr T Bottom() const { return y + height; }

    /// The left and top edges are inside, the right and bottom edges outside.
    constexpr bool Contains(T px, T py) const {
        return px >= x && px < Right() && py >= y && py < Bottom();
    }

    constexpr bool operator==(const TRect&) const = default;
};

}  // namespace QLX
