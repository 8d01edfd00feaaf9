#include "game/round/RoundCamera.h"

#include <cmath>

#include "game/effects/ScreenShake.h"
#include "game/skater/Skater.h"
#include "game/skater/VertData.h"

using namespace QLX;

namespace {

constexpr float kFollowRate = 20;
/// Over this many airs the camera learns to keep its distance, as the airs get higher.
constexpr float kSettlingAirs = 12;
constexpr float kFirstPullIn = 0.2f;
constexpr float kPullInLost = 0.1f;
/// Above the lip: where the whole scene is in view during the first air.
constexpr float kFirstWideHeight = 256;

constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeReach = 3;
/// Radians in the whole of a shake: seven swings across, and nine up and down.
constexpr Vec2 kShakePhase{43.9823f, 56.548668f};

Vec3 GetShakeOffset() {
    if (g_shakeTime >= kShakeSeconds) return {};
    const float progress = g_shakeTime / kShakeSeconds;
    const Vec3 swing{std::sin(kShakePhase.x * progress), std::cos(kShakePhase.y * progress), 0};
    return swing * (kShakeReach * (1 - progress));
}

}  // namespace

void RoundCamera::Start(const ScreenBounds& screen) {
    m_screen = screen;
    m_pos = g_cam.transform.GetTranslation();
}

void RoundCamera::Follow(const Skater& rider, float dt) {
    m_pos += (GetTarget(rider) - m_pos) * kFollowRate * dt;
}

Vec3 RoundCamera::GetTarget(const Skater& rider) const {
    if (rider.IsFalling() || rider.IsDead()) return {0, 0, -kFocalLength};

    const float lip = g_vg.LipY();
    const float settled = GetClamped(rider.GetRampCount() / kSettlingAirs, 1);
    const float wideY = m_screen.min.y * settled + (lip - kFirstWideHeight) * (1 - settled);
    const float lowness = GetClamped((rider.GetPos().y - wideY) / (lip - wideY), 1);
    const float pullIn = (kFirstPullIn - kPullInLost * settled) * lowness;
    const float side = rider.GetPos().x / std::abs(g_vg.leftLip.x);
    return {m_screen.Width() / 2 * pullIn * side, m_screen.Height() / 2 * pullIn * lowness,
            -kFocalLength * (1 - pullIn)};
}

Transform RoundCamera::GetView() const {
    Transform view = g_viewT;
    view.Invert();
    view.SetTranslation(m_pos + GetShakeOffset());
    view.Invert();
    return view;
}
