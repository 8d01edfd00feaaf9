#pragma once

#include <string>
#include <vector>

#include "bake/Picture.h"

namespace bake {

/// Linear filtering reads one pixel beyond a picture's edge.
constexpr int kBorder = 1;

struct Placement {
    Picture picture;
    int x = 0;
    int y = 0;
};

/// Pictures laid out on a surface whose sides are powers of two.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
    /// How far each picture's edge is repeated around it.
    int border = kBorder;
};

/// The smallest texture that holds the pictures where they have been put.
Texture PlaceTexture(std::string name, std::vector<Placement> placements);

/// The smallest texture on which the pictures fit with padding between them, in their order.
Texture PackTexture(std::string name, std::vector<Picture> pictures, int border = kBorder);

Image Render(const Texture& texture);

/// Text that changes whenever the rendered texture would.
std::string Describe(const Texture& texture);

}  // namespace bake
