/*
 * Converts colours between packed integers, float vectors and hue, saturation and value. The
 * conversions meet in float channels from 0 to 255, which `ChannelsOf` unpacks and `PackTruncated`
 * packs again; the vector functions scale these by 255.
 */
#include "framework/core/Color.h"

#include <algorithm>

#include "framework/core/Math.h"

namespace QLX {
namespace {

constexpr float kChannelMax = 255;
constexpr int kHueSectors = 6;
constexpr float kSectorDegrees = 60;

// The casts drop the fraction, so 127.5 becomes 127. `PackColor` keeps the low byte, so a channel
// of 256 would wrap to 0; callers must stay in range.
uint32_t PackTruncated(float red, float green, float blue, float alpha = kChannelMax) {
    return PackColor(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue),
                     static_cast<int>(alpha));
}

Vec4 ChannelsOf(uint32_t color) {
    return {static_cast<float>(RedOf(color)), static_cast<float>(GreenOf(color)),
            static_cast<float>(BlueOf(color)), static_cast<float>(AlphaOf(color))};
}

uint32_t PackChannels(const Vec4& channels) {
    return PackTruncated(channels.x, channels.y, channels.z, channels.w);
}

/// In sectors from red, between -1 and 5.
float HueSector(const Vec3& rgb, float max, float spread) {
    // A grey has no hue. The 1 becomes 60 degrees, which hardly matters at a saturation of about
    // 0.
    if (IsZero(spread)) return 1;
    // Comparing floats exactly works because `max` is a copy of one of the channels.
    if (rgb.x == max) return (rgb.y - rgb.z) / spread;
    if (rgb.y == max) return (rgb.z - rgb.x) / spread + 2;
    return (rgb.x - rgb.y) / spread + 4;
}

}  // namespace

uint32_t ModulateColor(uint32_t from, uint32_t to, float t) {
    return PackChannels(ChannelsOf(to) * t + ChannelsOf(from) * (1 - t));
}

uint32_t VecToRGB(const Vec3& color) {
    return VecToRGB(Vec4{color.x, color.y, color.z, 1});
}

uint32_t VecToRGB(const Vec4& color) {
    return PackChannels(color * kChannelMax);
}

Vec3 RGBtoVec3(uint32_t color) {
    const Vec4 rgba = RGBtoVec4(color);
    return {rgba.x, rgba.y, rgba.z};
}

Vec4 RGBtoVec4(uint32_t color) {
    return ChannelsOf(color) / kChannelMax;
}

Vec3 RGBtoHSV(uint32_t color) {
    const Vec3 rgb = RGBtoVec3(color);
    const float max = std::max({rgb.x, rgb.y, rgb.z});
    // Black returns early, as the saturation divides by `max`.
    if (IsZero(max)) return {0, 0, max};
    const float spread = max - std::min({rgb.x, rgb.y, rgb.z});
    const float hue = HueSector(rgb, max, spread) * kSectorDegrees;
    // Magenta has red and blue at 1 and green at 0: its sector is -1, so its hue of -60 becomes
    // 300.
    return {hue < 0 ? hue + kHueSectors * kSectorDegrees : hue, spread / max, max};
}

uint32_t HSVtoRGB(float hue, float saturation, float value) {
    const float sectors = hue / kSectorDegrees;
    const auto sector = static_cast<int>(sectors);
    const float fraction = sectors - sector;

    const float high = value * kChannelMax;
    const float low = high * (1 - saturation);
    // Hue 90 at full saturation and value is sector 1 with fraction 0.5: `falling` is 127.5, and
    // the result 0xFF7FFF00.
    const float falling = high * (1 - saturation * fraction);
    const float rising = high * (1 - saturation * (1 - fraction));
    // The remainder lets hue 390 act as 30. A negative remainder reaches the default.
    switch (sector % kHueSectors) {
        case 0: return PackTruncated(high, rising, low);
        case 1: return PackTruncated(falling, high, low);
        case 2: return PackTruncated(low, high, rising);
        case 3: return PackTruncated(low, falling, high);
        case 4: return PackTruncated(rising, low, high);
        case 5: return PackTruncated(high, low, falling);
        default: return 0;
    }
}

}  // namespace QLX
