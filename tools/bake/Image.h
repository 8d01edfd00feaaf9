#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// A colour that is not multiplied by its alpha.
struct Pixel {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

class Image {
public:
    /// All transparent.
    Image(int width, int height) : m_width(width), m_height(height), m_pixels(width * height) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Pixel& At(int x, int y) { return m_pixels[y * m_width + x]; }
    const Pixel& At(int x, int y) const { return m_pixels[y * m_width + x]; }

    /// Gives each transparent pixel the colour of its visible neighbours, so that linear filtering
    /// mixes no black into an edge.
    void BleedColour();

    /// Copies `image` to (left, top) and repeats its edge pixels `border` times around it. What
    /// falls outside wraps round, as the game's texture coordinates do.
    void Paste(const Image& image, int left, int top, int border);

    std::string EncodePng() const;

private:
    Pixel MeanColourAround(int x, int y) const;

    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
};

}  // namespace bake
