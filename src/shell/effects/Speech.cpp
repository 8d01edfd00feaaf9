/*
 * Shows a text in a bubble by running one clock through the delay, the fade in, the hold and the
 * fade out. Start measures the text, fits the bubble around it and sets the clock; Simulate moves
 * the state and the opacity on; Render applies that opacity to both parts. Initialize must come
 * first, as it gives both parts their buffer and the text its font.
 */
#include "shell/effects/Speech.h"

#include <algorithm>

#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr float kBorder = 16;
constexpr float kMargin = 7;
constexpr int kPaddingX = 6;
constexpr int kPaddingY = 2;
constexpr int kMinTextHeight = 32;
/// The text is left-aligned and never wraps, so it may run past this.
constexpr int kTextBoxWidth = 128;
constexpr int kLongestUsualPhrase = 64;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

void Speech::Initialize(VertexBuffer* vb) {
    m_bubble.Initialize(vb, GetAnimResource("speech_bubble"), kBorder, kBorder, kMargin);
    SetUpText(m_text, vb, "bubble_text_21", TEXT_LEFT | TEXT_VCENTER, m_text.GetBounds());
    m_text.Reserve(kLongestUsualPhrase);
    m_opacity = 0;
    m_state = State::Idle;
    m_clock = 0;
    SetActive(false);
}

void Speech::Start(const wchar_t* text, const Vec3& position, bool flipX, bool flipY, float hold,
                   float delay) {
    // The text has to be set before it is measured, since the bubble's size and corner follow from
    // it.
    m_text.SetText(text);
    const float width = m_text.GetTextWidth();
    // A text 20 high counts as 32, which makes the bubble 32 + 2 * 2 = 36 high.
    const float height = std::max(m_text.GetTextHeight(), kMinTextHeight);
    const Vec3 corner = position - Vec3{flipX ? width : 0, 0, 0};

    m_bubble.SetSize({width + 2 * kPaddingX, height + 2 * kPaddingY});
    m_bubble.SetFlipX(flipX);
    m_bubble.SetFlipY(flipY);
    m_bubble.SetPos(corner);
    m_text.SetPos(corner);
    m_text.SetBounds(kPaddingX, 0, kTextBoxWidth, static_cast<int>(height + kPaddingY));

    m_state = State::FadingIn;
    // With a delay of 0.5 and a hold of 2, the bubble fades in from 0.5 to 0.6 seconds, stays
    // until 2.6 and is gone at about 2.7.
    m_clock = -delay;
    m_opacity = 0;
    m_hold = hold;
    SetActive(true);
}

void Speech::Simulate(float dt) {
    m_clock += dt;
    // A clock at or below zero means waiting. The opacity keeps its last value: 0 in the delay, 1
    // in the hold.
    if (m_state == State::Idle || m_clock <= 0) return;

    const float progress = std::min(m_clock / kFadeSeconds, 1.0f);
    m_opacity = m_state == State::FadingIn ? progress : 1 - progress;
    if (m_clock < kFadeSeconds) return;

    if (m_state == State::FadingIn) {
        m_state = State::FadingOut;
        // The state is already FadingOut during the hold; the negative clock puts off the fade
        // itself.
        m_clock = -m_hold;
    } else {
        m_state = State::Idle;
        m_clock = 0;
        SetActive(false);
    }
}

void Speech::Render(Renderer& renderer) {
    if (!IsActive()) return;
    m_bubble.SetOpacity(m_opacity);
    m_bubble.Render(renderer);
    m_text.SetFade(m_opacity);
    m_text.Render(renderer);
}
