/*
 * Shows a spinner on a small square near the screen's corner while it is enabled, for 10 seconds
 * at most. `Enable` starts and stops the spinner, and `Simulate` keeps the time and switches it
 * off when that runs out. `Initialize` has to come first: until it sets the object active,
 * `Simulate` and `Render` do nothing.
 */
#include "menus/GameCenter.h"

#include "framework/core/Color.h"
#include "game/data/GameStrings.h"
#include "shell/scene/Drawables.h"
#include "shell/scene/View.h"

using namespace QLX;

namespace {

constexpr float kCornerMargin = 38;
constexpr Vec2 kBackgroundSize{64, 64};
constexpr uint32_t kBackgroundColor = 0xFFB2CB39;
constexpr float kSpinnerRadius = 18;
constexpr TRect<int> kTextBounds{-240, 8, 512, 128};
constexpr Vec3 kTextOffset{0, 32, 0};

constexpr float kFadeSeconds = 0.2f;
constexpr float kTimeoutSeconds = 10;

}  // namespace

void GameCenter::Initialize(VertexBuffer* vb, const Vec3& shift) {
    const Vec3 corner = GetScreenBounds().min + shift;
    const Vec3 anchor{corner.x + kCornerMargin, corner.y + kCornerMargin, 0};

    SetUpText(m_text, vb, "dovrik_large", TEXT_HCENTER | TEXT_TOP, kTextBounds,
              GetGameString(L"Connecting").GetString());
    m_text.SetFade(0);
    m_text.SetPos(anchor + kTextOffset);

    SetUpSprite(m_background, vb, "gamecenter_bg", kCenter, SHADER_DIFFUSE_ALPHA);
    m_background.SetColor(kOpaqueWhite);
    m_background.SetSize(kBackgroundSize);
    m_background.SetPos(anchor);

    m_spinner.Initialize(vb);
    m_spinner.SetPos(anchor);
    Enable(false);
    m_timer = 0;
    SetActive(true);
}

void GameCenter::Enable(bool on) {
    m_enabled = on;
    if (!on) {
        m_spinner.Stop();
    } else if (!m_spinner.IsActive()) {
        m_spinner.Start(kSpinnerRadius);
        m_background.SetColor(kBackgroundColor);
        m_timer = 0;
    }
}

void GameCenter::Simulate(float dt) {
    if (!IsActive()) return;
    m_timer += dt;
    // A full fade takes 0.2 s either way: a step of 0.05 s moves it by a quarter.
    m_text.SetFade(GetClamped(m_text.GetFade() + (m_enabled ? dt : -dt) / kFadeSeconds, 1));
    if (m_enabled && m_timer > kTimeoutSeconds) Enable(false);
    m_spinner.Simulate(dt);
}

void GameCenter::Render(Renderer& renderer) {
    if (!IsActive()) return;
    // The text is not drawn: centred under the corner, it would run off the screen.
    m_background.SetOpacity(GetVisibility());
    m_background.Render(renderer);
    m_spinner.Render(renderer);
}
