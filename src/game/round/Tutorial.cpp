/*
 * Dims the round and shows a picture and a hand until a press, then fades out and dismisses
 * itself. `Enter` restarts `m_clock` with each state; `Simulate` turns that clock into `m_fade`,
 * and `Render` applies it to the dimming and the picture.
 */
#include "game/round/Tutorial.h"

#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr Vec3 kPicturePos{0, -160, 0};
constexpr Vec3 kHandFromPicture{0, 320, 0};
constexpr float kDimOpacity = 0.5f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void Tutorial::Initialize(VertexBuffer* vb) {
    SetUpFlatSprite(m_dim, vb, kOpaqueBlack, GetScreenBounds().Size());
    SetUpSprite(m_picture, vb, "tutorial");
    m_picture.SetPos(kPicturePos);
    m_hand.Initialize(vb, kPicturePos + kHandFromPicture);
    Enter(State::Closed);
    m_fade = 0;
}

void Tutorial::Open(UIElement* parent) {
    Present(*parent);
    Enter(State::Shown);
    m_fade = 0;
}

void Tutorial::Enter(State state) {
    m_state = state;
    m_clock = 0;
}

bool Tutorial::ProcessMessage(const InputMessage& message) {
    // A second press during the fade-out is not taken, so it cannot restart the fade.
    if (!IsWaitingForPress() || message.type != MSG_PRESS) return false;
    Enter(State::Closing);
    return true;
}

void Tutorial::Simulate(float dt) {
    m_clock += dt;
    if (!IsOpen() || m_clock <= 0) return;

    const float progress = m_clock / kFadeSeconds;
    // One clock serves both directions: after 0.05 seconds the fade is 0.25 when opening and 0.75
    // when closing.
    m_fade = GetClamped(IsWaitingForPress() ? progress : 1 - progress, 1);
    if (m_state == State::Closing && progress > 1) {
        Enter(State::Closed);
        Dismiss();
    }
}

void Tutorial::Render(Renderer& renderer) {
    if (!IsOpen()) return;
    m_dim.SetOpacity(kDimOpacity * m_fade);
    m_dim.Render(renderer);
    m_picture.SetOpacity(m_fade);
    m_picture.Render(renderer);
    if (IsWaitingForPress()) m_hand.Render(renderer, m_clock);
}
