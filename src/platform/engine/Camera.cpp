/*
 * Builds the camera's projection once, in the constructor, as an OpenGL matrix listed column by
 * column, which maps the near plane to depth -1 and the far plane to 1.
 */
#include "platform/engine/Camera.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

Matrix Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    // Dividing by 360 halves the angle and converts it to radians in one step: 90 degrees gives
    // tan(pi / 4), so focal is 1.
    const float focal = 1 / std::tan(fieldOfView * std::numbers::pi_v<float> / 360);
    const float depth = nearPlane - farPlane;
    // clang-format off
    return {focal / aspect, 0,     0,                                0,
            0,              focal, 0,                                0,
            0,              0,     (farPlane + nearPlane) / depth,   -1,
            0,              0,     2 * farPlane * nearPlane / depth, 0};
    // clang-format on
}

}  // namespace

Camera::Camera(float fieldOfView, float aspect, float nearPlane, float farPlane)
    : m_projection(Perspective(fieldOfView, aspect, nearPlane, farPlane)) {}

}  // namespace engine
