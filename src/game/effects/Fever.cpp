/*
 * Builds a sprite for each letter of a word and animates the letters separately. Initialize
 * measures the word once with a temporary text box and keeps each letter's offset. Start sets the
 * clock to minus the delay, Simulate moves the clock, the wobbles and the shared pulse on, and
 * Render works out each letter's size from them. Initialize must come before Start.
 */
#include "game/effects/Fever.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Color.h"
#include "framework/text/TextBox.h"
#include "game/data/GameStrings.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr TRect<int> kWordBounds{-256, -64, 512, 128};
constexpr float kWordScale = 1.2f;

constexpr float kLetterStagger = 0.05f;
constexpr float kPopSeconds = 0.075f;

constexpr float kWobbleRate = 3 * kPi / 4;
constexpr float kWobbleDepth = 0.15f;
/// Each letter is a third of a wobble ahead of the one before it.
constexpr float kPhaseStep = kTwoPi / kWobbleRate / 3;

constexpr Vec3 kPulseScale{1.2f, 1.2f, 1};
constexpr float kPulseLength = 1.5f;
constexpr float kPulseSpeed = 2;

// The wobble takes the size from 1.2 down to 1.05 and back. The pop multiplies that by 0 at age 0,
// by 0.75 halfway through and by 1 from 0.075 s onwards.
float GetLetterScale(float age, float phase) {
    const float wobble = 0.5f - 0.5f * std::cos(kWobbleRate * phase);
    const float popLeft = 1 - std::min(age / kPopSeconds, 1.0f);
    return (kWordScale - wobble * kWobbleDepth) * (1 - popLeft * popLeft);
}

}  // namespace

void Fever::Initialize(VertexBuffer* vb) {
    // The text box only tells where the letters go.
    TextBox word;
    SetUpText(word, vb, "white_text_74", TEXT_HCENTER | TEXT_VCENTER, kWordBounds,
              GetGameString(L"Fever").GetString());
    Array<Vec3> corners;
    word.GetGlyphPosList(corners);

    m_letters.Resize(corners.GetCount());
    for (int i = 0; i < corners.GetCount(); ++i) {
        // Corner i is paired with character i, so the text must have one corner for each
        // character.
        const AnimationData glyph = GetGlyphAnim(word.GetFont(), word.GetText()[i]);
        Letter& letter = m_letters[i];
        SetUpSprite(letter.sprite, vb, glyph, kCenter, SHADER_TEXTURE_MOD_DIFFUSE);
        letter.sprite.SetColor(kOpaqueWhite);
        letter.offset = Vec3{glyph.width / 2.0f, glyph.height / 2.0f, 0} + corners[i] * kWordScale;
    }
    m_pulse.SetScale(kPulseScale, {1, 1, 1}, Parametric::Spring(32, 0, 3), kPulseLength, 0);
    Stop();
}

void Fever::Start(const Vec3& position, float delay) {
    for (int i = 0; i < m_letters.GetCount(); ++i) m_letters[i].phase = i * kPhaseStep;
    m_pulse.SetTime(0);
    m_position = position;
    m_clock = -delay;
    SetActive(true);
}

void Fever::Stop() {
    m_clock = 0;
    SetActive(false);
}

void Fever::Simulate(float dt) {
    if (!IsActive()) return;
    m_clock += dt;
    for (Letter& letter : m_letters) letter.phase += dt;
    m_pulse.AddTime(kPulseSpeed * dt);
    // Run at twice the speed, the pulse of 1.5 starts over about every 0.75 s.
    if (m_pulse.GetTime() > kPulseLength) m_pulse.SetTime(0);
}

void Fever::Render(Renderer& renderer) {
    if (!IsActive()) return;
    const Transform pulse = m_pulse.Interpolate();
    for (int i = 0; i < m_letters.GetCount(); ++i) {
        const float age = m_clock - kLetterStagger * i;
        // Later letters are younger still, so none of them is due either. During the delay this
        // already ends the loop at the first letter.
        if (age < 0) break;

        Letter& letter = m_letters[i];
        const float scale = GetLetterScale(age, letter.phase);
        Transform placement = pulse;
        placement.Scale({scale, scale, scale});
        placement.SetTranslation(m_position + letter.offset);
        letter.sprite.SetTransform(placement);
        letter.sprite.Render(renderer);
    }
}
