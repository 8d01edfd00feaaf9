/*
 * Lays out and draws the title, the score and the cash, each placed relative to the one above.
 * Simulate lets a shown score chase the real one, and Render draws that shown value while it
 * judges a new best by the real score. Both numbers are formatted into the one buffer, m_digits,
 * so each is set and drawn before the next.
 */
#include "game/round/Hud.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Format.h"
#include "game/data/GameStrings.h"
#include "game/data/SaveState.h"
#include "game/round/RoundText.h"
#include "game/skater/Skater3.h"

using namespace QLX;

namespace {

constexpr TRect<int> kTitleBounds{-128, -48, 256, 64};
constexpr float kTitleBelowTop = 48;

constexpr float kScoreBelowTitle = 52;
constexpr float kScoreScale = 1.5f;
constexpr float kSlowestCount = 15;  ///< Points a second.

constexpr uint32_t kEggColor = 0xFF3ACF00;
constexpr float kEggScale = 1.75f;
constexpr float kEggThrob = 0.25f;
constexpr float kEggThrobRate = 18.849556f;  // three beats a second

constexpr TRect<int> kCashBounds{0, -36, 256, 64};
constexpr float kCashBelowScore = 88;
constexpr float kCashScale = 1.25f;
constexpr float kCashIconScale = 0.8f;
constexpr Vec2 kRightMiddle{1, 0.5f};
/// In widths of the icon: makes up for it, so that the pair looks centred.
constexpr float kCashShift = 0.25f;

}  // namespace

void Hud::Initialize(VertexBuffer* vb, const ScreenBounds& screen) {
    SetUpRoundText(m_title, vb, "white_text_38", kTitleBounds);
    m_title.SetPos(0, screen.min.y + kTitleBelowTop);

    SetUpRoundText(m_score, vb, "white_text_74");
    m_score.SetPos(0, m_title.GetPos().y + kScoreBelowTitle);
    // Set once here; RenderScore turns the colour on and off by its choice of shader.
    m_score.SetTextColor(kEggColor);

    SetUpRoundText(m_cash, vb, "white_text_38", kCashBounds, TEXT_LEFT | TEXT_VCENTER);
    m_cash.SetScale(kCashScale);
    SetUpSprite(m_cashIcon, vb, "cash", kRightMiddle);
    m_cashIcon.SetSize(m_cashIcon.GetSize() * kCashIconScale);

    m_digits.Reserve(kLongestRoundText);
}

void Hud::Simulate(float dt) {
    const float score = SaveState::GetInstance()->GetRoundData()->score;
    // The step shrinks with the gap but keeps a least speed. At 100 points behind, 0.1 seconds add
    // 10; at 5 behind they add 1.5, where the gap alone would give 0.5 and the count would crawl.
    m_shownScore += std::max(score - m_shownScore, kSlowestCount) * dt;
    if (g_420stage == EggStage::Running) m_shownScore = score;
    // The least speed overshoots once the count has caught up, and a new round can drop the score
    // below what is shown.
    Clamp(m_shownScore, 0, score);
}

void Hud::Render(Renderer& renderer, float roundTime) {
    const SaveState& save = *SaveState::GetInstance();
    const RoundData round = *save.GetRoundData();
    const bool newBest = round.score > save.GetStatData()->bestScore;
    m_title.SetText(GetGameString(newBest ? L"NewHighScore" : L"Score"));
    m_title.Render(renderer);

    RenderScore(renderer, roundTime);
    RenderCash(renderer, round.cash);
}

void Hud::SetNumber(TextBox& box, int number) {
    FormatNumberW(number, m_digits, L",");
    box.SetText(m_digits);
}

void Hud::RenderScore(Renderer& renderer, float roundTime) {
    SetNumber(m_score, GetShownScore());
    if (g_420stage == EggStage::Running) {
        m_score.SetShader(SHADER_TEXTURE_MOD_DIFFUSE);
        // Swings between 1.5 and 2. It follows the round's time, so it stands still in a pause.
        m_score.SetScale(kEggScale + kEggThrob * std::sin(kEggThrobRate * roundTime));
    } else {
        m_score.SetShader(SHADER_TEXTURE);
        m_score.SetScale(kScoreScale);
    }
    m_score.Render(renderer);
}

void Hud::RenderCash(Renderer& renderer, int cash) {
    SetNumber(m_cash, cash);
    // Text and icon meet at this point, the text running right from it and the icon ending there.
    // An icon 40 wide and a text 100 wide give x = 10 - 50 = -40. The number must be set first, as
    // its width is used here.
    const Vec3 pos{kCashShift * m_cashIcon.GetSize().x - m_cash.GetTextWidth() / 2.0f,
                   m_score.GetPos().y + kCashBelowScore, 0};
    m_cash.SetPos(pos);
    m_cash.Render(renderer);
    m_cashIcon.SetPos(pos);
    m_cashIcon.Render(renderer);
}
