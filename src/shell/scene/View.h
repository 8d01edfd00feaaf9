#pragma once

#include "framework/core/Camera.h"
#include "framework/core/Transform.h"

/// The world is this tall on every screen. Its origin is the screen's centre and y points down.
inline constexpr float kWorldHeight = 1024;
/// Also the camera's distance from the plane z = 0.
inline constexpr float kFocalLength = 640;
inline constexpr float kNearPlane = 160;
inline constexpr float kFarPlane = 2000;

inline QLX::Camera g_cam;
/// Rebuilt from `g_cam` at the start of every frame; a screen may move it for that frame.
inline QLX::Transform g_viewT;
inline QLX::Transform g_projT;
/// How far an ad banner pushes the controls at the bottom of the screen aside.
inline QLX::Vec3 g_adOffset;

/// Puts the camera in front of the world's origin, and sets `g_viewT` (not yet scaled to pixels)
/// and `g_projT` for the display's size.
void ResetCamera();
/// Makes `g_viewT` the view of `g_cam`, scaled from world units to pixels.
void RebuildView();
/// Takes back any move of `g_viewT` in this frame.
void CenterView();

/// The part of the world that a view shows.
struct ScreenBounds {
    QLX::Vec3 min;  ///< The top-left corner.
    QLX::Vec3 max;

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    QLX::Vec2 Size() const { return {Width(), Height()}; }
    QLX::Vec3 Center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2, 0}; }
};

void GetScreenBounds(const QLX::Transform& view, QLX::Vec3& min, QLX::Vec3& max);
ScreenBounds GetScreenBounds(const QLX::Transform& view = g_viewT);

/// `out` maps a pixel (x, y, 0) to the world point that is seen there on the focal plane.
void CalcScreenToView(const QLX::Transform& view, float focal, QLX::Transform& out);
/// The world point that `g_viewT` shows at a pixel.
QLX::Vec3 ScreenToWorld(int x, int y);

void CalcPerspective(float focal, float zNear, float zFar, QLX::Transform& out);
/// The frustum is shifted by `offset` pixels.
void CalcPerspective(const QLX::Vec2& offset, float focal, float zNear, float zFar,
                     QLX::Transform& out);
void CalcOrthogonal(float zNear, float zFar, QLX::Transform& out);
/// The camera's view with the origin at the display's top-left corner.
void CalcView(const QLX::Camera& camera, QLX::Transform& out);

/// The world point at a pixel, for a view that is not scaled to pixels.
QLX::Vec3 InputToWorld(const QLX::Transform& view, float x, float y);
QLX::Vec3 InputToWorld(const QLX::Transform& view, int x, int y);
/// Takes a pixel at clip depth `z` back through both transforms. `scale` stands in for the
/// division by w.
QLX::Vec3 InputToWorld(const QLX::Transform& view, const QLX::Transform& projection, float scale,
                       float x, float y, float z);
