#pragma once

#include "platform/engine/Geometry.h"
#include "platform/engine/Node.h"

namespace engine {

/// A perspective camera at the origin, looking down the negative z axis. It clears nothing.
class Camera : public Node {
public:
    /// `fieldOfView` is vertical, in degrees; `aspect` is width over height.
    Camera(float fieldOfView, float aspect, float nearPlane, float farPlane);

    const Matrix& Projection() const { return m_projection; }
    /// Applied after the camera's own projection.
    void SetAdditionalProjection(const Matrix& projection) { m_additional = projection; }
    Matrix NetProjection() const { return Concatenate(m_projection, m_additional); }

    CameraMask Flag() const { return m_flag; }
    void SetFlag(CameraMask flag) { m_flag = flag; }

private:
    Matrix m_projection;
    Matrix m_additional = kIdentity;
    CameraMask m_flag = kFirstUserCamera;
};

}  // namespace engine
