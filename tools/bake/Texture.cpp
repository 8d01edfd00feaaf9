/*
 * Lays pictures out on one surface and renders them there. PlaceTexture keeps given positions,
 * while PackTexture finds its own by trying larger and larger sheets.
 */
#include "bake/Texture.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <bit>

namespace bake {
namespace {

constexpr int kSmallestSheet = 64;
constexpr int kLargestSheet = 2048;

bool TryToPack(std::vector<stbrp_rect>& boxes, int width, int height) {
    // With as many nodes as the sheet is wide, the packer need not round widths up to save nodes.
    std::vector<stbrp_node> skyline(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, height, skyline.data(), width);
    return stbrp_pack_rects(&packer, boxes.data(), boxes.size()) != 0;
}

}  // namespace

Texture PlaceTexture(std::string name, std::vector<Placement> placements) {
    // Starting from 1 gives a texture of 1 by 1 when there are no placements. A right edge at 300
    // gives a width of 512.
    unsigned right = 1;
    unsigned bottom = 1;
    for (const auto& [picture, x, y] : placements) {
        right = std::max<unsigned>(right, x + picture.width);
        bottom = std::max<unsigned>(bottom, y + picture.height);
    }
    return {std::move(name), int(std::bit_ceil(right)), int(std::bit_ceil(bottom)),
            std::move(placements)};
}

Texture PackTexture(std::string name, std::vector<Picture> pictures, int border) {
    std::vector<stbrp_rect> boxes;
    boxes.reserve(pictures.size());
    for (const Picture& picture : pictures) {
        // The border counts on both sides, so a picture 30 wide with a border of 1 takes 32.
        boxes.push_back({.w = picture.width + 2 * border, .h = picture.height + 2 * border});
    }

    Texture texture{std::move(name), kSmallestSheet, kSmallestSheet, {}, border};
    while (!TryToPack(boxes, texture.width, texture.height)) {
        // Sheets grow from 64 by 64 to 128 by 64, then 128 by 128. The height doubles last, so
        // once it reaches the limit the width has too.
        if (texture.height == kLargestSheet) throw Error(texture.name, "the sheet is full");
        (texture.width == texture.height ? texture.width : texture.height) *= 2;
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        // The packer gives the boxes back in their first order, so box i still belongs to picture
        // i. Adding the border steps from the box's corner to the picture's own.
        texture.placements.push_back(
            {std::move(pictures[i]), boxes[i].x + border, boxes[i].y + border});
    }
    return texture;
}

Image Render(const Texture& texture) {
    Image surface(texture.width, texture.height);
    for (const auto& [picture, x, y] : texture.placements) {
        const Image image = Render(picture);
        surface.Paste(image, x, y, texture.border);
        // A picture that spans the texture has just been overlapped by its own border.
        surface.Paste(image, x, y, 0);
    }
    return surface;
}

std::string Describe(const Texture& texture) {
    std::string text;
    for (const auto& [picture, x, y] : texture.placements) {
        text += std::to_string(x) + "," + std::to_string(y) + picture.svg;
    }
    return text;
}

}  // namespace bake
