#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

namespace engine {

/// Packed rows from the top down; a pixel is the bytes R, G, B, A, not premultiplied.
struct Image {
    static constexpr int kBytesPerPixel = 4;

    Size size;
    std::vector<uint8_t> pixels;

    Image() = default;
    /// Transparent black.
    explicit Image(Size imageSize);

    size_t Pitch() const { return static_cast<size_t>(size.width) * kBytesPerPixel; }
    uint8_t* At(int x, int y) { return &pixels[y * Pitch() + x * kBytesPerPixel]; }
    const uint8_t* At(int x, int y) const { return &pixels[y * Pitch() + x * kBytesPerPixel]; }
    void FlipVertically();

    bool operator==(const Image&) const = default;
};

/// Decodes a PNG, a JPEG or another common format, and lends `use` the decoder's own pixels, laid
/// out as an `Image`'s. False when it cannot be decoded.
bool DecodePixels(std::span<const uint8_t> encoded,
                  const std::function<void(Size, std::span<const uint8_t>)>& use);
/// The same, as a copy.
std::optional<Image> DecodeImage(std::span<const uint8_t> encoded);

/// False unless the whole file is written; a regular file that is not is removed.
bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
