#pragma once

#include <string>
#include <vector>

#include "bake/Picture.h"

namespace bake {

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
};

/// The smallest texture that holds the pictures where they have been put.
Texture PlaceTexture(std::string name, std::vector<Placement> placements);

/// The smallest texture on which the pictures fit with padding between them, in their order.
Texture PackTexture(std::string name, std::vector<Picture> pictures);

Image Render(const Texture& texture);

/// Text that changes whenever the rendered texture would.
std::string Describe(const Texture& texture);

}  // namespace bake
