#pragma once

#include <cstdint>

#include "framework/core/Vector.h"

// Colours are packed as 0xAARRGGBB.
namespace QLX {

inline constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
inline constexpr uint32_t kOpaqueBlack = 0xFF000000;

constexpr int AlphaOf(uint32_t color) {
    return static_cast<int>(color >> 24);
}
constexpr int RedOf(uint32_t color) {
    return static_cast<int>(color >> 16 & 0xFF);
}
constexpr int GreenOf(uint32_t color) {
    return static_cast<int>(color >> 8 & 0xFF);
}
constexpr int BlueOf(uint32_t color) {
    return static_cast<int>(color & 0xFF);
}

/// Only the low byte of each channel counts.
constexpr uint32_t PackColor(int red, int green, int blue, int alpha = 0xFF) {
    return (alpha & 0xFFU) << 24 | (red & 0xFFU) << 16 | (green & 0xFFU) << 8 | (blue & 0xFFU);
}

/// Blends all four channels: `from` at `t` = 0, `to` at 1.
uint32_t ModulateColor(uint32_t from, uint32_t to, float t);

/// Vectors hold red, green, blue and alpha, each from 0 to 1.
uint32_t VecToRGB(const Vec3& color);
uint32_t VecToRGB(const Vec4& color);
Vec3 RGBtoVec3(uint32_t color);
Vec4 RGBtoVec4(uint32_t color);

/// The hue in degrees, then saturation and value from 0 to 1.
Vec3 RGBtoHSV(uint32_t color);
/// An opaque colour. The hue may pass 360; most hues of -60 and below give 0.
uint32_t HSVtoRGB(float hue, float saturation, float value);

}  // namespace QLX
