/*
 * Shows a word, lights and a pulsing bonus for as long as the rider's streak of perfect landings
 * makes a fever. Watch starts and stops the word and the lights, while RenderBonus puts the same
 * question, IsInFever, whenever it draws. The bonus's pulse keeps beating in SimulateBonus with or
 * without a fever.
 */
#include "game/round/FeverShow.h"

#include "game/round/RoundText.h"
#include "game/skater/Skater3.h"

using namespace QLX;

namespace {

constexpr Vec3 kWordFromBonus{0, -64, 0};
/// The lights reach their full height over this many landings of a fever.
constexpr int kLandingsToFullLights = 4;

constexpr float kBeatSeconds = 0.932f;
constexpr float kBonusScale = 0.5f;
constexpr float kBonusScalePerPoint = 0.01f;

bool IsInFever(const Skater3& rider) {
    return rider.GetPerfectStreak() >= kFeverStreak && !rider.IsDead();
}

}  // namespace

void FeverShow::Initialize(VertexBuffer* vb) {
    m_word.Initialize(vb);
    m_lights.Initialize(vb);
    SetUpRoundText(m_bonus, vb, "white_text_74");
    SetTextPop(m_pulse);
    m_pulse.SetTime(0);
    m_text.Reserve(kLongestRoundText);
}

void FeverShow::Watch(const Skater3& rider) {
    if (!IsInFever(rider)) {
        m_word.Stop();
        m_lights.Stop();
    } else if (!m_word.IsActive()) {
        const Vec3 pos = m_bonus.GetPos() + kWordFromBonus;
        m_word.Start(pos, 0);
        m_lights.StartFever(pos, 0);
        // An active word marks a fever already begun, so each fever counts once.
        ++m_feverCount;
    }
    // The landing that starts a fever counts as 1: the lights begin at a quarter and are full on
    // the fourth.
    const float landings = rider.GetPerfectStreak() - (kFeverStreak - 1);
    m_lights.SetAmpParam(GetClamped(landings / kLandingsToFullLights, 1));
}

void FeverShow::SimulateBonus(float dt) {
    m_pulse.AddTime(dt);
    if (m_pulse.GetTime() >= kBeatSeconds) m_pulse.SetTime(0);
}

void FeverShow::RenderBonus(const Skater3& rider, Renderer& renderer) {
    if (!IsInFever(rider)) return;
    const int bonus = GetStreakBonus(rider.GetPerfectStreak());
    m_text.Format(L"+%d", bonus);
    m_bonus.SetText(m_text);
    // A bonus of 10 gives 0.5 + 0.01 * 10 = 0.6.
    PoseText(m_bonus, m_pulse, kBonusScale + kBonusScalePerPoint * bonus);
    m_bonus.Render(renderer);
}
