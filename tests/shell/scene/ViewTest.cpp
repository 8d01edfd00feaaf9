/*
 * Checks the view on displays of several sizes: the world keeps its height, its width follows the
 * display's shape, and input points are taken back into the world. The camera and the matrices are
 * globals, so each test starts with UseDisplay.
 */
#include <gtest/gtest.h>

#include "framework/graphics/Display.h"
#include "shell/scene/View.h"

using namespace QLX;

namespace {

void UseDisplay(int width, int height) {
    SetDisplaySize(width, height);
    ResetCamera();
    RebuildView();
}

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3) << "component " << i;
}

TEST(View, ShowsAWorldOfOneHeightOnEveryDisplay) {
    const struct {
        int width, height;
        float right;
    } displays[] = {{768, 1024, 384}, {1080, 1920, 288}, {288, 512, 288}};
    for (const auto& [width, height, right] : displays) {
        UseDisplay(width, height);
        ExpectNear(GetScreenBounds().min, {-right, -512, 0});
        ExpectNear(GetScreenBounds().max, {right, 512, 0});
        ExpectNear(ScreenToWorld(width / 2, height / 2), {0, 0, 0});

        Vec3 corner{right, 512, 0};
        (g_viewT * g_projT).TransformPos(corner);
        // TransformPos leaves out the division by w, which at z = 0 is the focal length. World y
        // grows downward, hence the -1 below.
        EXPECT_NEAR(corner.x / kFocalLength, 1, 1e-5);
        EXPECT_NEAR(corner.y / kFocalLength, -1, 1e-5);
    }
}

TEST(View, ProjectsTheNearAndFarPlanesToTheEndsOfClipSpace) {
    UseDisplay(768, 1024);
    // A depth z becomes (27z - 8000) / 23 and is later divided by z, which gives 0 at 8000 / 27
    // and 1 at 2000.
    EXPECT_EQ(g_projT(2, 2), 27.0f / 23);
    EXPECT_EQ(g_projT(3, 2), -8000.0f / 23);

    Transform flat;
    CalcOrthogonal(100, 300, flat);
    Vec3 corner{384, 512, 300};
    flat.TransformPos(corner);
    ExpectNear(corner, {1, -1, 1});
}

TEST(View, TakesInputBackThroughAMovedCamera) {
    UseDisplay(1080, 1920);
    Transform view;
    view.SetTranslation({-100, 0, kFocalLength});
    // The view is shifted by -100, so the right edge, otherwise at 288, shows the world at 388.
    ExpectNear(InputToWorld(view, 1080, 0), {388, -512, 0});

    Transform flat;
    CalcOrthogonal(-1, 1, flat);
    ExpectNear(InputToWorld({}, flat, 2, 1080, 0, 0), {1080, -1920, 0});

    CalcView(g_cam, view);
    ExpectNear(view.GetTranslation(), {540, 960, kFocalLength});
}

}  // namespace
