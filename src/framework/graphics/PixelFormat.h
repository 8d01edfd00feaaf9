#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace QLX {

/// Where the channels lie in a pixel that is read as a little-endian number.
struct PIXELFORMAT {
    enum class Type { Unknown, RGB, ARGB };
    enum Channel { kAlpha, kRed, kGreen, kBlue, kChannels };

    Type type = Type::Unknown;
    int bytesPerPixel = 0;
    /// 32 for a channel that the format lacks.
    std::array<int, kChannels> shift{};
    std::array<uint32_t, kChannels> mask{};

    constexpr PIXELFORMAT() = default;
    constexpr PIXELFORMAT(Type formatType, int pixelSize, uint32_t redMask, uint32_t greenMask,
                          uint32_t blueMask, uint32_t alphaMask)
        : type(formatType),
          bytesPerPixel(pixelSize),
          mask{alphaMask, redMask, greenMask, blueMask} {
        for (int i = 0; i < kChannels; ++i) shift[i] = std::countr_zero(mask[i]);
    }

    constexpr bool operator==(const PIXELFORMAT&) const = default;
};

/// A pixel is 0xAARRGGBB.
inline constexpr PIXELFORMAT kFormatARGB32{
    PIXELFORMAT::Type::ARGB, 4, 0xff0000, 0xff00, 0xff, 0xff000000};
inline constexpr PIXELFORMAT kFormatRGB24{PIXELFORMAT::Type::RGB, 3, 0xff0000, 0xff00, 0xff, 0};

}  // namespace QLX
