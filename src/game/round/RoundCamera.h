#pragma once

#include "framework/core/Transform.h"
#include "shell/scene/View.h"

class Skater;

/// Pulls in on the rider while he is low, and shows the whole scene at the top of an air.
class RoundCamera {
public:
    /// Starts from where `g_cam` is.
    void Start(const ScreenBounds& screen);
    void Follow(const Skater& rider, float dt);

    const QLX::Vec3& GetPos() const { return m_pos; }
    /// `g_viewT` as seen from here, shaking after a crash.
    QLX::Transform GetView() const;

private:
    QLX::Vec3 GetTarget(const Skater& rider) const;

    ScreenBounds m_screen;
    QLX::Vec3 m_pos;
};
