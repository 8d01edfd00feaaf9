/*
 * Covers the screen with one sprite whose colour and opacity serve both the tint and the dimming,
 * so the one set last is what shows. `StartEggTint` has to come before the steps, because
 * `StepEggTint` changes only the opacity.
 */
#include "game/round/ScreenVeil.h"

#include "game/skater/Skater3.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr uint32_t kTintColor = 0xFF00FF12;
constexpr float kTintOpacity = 0.35f;
// Sixteen steps make the whole fade: 0.35 / 0.021875 = 16.
constexpr float kTintPerStep = 0.021875f;

constexpr float kDimOpacity = 0.5f;
constexpr float kDimSeconds = 0.3f;

}  // namespace

void ScreenVeil::Initialize(VertexBuffer* vb, const ScreenBounds& screen) {
    SetUpFlatSprite(m_sprite, vb, kOpaqueBlack, screen.Size());
    m_sprite.SetOpacity(0);
}

void ScreenVeil::StartEggTint() {
    m_sprite.SetColor(kTintColor);
    m_sprite.SetOpacity(0);
}

void ScreenVeil::StepEggTint() {
    if (g_420stage == EggStage::Off) return;
    const float change = g_420stage == EggStage::Running ? kTintPerStep : -kTintPerStep;
    m_sprite.SetOpacity(GetClamped(m_sprite.GetOpacity() + change, kTintOpacity));
}

void ScreenVeil::Dim(float seconds) {
    m_sprite.SetColor(kOpaqueBlack);
    // After 0.15 seconds, half of the fade, the opacity is 0.25.
    m_sprite.SetOpacity(kDimOpacity * GetClamped(seconds / kDimSeconds, 1));
}

void ScreenVeil::Render(Renderer& renderer) {
    if (m_sprite.GetOpacity() > 0) m_sprite.Render(renderer);
}
