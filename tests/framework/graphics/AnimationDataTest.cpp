/*
 * Checks how a sheet of animation frames is divided, how single frames are cut from it and how a
 * picture is trimmed, including the cases with nothing to divide by.
 */
#include <gtest/gtest.h>

#include "framework/graphics/AnimationData.h"

using namespace QLX;

// Each triple is the frame count, columns and rows. Five frames in two columns need three rows,
// rounded up; a missing count becomes the product.
TEST(FrameGrid, WorksOutTheCountsThatAreMissing) {
    const std::pair<FrameGrid, FrameGrid> cases[] = {
        {{5, 2, 0}, {5, 2, 3}}, {{0, 0, 0}, {1, 1, 1}}, {{0, 3, 2}, {6, 3, 2}},
        {{7, 0, 2}, {7, 4, 2}}, {{4, 0, 0}, {4, 4, 1}}, {{0, 2, 0}, {2, 2, 1}},
        {{0, 0, 3}, {3, 1, 3}},
    };
    for (const auto& [given, completed] : cases) EXPECT_EQ(given.Completed(), completed);
}

TEST(AnimationData, FramesRunAlongTheRowsOfTheGrid) {
    AnimationData sheet;
    sheet.Initialize(nullptr, 16, 8, 16, 24, 1, 1, 1);
    sheet.InitFrames(6, 2, 3);
    EXPECT_EQ(sheet.width, 8);
    EXPECT_EQ(sheet.height, 8);

    // Frame 5 of two columns is column 1, row 2. With 32 texels to a side, u is (16 + 8) / 32 and
    // v is (8 + 16) / 32.
    const AnimationData last = sheet.GetFrameAnim(5);
    EXPECT_FLOAT_EQ(last.u, 0.75f);
    EXPECT_FLOAT_EQ(last.v, 0.75f);
    EXPECT_FLOAT_EQ(last.du, 0.25f);
    EXPECT_FLOAT_EQ(last.GetV(5), last.v) << "a single frame has no grid";
    // Frame 6 of six wraps round to frame 0.
    EXPECT_FLOAT_EQ(sheet.GetV(6), sheet.v);
}

TEST(AnimationData, ContractingKeepsTheOriginOnItsPixel) {
    AnimationData picture{.du = 1, .dv = 1, .ox = 0.5f, .oy = 0.5f, .width = 20, .height = 20};
    picture.Contract(2, 10, 6, 10);
    EXPECT_EQ(picture.width, 12);
    EXPECT_FLOAT_EQ(picture.u, 0.1f);
    EXPECT_FLOAT_EQ(picture.du, 0.6f);
    // The origin was at pixel 10 of 20. With 2 cut from the left it is at 8 of the remaining 12.
    // The height shrinks to zero, and there the origin becomes 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(picture.ox, 8.0f / 12);
    EXPECT_EQ(picture.height, 0);
    EXPECT_EQ(picture.oy, 0);
}

TEST(AnimationData, AMissingPictureSurvivesBeingCut) {
    AnimationData missing = GetAnimResource("no such picture");
    EXPECT_EQ(missing.texture, nullptr);
    missing.InitFrames(0, 0, 0);
    missing.Contract(1, 1, 1, 1);
    EXPECT_EQ(missing.u, 0);
    EXPECT_EQ(missing.dv, 0);
}
