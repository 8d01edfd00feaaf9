/*
 * Shows a ring of sprites that shrink and grow in turn. Both start methods empty the ring and zero
 * the clock through `Restart`, then refill it with `AddPip`, which needs the buffer and picture
 * from `Initialize`. `Simulate` only moves the clock; `Frame` turns it into places and scales, so
 * it must run between a start and the first `Render`.
 */
#include "shell/effects/LoadingIcon.h"

#include <array>
#include <cmath>

#include "framework/core/Color.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

// Covers both rings, of 9 and 4 pips.
constexpr int kMaxPips = 16;
/// As a share of the ring's radius.
constexpr float kPipRadius = 0.22f;
/// As many as fit around the ring three pip radii apart.
constexpr int kPipCount = static_cast<int>(kTwoPi / (3 * kPipRadius));
constexpr std::array kGameCenterColors{0xFFFF3CA2, 0xFFFCDF0D, 0xFF43A0FF, 0xFFBD2FF3};

constexpr float kPipOpacity = 0.85f;
constexpr float kFirstPipAngle = -kPi / 8;
constexpr float kWaveSpeed = kHalfPi;
constexpr float kWaveDepth = 0.5f;

}  // namespace

void LoadingIcon::Initialize(VertexBuffer* vb) {
    m_vb = vb;
    m_clock = 0;
    m_picture = GetAnimResource("loading_pip");
    m_pips.EnsureCapacity(kMaxPips);
}

void LoadingIcon::Start(float radius) {
    Restart(radius);
    for (int i = 0; i < kPipCount; ++i) AddPip(kOpaqueWhite, kPipRadius * radius);
}

void LoadingIcon::StartGameCenter(float radius) {
    Restart(radius);
    // Each pip is as large as the ring itself, so neighbours overlap and later colours are drawn
    // over earlier ones.
    for (const uint32_t color : kGameCenterColors) AddPip(color, radius);
}

void LoadingIcon::Restart(float radius) {
    m_radius = radius;
    m_pips.RemoveAll();
    m_clock = 0;
    SetActive(true);
}

void LoadingIcon::AddPip(uint32_t color, float radius) {
    Sprite& pip = m_pips.Push();
    SetUpSprite(pip, m_vb, m_picture, kCenter, SHADER_DIFFUSE_ALPHA);
    pip.SetColor(color);
    pip.SetSize({2 * radius, 2 * radius});
}

void LoadingIcon::Simulate(float dt) {
    if (IsActive()) m_clock += dt;
}

void LoadingIcon::Frame() {
    if (!IsActive()) return;
    for (int i = 0; i < m_pips.GetCount(); ++i) {
        const float around = static_cast<float>(i) / m_pips.GetCount();
        // The ring spans half a wave, and a full wave takes 4 seconds. With four pips at clock 0,
        // pip 0 has scale 1 and pip 2 has 0.75; at clock 2, pip 0 is down to 0.5.
        const float wave = 0.5f - 0.5f * std::cos(kPi * around + m_clock * kWaveSpeed);
        const float scale = 1 - wave * kWaveDepth;
        const float angle = kTwoPi * around + kFirstPipAngle;

        Sprite& pip = m_pips[i];
        pip.SetOpacity(kPipOpacity);
        pip.SetScale({scale, scale});
        pip.SetPos(m_center + Vec3{std::cos(angle), -std::sin(angle), 0} * m_radius);
    }
}

void LoadingIcon::Render(Renderer& renderer) {
    if (!IsActive()) return;
    for (Sprite& pip : m_pips) pip.Render(renderer);
}
