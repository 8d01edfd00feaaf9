#pragma once

namespace QLX {

/// The size of the frame in pixels, as set at start-up.
void SetDisplaySize(int width, int height);
int GetDisplayWidth();
int GetDisplayHeight();

}  // namespace QLX
