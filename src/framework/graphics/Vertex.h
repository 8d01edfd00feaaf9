#pragma once

#include <array>
#include <cstdint>

#include "framework/core/Color.h"
#include "framework/core/Vector.h"

namespace QLX {

enum VertexElement {
    VT_NONE,
    VT_XY,
    VT_XYZ,
    VT_XYZW,
    VT_NORMAL,
    VT_UV,
    /// The bytes R, G, B, A.
    VT_COLOR_U32,
    VT_COLOR_F3,
    VT_COLOR_F4,
};

/// In bytes.
constexpr int SizeOf(VertexElement element) {
    constexpr std::array kSizes = {0, 8, 12, 16, 12, 8, 4, 12, 16};
    return element <= VT_COLOR_F4 ? kSizes[element] : 0;
}

/// The layout of a vertex.
struct VertexTraits {
    static constexpr int kMaxElements = 16;

    std::array<VertexElement, kMaxElements> kind{};
    int count = 0;
    int stride = 0;

    /// Only the elements count.
    constexpr bool operator==(const VertexTraits& other) const {
        if (count != other.count) return false;
        for (int i = 0; i < count; ++i) {
            if (kind[i] != other.kind[i]) return false;
        }
        return true;
    }
};

template <VertexElement... Elements>
struct VertexTraitBuilder {
    static constexpr VertexTraits GetTraits() {
        VertexTraits traits{{Elements...}};
        for (const VertexElement element : traits.kind) {
            if (element == VT_NONE) break;
            ++traits.count;
            traits.stride += SizeOf(element);
        }
        return traits;
    }
};

struct VertexColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    /// The RGB of `color`, with the low byte of `alpha`.
    static constexpr VertexColor WithAlpha(uint32_t color, int alpha) {
        return {static_cast<uint8_t>(RedOf(color)), static_cast<uint8_t>(GreenOf(color)),
                static_cast<uint8_t>(BlueOf(color)), static_cast<uint8_t>(alpha)};
    }
    /// The RGB of `color`, with an alpha of `opacity` x 255, truncated. An opacity that overshoots
    /// 0 or 1 stops there rather than wrapping round.
    static constexpr VertexColor WithOpacity(uint32_t color, float opacity) {
        const float bounded = opacity > 0 ? (opacity < 1 ? opacity : 1) : 0;
        return WithAlpha(color, static_cast<int>(bounded * 255));
    }
    /// `color` with its own alpha times `opacity`, truncated.
    static constexpr VertexColor Faded(uint32_t color, float opacity) {
        return WithAlpha(color, static_cast<int>(AlphaOf(color) * GetClamped(opacity, 1)));
    }

    constexpr bool operator==(const VertexColor&) const = default;
};

/// 0xAARRGGBB as a vertex or an image holds it.
constexpr VertexColor MapRGB(uint32_t color) {
    return VertexColor::WithAlpha(color, AlphaOf(color));
}

/// What every drawable writes into the shared vertex buffers.
struct Vertex {
    static constexpr VertexTraits kTraits =
        VertexTraitBuilder<VT_XYZ, VT_COLOR_U32, VT_UV>::GetTraits();

    Vec3 position;
    VertexColor color;
    Vec2 uv;
};
static_assert(sizeof(Vertex) == Vertex::kTraits.stride);

/// The corners of a quad are top left, top right, bottom left, bottom right: a strip of two
/// triangles that run clockwise on the screen, as front faces must.
inline constexpr int kQuadCorners = 4;

}  // namespace QLX
