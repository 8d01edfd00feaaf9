#pragma once

#include "framework/core/Array.h"

namespace QLX {
class Surface;
}

/// Encodes the frames as a GIF that loops for ever, in a fixed palette of 3-3-2 bits. They are of
/// one size, and hold the bytes R, G, B of each pixel in that order. Delays are seconds.
///
/// Returns the number of bytes written: `size` when the buffer was too small and the GIF is cut
/// short, 0 when there are no frames or they are not as described.
int SaveGif(const QLX::Array<QLX::Surface>& frames, float frameDelay, float lastFrameDelay,
            void* buffer, unsigned size);
