#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

namespace QLX {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kHalfPi = kPi / 2;
inline constexpr float kTwoPi = kPi * 2;

inline constexpr float kFloatEpsilon = std::numeric_limits<float>::epsilon();     ///< 2^-23
inline constexpr double kDoubleEpsilon = std::numeric_limits<double>::epsilon();  ///< 2^-52

template <typename T>
constexpr void Clamp(T& value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    if (value < low) {
        value = low;
    } else if (value > high) {
        value = high;
    }
}

/// The smaller of the two, but not below 0.
template <typename T>
constexpr T GetClamped(T value, std::type_identity_t<T> high) {
    return std::max(T{}, std::min(value, high));
}

/// Rounds towards 0 where a cast might overflow: it stops at about a billion, and a NaN gives 0.
constexpr int TruncateToInt(float value) {
    constexpr float kLimit = 1 << 30;
    if (value >= 0) return static_cast<int>(std::min(value, kLimit));
    return value < 0 ? static_cast<int>(std::max(value, -kLimit)) : 0;
}

/// `elapsed` / `duration`, held within 0 to 1 whatever their signs. Only 0 / 0 has no side to
/// hold to: a span without length has ended once it starts, so that counts as 1.
inline float ShareOfTime(float elapsed, float duration) {
    const float share = elapsed / duration;
    return std::isnan(share) ? 1 : std::clamp(share, 0.0f, 1.0f);
}

/// Adds `amount` to a counter that stops at the ends of its type instead of overflowing, since a
/// stored record may bring any value.
template <std::signed_integral T>
constexpr void AddSaturated(T& counter, std::type_identity_t<T> amount) {
    constexpr T kMost = std::numeric_limits<T>::max();
    constexpr T kLeast = std::numeric_limits<T>::min();
    if (amount > 0 && counter > kMost - amount) {
        counter = kMost;
    } else if (amount < 0 && counter < kLeast - amount) {
        counter = kLeast;
    } else {
        counter = static_cast<T>(counter + amount);
    }
}

/// +1 or -1. Zero counts as positive.
constexpr float SignOf(float value) {
    return value >= 0 ? 1 : -1;
}

/// Whether `value` is nearer to 0 than its type's epsilon.
template <typename T>
constexpr bool IsZero(T value) {
    return value > -std::numeric_limits<T>::epsilon() && value < std::numeric_limits<T>::epsilon();
}

/// The smallest power of two from 2 up that is at least `value`, or -1 when no int holds it.
constexpr int NextPowerOf2(int value) {
    constexpr int kLargest = 1 << 30;
    if (value > kLargest) return -1;
    return static_cast<int>(std::bit_ceil<unsigned>(std::max(value, 2)));
}

}  // namespace QLX
