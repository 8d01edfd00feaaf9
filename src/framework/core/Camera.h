#pragma once

#include "framework/core/Transform.h"

namespace QLX {

struct Camera {
    Transform transform;      ///< The camera's place in the world.
    float focalLength = 640;  ///< In pixels, like the display's size.
    float displayWidth = 0;
    float displayHeight = 0;
};

}  // namespace QLX
