/*
 * Builds view and projection matrices and converts display pixels to world points. ResetCamera
 * sets up the shared camera, view and projection, RebuildView scales the view to pixels, and the
 * conversions invert a view that is passed in or taken from g_viewT. The display's size is read
 * anew for each calculation, but a stored matrix keeps the size it was built with.
 */
#include "shell/scene/View.h"

#include "framework/graphics/Display.h"

using namespace QLX;

namespace {

Vec2 GetDisplaySize() {
    return {static_cast<float>(GetDisplayWidth()), static_cast<float>(GetDisplayHeight())};
}

/// The display's centre in pixels, at depth `z`.
Vec3 GetDisplayCenter(float z) {
    const Vec2 half = GetDisplaySize() / 2;
    return {half.x, half.y, z};
}

Vec3 Apply(const Transform& transform, Vec3 point) {
    transform.TransformPos(point);
    return point;
}

Transform Inverted(Transform transform) {
    transform.Invert();
    return transform;
}

}  // namespace

void ResetCamera() {
    const Vec2 display = GetDisplaySize();
    g_cam = {.focalLength = kFocalLength, .displayWidth = display.x, .displayHeight = display.y};
    g_cam.transform.SetTranslation({0, 0, -kFocalLength});
    g_viewT = Inverted(g_cam.transform);
    CalcPerspective(kFocalLength, kNearPlane, kFarPlane, g_projT);
}

void RebuildView() {
    // Only the height counts: on a display 2048 pixels high a unit is 2 pixels, and a wider
    // display shows more world at its sides.
    const float pixelsPerUnit = GetDisplaySize().y / kWorldHeight;
    g_viewT = Inverted(g_cam.transform);
    g_viewT.Scale({pixelsPerUnit, pixelsPerUnit, 1});
}

void CenterView() {
    // Replaces the translation only, so the scale from RebuildView stays.
    g_viewT.SetTranslation({0, 0, kFocalLength});
}

void GetScreenBounds(const Transform& view, Vec3& min, Vec3& max) {
    Transform toWorld;
    CalcScreenToView(view, kFocalLength, toWorld);
    const Vec2 display = GetDisplaySize();
    // Just two opposite corners are mapped, so they bound the visible area only while the view is
    // not rotated.
    min = Apply(toWorld, {0, 0, 0});
    max = Apply(toWorld, {display.x, display.y, 0});
}

ScreenBounds GetScreenBounds(const Transform& view) {
    ScreenBounds bounds;
    GetScreenBounds(view, bounds.min, bounds.max);
    return bounds;
}

void CalcScreenToView(const Transform& view, float focal, Transform& out) {
    out = view;
    // Moves the origin to the top-left corner and cancels the view's depth. On a 1024 x 2048
    // display with 2 pixels per unit, pixel (0, 0) then maps back to (-256, -512, 0).
    out.SetTranslation(out.GetTranslation() + GetDisplayCenter(-focal));
    out.Invert();
}

Vec3 ScreenToWorld(int x, int y) {
    Transform toWorld;
    CalcScreenToView(g_viewT, kFocalLength, toWorld);
    return Apply(toWorld, {static_cast<float>(x), static_cast<float>(y), 0});
}

void CalcPerspective(float focal, float zNear, float zFar, Transform& out) {
    CalcPerspective({0, 0}, focal, zNear, zFar, out);
}

void CalcPerspective(const Vec2& offset, float focal, float zNear, float zFar, Transform& out) {
    const Vec2 half = GetDisplaySize() / 2;
    // Bottom is the larger y and top the smaller, which makes y point down.
    out.PerspectiveLH(offset.x - half.x, offset.x + half.x, offset.y + half.y, offset.y - half.y,
                      focal, zNear, zFar);
}

void CalcOrthogonal(float zNear, float zFar, Transform& out) {
    const Vec2 display = GetDisplaySize();
    out.Identity();
    out.Scale({2 / display.x, -2 / display.y, 2 / (zFar - zNear)});
    // Together with the scale this takes zNear to -1 and zFar to 1: for 0 and 10, z = 10 gives 2 -
    // 1 = 1.
    out.SetTranslation({0, 0, -(zFar + zNear) / (zFar - zNear)});
}

void CalcView(const Camera& camera, Transform& out) {
    out = Inverted(camera.transform);
    out.SetTranslation(out.GetTranslation() + GetDisplayCenter(0));
}

Vec3 InputToWorld(const Transform& view, float x, float y) {
    const Vec2 display = GetDisplaySize();
    // On a 1024 x 2048 display, pixel (1024, 2048) is (512, 1024) from the centre, which makes
    // (256, 512) world units.
    const Vec2 fromCenter = (Vec2{x, y} - display / 2) * kWorldHeight / display.y;
    return Apply(Inverted(view), {fromCenter.x, fromCenter.y, kFocalLength});
}

Vec3 InputToWorld(const Transform& view, int x, int y) {
    return InputToWorld(view, static_cast<float>(x), static_cast<float>(y));
}

Vec3 InputToWorld(const Transform& view, const Transform& projection, float scale, float x, float y,
                  float z) {
    const Vec2 display = GetDisplaySize();
    Transform toWorld = view * projection;
    toWorld.InvertMatrix();
    // Pixels become clip coordinates from -1 to 1 with y turned upwards, so pixel (0, 0) is (-1,
    // 1).
    return Apply(toWorld, {2 * x / display.x - 1, 1 - 2 * y / display.y, z}) * scale;
}
