/*
 * Lets one progress value run from 0 to 1 and derives both the scale and the opacity of a copied
 * sprite from it. Start rewinds it, Simulate advances it once the delay is over, and Frame applies
 * it to the sprite.
 */
#include "shell/effects/SpritePulse.h"

using namespace QLX;

namespace {

/// The progress eases towards a point past its end, or it would never get there.
constexpr float kAim = 1.05f;

}  // namespace

void SpritePulse::Initialize(const Sprite& sprite, Shader shader) {
    m_sprite = sprite;
    m_sprite.SetShader(shader);
    m_sprite.SetOpacity(0);
    m_baseScale = sprite.GetScale();
    m_progress = 0;
    m_speed = 1;
    SetActive(false);
}

void SpritePulse::Start(float speed, float delay) {
    m_speed = speed;
    m_clock = -delay;
    m_progress = 0;
    m_sprite.SetOpacity(0);
    SetActive(true);
}

void SpritePulse::Simulate(float dt) {
    m_clock += dt;
    if (!IsActive() || m_clock <= 0) return;
    // The gap to the aim shrinks from 1.05 to 0.05, a factor of 21, which takes about ln 21 = 3.04
    // seconds at speed 1.
    m_progress += (kAim - m_progress) * m_speed * dt;
    if (m_progress > 1) {
        m_progress = 1;
        SetActive(false);
    }
}

void SpritePulse::Frame() {
    // Scaling from the stored base keeps the growth from compounding from frame to frame.
    m_sprite.SetScale(m_baseScale * (1 + m_progress));
    m_sprite.SetOpacity(1 - m_progress);
}

void SpritePulse::Render(Renderer& renderer) {
    if (IsActive()) m_sprite.Render(renderer);
}
