#pragma once

#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

class Driver;

struct SeenButton {
    std::string picture;   ///< The name of its resource; empty for a picture that has none.
    engine::Point center;  ///< In view pixels.
};

/// The buttons that would take a touch now.
std::vector<SeenButton> FindButtons(Driver& driver);

/// The pixel of the view at a point of the world, while the camera is at rest.
engine::Point WorldToView(float x, float y);
