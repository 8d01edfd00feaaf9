#pragma once

#include "framework/core/Vector.h"

namespace QLX {

class ITexture;

/// How many frames a picture has, and in how many columns and rows they lie.
struct FrameGrid {
    int frames = 0;
    int framesX = 0;
    int framesY = 0;

    /// With each count that is 0 worked out from the others.
    FrameGrid Completed() const;

    bool operator==(const FrameGrid&) const = default;
};

/// A picture: a grid of equal frames on a texture, numbered along the rows.
struct AnimationData {
    ITexture* texture = nullptr;
    /// The top left corner of the first frame, in texture coordinates.
    float u = 0;
    float v = 0;
    /// The size of a frame, in texture coordinates.
    float du = 0;
    float dv = 0;
    /// The origin, as a fraction of a frame's size.
    float ox = 0;
    float oy = 0;
    /// The size of a frame, in pixels.
    int width = 0;
    int height = 0;
    int frames = 0;
    int framesX = 0;
    int framesY = 0;

    /// The whole of a texture as one frame. No texture counts as one of 32 x 32, here and below.
    static AnimationData OfWhole(ITexture* sheet);
    /// The rectangle is the first frame's, in pixels.
    void Initialize(ITexture* sheet, int x, int y, int w, int h, int frameCount, int columns,
                    int rows);
    /// Cuts what is one frame now into a grid.
    void InitFrames(int frameCount, int columns, int rows);
    /// Takes margins, in pixels, off the frame. The origin stays on its pixel.
    void Contract(int left, int top, int right, int bottom);

    Vec2 GetSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// The top left corner of a frame. Frames past the grid wrap round.
    float GetU(int frame) const { return framesX > 1 ? u + (frame % framesX) * du : u; }
    float GetV(int frame) const {
        return framesY > 1 && framesX > 0 ? v + (frame / framesX % framesY) * dv : v;
    }
    /// That frame as a picture of its own.
    AnimationData GetFrameAnim(int frame) const;
};

/// The registered animation of that name; all zero when there is none.
AnimationData GetAnimResource(const char* name);
inline void GetAnimResource(const char* name, AnimationData& out) {
    out = GetAnimResource(name);
}

}  // namespace QLX
