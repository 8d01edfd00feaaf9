#pragma once

#include <string_view>

namespace QLX {

class Surface;

/// Makes `surface` a 32-bit copy of the screen's rectangle whose lower left corner is (x, y),
/// counted from the screen's lower left.
void CaptureScreen(int x, int y, int width, int height, Surface& surface);

/// Has the next frame saved in the writable directory as "screen000.png", "screen001.png" and so
/// on.
void SaveScreenShot();
/// The engine calls this once it has tried to write a screenshot. Nothing waits for one.
inline void ScreenShotCallback(bool /*succeeded*/, std::string_view /*file*/) {}

}  // namespace QLX
