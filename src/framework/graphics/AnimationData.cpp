/*
 * Describes pictures on a texture, keeping their size in pixels in step with their size in texture
 * coordinates. Initialize sets up the whole description, InitFrames can then divide it into a
 * grid, Contract trims its margins, and GetFrameAnim takes one frame out. FrameGrid works
 * separately, on the counts alone.
 */
#include "framework/graphics/AnimationData.h"

#include <algorithm>

#include "framework/graphics/ITexture.h"
#include "framework/resources/AnimationResource.h"
#include "framework/resources/Resources.h"

namespace QLX {
namespace {

constexpr int kSizeWithoutTexture = 32;

// In 64 bits, since the counts come from resource scripts and may be anything.
int DivideRoundingUp(int64_t dividend, int64_t divisor) {
    // 10 frames over 4 rows give 2, and 1 more for the remainder.
    return static_cast<int>(dividend / divisor + (dividend % divisor != 0 ? 1 : 0));
}

// With 32 pixels and 8 taken off before, an extent of 0.5 becomes 0.375. An origin of 0.5, on
// pixel 16, becomes (16 - 8) / 24, which is pixel 8 of the 24 left.
void ContractAxis(float& start, float& extent, float& origin, int& pixels, int before, int after) {
    const int remaining = pixels - before - after;
    // A missing picture has no pixels to measure the margins against.
    if (pixels != 0) {
        const float newStart = start + before * extent / pixels;
        // Needs the old start, which is therefore replaced only afterwards.
        extent = (start + extent) - after * extent / pixels - newStart;
        start = newStart;
    }
    // Still uses the old pixel count, so that is updated last. With nothing left there is nothing
    // to divide by.
    origin = remaining == 0 ? 0 : (pixels * origin - before) / remaining;
    pixels = remaining;
}

}  // namespace

FrameGrid FrameGrid::Completed() const {
    FrameGrid grid = *this;
    if (frames == 0) {
        // A count below 1 is taken as 1 here. The product is formed in 64 bits and then limited to
        // what an int holds.
        const int64_t cells = int64_t{std::max(framesX, 1)} * std::max(framesY, 1);
        grid.frames = static_cast<int>(std::min<int64_t>(cells, INT32_MAX));
    }
    if (framesX == 0) {
        // With neither columns nor rows given, all the frames lie in one row.
        if (framesY == 0) grid.framesY = 1;
        grid.framesX = DivideRoundingUp(grid.frames, grid.framesY);
    } else if (framesY == 0) {
        grid.framesY = DivideRoundingUp(grid.frames, framesX);
    }
    return grid;
}

AnimationData AnimationData::OfWhole(ITexture* sheet) {
    AnimationData whole;
    whole.Initialize(sheet, 0, 0, sheet ? sheet->GetWidth() : kSizeWithoutTexture,
                     sheet ? sheet->GetHeight() : kSizeWithoutTexture, 1, 1, 1);
    return whole;
}

void AnimationData::Initialize(ITexture* sheet, int x, int y, int w, int h, int frameCount,
                               int columns, int rows) {
    // On a sheet 256 wide, x = 64 and w = 32 give u = 0.25 and du = 0.125. The assignment below
    // replaces the whole object, so an earlier origin goes back to 0.
    const auto sheetWidth = static_cast<float>(sheet ? sheet->GetWidth() : kSizeWithoutTexture);
    const auto sheetHeight = static_cast<float>(sheet ? sheet->GetHeight() : kSizeWithoutTexture);
    *this = {.texture = sheet,
             .u = x / sheetWidth,
             .v = y / sheetHeight,
             .du = w / sheetWidth,
             .dv = h / sheetHeight,
             .width = w,
             .height = h,
             .frames = frameCount,
             .framesX = columns,
             .framesY = rows};
}

void AnimationData::InitFrames(int frameCount, int columns, int rows) {
    // A count that is not positive leaves the size alone but is still stored.
    if (columns > 0) {
        width /= columns;
        du /= columns;
    }
    if (rows > 0) {
        height /= rows;
        dv /= rows;
    }
    frames = frameCount;
    framesX = columns;
    framesY = rows;
}

void AnimationData::Contract(int left, int top, int right, int bottom) {
    ContractAxis(u, du, ox, width, left, right);
    ContractAxis(v, dv, oy, height, top, bottom);
}

AnimationData AnimationData::GetFrameAnim(int frame) const {
    AnimationData single = *this;
    // Frame 5 of a grid of 4 by 2 lies in column 1 and row 1. With the counts then set to 1, the
    // copy gives this corner for any frame number.
    single.u = GetU(frame);
    single.v = GetV(frame);
    single.frames = single.framesX = single.framesY = 1;
    return single;
}

AnimationData GetAnimResource(const char* name) {
    const auto* resource = FindResource<AnimationResource>(name);
    return resource ? resource->GetAnimation() : AnimationData();
}

}  // namespace QLX
