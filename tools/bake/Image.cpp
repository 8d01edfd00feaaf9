/*
 * Works on RGBA pixels in memory and encodes them as PNG. The operations share one pixel array and
 * reach it through At, which takes coordinates as they are, so the loops clamp or wrap them first.
 * Colours stay unmultiplied, so a fully transparent pixel can still carry a colour.
 */
#include "bake/Image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace bake {

void Image::BleedColour() {
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // The mean comes back with alpha 0, so a pixel filled here adds no weight to the means
            // of later ones, and colour spreads by one pixel only.
            if (At(x, y).alpha == 0) At(x, y) = MeanColourAround(x, y);
        }
    }
}

// Weighs each neighbour by its alpha: red 200 at alpha 255 beside red 100 at alpha 85 gives 59500
// / 340 = 175.
Pixel Image::MeanColourAround(int x, int y) const {
    int red = 0;
    int green = 0;
    int blue = 0;
    int weight = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, m_height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, m_width - 1); ++column) {
            const Pixel& neighbour = At(column, row);
            red += neighbour.red * neighbour.alpha;
            green += neighbour.green * neighbour.alpha;
            blue += neighbour.blue * neighbour.alpha;
            weight += neighbour.alpha;
        }
    }
    // With no visible neighbour there is nothing to divide by, and the pixel stays transparent
    // black.
    if (weight == 0) return {};
    return {uint8_t(red / weight), uint8_t(green / weight), uint8_t(blue / weight), 0};
}

void Image::Paste(const Image& image, int left, int top, int border) {
    for (int y = -border; y < image.m_height + border; ++y) {
        const int fromRow = std::clamp(y, 0, image.m_height - 1);
        // The added height keeps the remainder from going negative: with height 256 and top 0, row
        // -1 lands on 255.
        const int toRow = (top + y + m_height) % m_height;
        for (int x = -border; x < image.m_width + border; ++x) {
            At((left + x + m_width) % m_width, toRow) =
                image.At(std::clamp(x, 0, image.m_width - 1), fromRow);
        }
    }
}

std::string Image::EncodePng() const {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = m_width;
    header.height = m_height;
    header.format = PNG_FORMAT_RGBA;
    // Flat colours gain little from row filters, and load faster without them.
    header.flags = PNG_IMAGE_FLAG_FAST;

    // This is an upper bound; the write sets it to the real length, to which the string is then
    // cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, m_pixels.data(), 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace bake
