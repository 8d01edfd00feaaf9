/*
 * Runs a fixed pool of cash piles through their states. `AddValue` takes a free pile and drops it
 * after a delay, `Simulate` lets it fall and bounce, and `Pickup` pays it into the round's record.
 * A collected pile shows only its label, which floats up until the pile is free again.
 * `Initialize` must run first, since it makes the pool and the order of the landing slots.
 */
#include "game/effects/CashPile.h"

#include <algorithm>
#include <numeric>

#include "framework/core/Format.h"
#include "framework/core/Random.h"
#include "game/data/SaveState.h"
#include "services/sound/Sound.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr int kPileCount = 64;
constexpr int kSlotCount = 5;
constexpr float kRowWidth = 160;
constexpr float kRowScatter = 8;

constexpr Vec3 kDropHeight{0, -128, 0};
constexpr float kGravity = 1600;
constexpr float kBounce = 0.3f;
constexpr float kSlowestBounce = 5;

constexpr TRect<int> kLabelBounds{-256, 0, 512, 64};
constexpr int kLabelLength = 8;
constexpr float kLabelScale = 0.5f;
constexpr float kCollectedLabelScale = 0.75f;
constexpr Vec3 kFloatHeight{0, -64, 0};
constexpr float kFloatRate = 6;

}  // namespace

void CashPile::Initialize(VertexBuffer* vb, const Vec3& base) {
    m_base = base;
    m_piles.Resize(kPileCount);
    for (Pile& pile : m_piles) {
        SetUpSprite(pile.sprite, vb, "cash");
        SetUpText(pile.label, vb, "white_text_38", TEXT_TOP | TEXT_HCENTER, kLabelBounds);
        pile.label.Reserve(kLabelLength);
    }
    m_text.Reserve(kLabelLength);
    Clear();

    m_slotOrder.Resize(kSlotCount);
    std::iota(m_slotOrder.begin(), m_slotOrder.end(), 0);
    // The order is shuffled once and then repeated, so any five piles dropped in a row land in
    // five different slots.
    ShuffleArray(g_rng, m_slotOrder);
    m_nextSlot = 0;
}

// Freeing the state is enough, because `AddValue` sets the other values anew.
void CashPile::Clear() {
    for (Pile& pile : m_piles) pile.state = Pile::State::Free;
}

void CashPile::AddValue(int value, float delay) {
    Pile* pile = std::find_if(m_piles.begin(), m_piles.end(),
                              [](const Pile& p) { return p.state == Pile::State::Free; });
    if (pile == m_piles.end()) return;

    pile->state = Pile::State::Dropped;
    pile->value = value;
    pile->clock = -delay;
    pile->restPos = DrawRestPos();
    pile->pos = pile->restPos + kDropHeight;
    pile->fallSpeed = 0;

    FormatNumberW(value, m_text, L",");
    pile->label.SetText(m_text.GetString());
    pile->label.SetScale(kLabelScale);
}

Vec3 CashPile::DrawRestPos() {
    const int slot = m_slotOrder[m_nextSlot];
    m_nextSlot = (m_nextSlot + 1) % kSlotCount;
    // The five slots lie at -80, -40, 0, 40 and 80 from the middle of the row.
    return m_base + Vec3{slot * kRowWidth / (kSlotCount - 1) - kRowWidth / 2,
                         g_rng.GenerateF32(-kRowScatter, kRowScatter), 0};
}

void CashPile::Pickup(float x, float direction) {
    for (Pile& pile : m_piles) {
        // For a rider at 50 and a pile at 40, moving right gives 10 and the pile is passed; moving
        // left gives -10 and it is not. The resting place is compared, so the height of the pile
        // does not matter.
        const bool passed = (x - pile.restPos.x) * direction > 0;
        if (pile.state != Pile::State::Dropped || !passed) continue;

        SaveState::GetInstance()->EditRoundData(
            [&](RoundData& round) { round.cash += pile.value; });
        // Leaving the Dropped state keeps the pile from being paid twice.
        pile.state = Pile::State::Collected;
        pile.label.SetScale(kCollectedLabelScale);
        Sound::PostEvent(SoundEvent::Cash);
    }
}

void CashPile::Simulate(float dt) {
    for (Pile& pile : m_piles) {
        if (pile.state == Pile::State::Free) continue;
        pile.clock += dt;
        if (pile.IsInSight()) pile.Fall(dt);
        if (pile.state == Pile::State::Collected) pile.FloatAway(dt);
    }
}

// Y grows downwards. The position uses the speed from before this step, so it must be updated
// first. A fall from 128 lands at a speed of about 640 and bounces up at about 192.
void CashPile::Pile::Fall(float dt) {
    pos.y += fallSpeed * dt + kGravity * dt * dt / 2;
    fallSpeed += kGravity * dt;
    if (pos.y > restPos.y) {
        pos = restPos;
        fallSpeed = fallSpeed < kSlowestBounce ? 0 : -kBounce * fallSpeed;
    }
}

// Each step covers a share of the way that is left, a tenth at 60 frames a second. The target is
// approached but not reached, so the pile is freed once it is less than 1 away.
void CashPile::Pile::FloatAway(float dt) {
    const Vec3 target = restPos + kFloatHeight;
    pos += (target - pos) * kFloatRate * dt;
    if (pos.y - target.y < 1) state = State::Free;
}

void CashPile::Render(Renderer& renderer) {
    for (Pile& pile : m_piles) {
        if (!pile.IsInSight()) continue;
        pile.sprite.SetPos(pile.pos);
        pile.sprite.Render(renderer);
    }
    // Labels are drawn in a second pass so that no pile covers the label of another.
    for (Pile& pile : m_piles) {
        if (!pile.IsInSight() && pile.state != Pile::State::Collected) continue;
        pile.label.SetPos(pile.pos);
        pile.label.Render(renderer);
    }
}
