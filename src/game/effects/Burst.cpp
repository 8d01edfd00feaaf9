/*
 * Plays a copy of the rider's sprite that grows from scale 1 to 2 and fades out within 0.2
 * seconds. `Start` takes the copy and sets the clock to minus the delay, `Simulate` runs the clock
 * and ends the effect, and `Render` draws nothing until the delay is over.
 */
#include "game/effects/Burst.h"

#include <algorithm>

#include "game/scenery/Skins.h"

using namespace QLX;

namespace {

constexpr float kDuration = 0.2f;
constexpr float kFinalScale = 2;
/// It swells about a point this far down the picture.
constexpr float kCenterY = 0.75f;
constexpr uint32_t kWhite = 0xFFFFFF;

}  // namespace

void Burst::Initialize(const Sprite& rider) {
    m_sprite = rider;
    m_clock = 0;
    SetActive(false);
}

void Burst::Start(const Sprite& rider, float delay) {
    // Moving the origin alone would make the picture jump, so the position moves as far along the
    // sprite's own vertical axis. An origin at 0.5 and a height of 100 give a shift of 25.
    const float originShift = (kCenterY - rider.GetOrigin().y) * rider.GetSize().y;
    m_sprite = rider;
    m_sprite.SetOrigin({rider.GetOrigin().x, kCenterY});
    m_sprite.SetPos(rider.GetPos() + originShift * rider.GetTransform().GetRow(1));
    m_sprite.SetShader(SHADER_DIFFUSE_ALPHA);
    m_sprite.SetColor(kWhite);
    m_sprite.SetScale({1, 1});
    m_clock = -delay;
    SetActive(true);
}

void Burst::Simulate(float dt) {
    m_clock += dt;
    if (!IsActive() || m_clock <= 0) return;

    const float done = std::min(m_clock / kDuration, 1.0f);
    const float left = 1 - done;
    // Swells fast and then slows: halfway through, the scale is 2 - 0.125 = 1.875 and the opacity
    // 0.75.
    const float scale = kFinalScale - left * left * left;
    m_sprite.SetScale({scale, scale});
    m_sprite.SetOpacity(1 - done * done);
    if (m_clock >= kDuration) SetActive(false);
}

void Burst::Render(Renderer& renderer) {
    if (!IsActive() || m_clock < 0) return;
    m_sprite.SetAnimation(GetSkin()->skater);
    m_sprite.Render(renderer);
}
