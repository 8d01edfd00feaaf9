#pragma once

#include <algorithm>

#include "shell/scene/View.h"

// Both replays, the inset and the GIF, show a square of the scene that follows the rider's height.

/// The nearest height to `y` for the middle of a square that reaches `halfSide` up and down.
inline float KeepSquareOnScreen(float y, float halfSide, const ScreenBounds& screen) {
    return std::min(std::max(y, screen.min.y + halfSide), screen.max.y - halfSide);
}

/// `g_viewT` at `zoom` times its scale, with the world's point (0, y) in the middle.
inline QLX::Transform GetViewCenteredOn(float y, float zoom) {
    QLX::Transform view = g_viewT;
    view.Scale({zoom, zoom, 1});
    view.SetTranslation({0, -y * view(1, 1), kFocalLength});
    return view;
}
