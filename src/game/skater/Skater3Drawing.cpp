/*
 * Builds the rider's pose and carries it to the sprites. `Step` stores `Pose(Twist())` in
 * `m_pose`, `Snapshot` copies that with the cell, the mirroring and the board, and `Dress` applies
 * a snapshot to the sprites. Live frames and replay shots share this path, so whatever is to show
 * in a replay has to be in the `SkaterFrame`.
 */
#include <cmath>

#include "game/data/GameData.h"
#include "game/scenery/Skins.h"
#include "game/skater/Skater3.h"

using namespace QLX;

namespace {

constexpr Vec2 kBodyScale{1.1f, 1.1f};
/// He spins about his hips: this row of the cell, and this far off the pivot's column.
constexpr float kHipRow = 68;
constexpr float kHipOffset = 4;
constexpr float kPlantLean = kPi / 4;
constexpr float kGrindLean = -0.7679449f;  // 44 degrees
/// A beginner gets the mark until this many airs are landed.
constexpr int kLastMarkedRamp = 2;

}  // namespace

Transform Skater3::Pose(float twist) const {
    Transform pose = m_body.Placement();
    // The hips are 104 - 68 = 36 above the point that touches the ramp, measured along his own
    // axes, so this holds at any tilt.
    const Vec3 hips = m_body.position - (kPivot.y - kHipRow) * pose.GetRow(1) -
                      kHipOffset * FacingSign() * pose.GetRow(0);
    pose.Rotate(kAxisZ, hips, twist);
    return pose;
}

float Skater3::Twist() const {
    float plant = 0;
    if (m_plantTimer > 0) {
        const float left = m_plantTimer / kPlantTime;
        // With the timer full, the twist comes to 45 degrees with the sign of his facing, however
        // far he had spun, as `Plant` turns him to face the way he spins. The square eases it off:
        // with half the time left, a quarter of the correction remains.
        plant = FacingSign() * (kPlantLean - std::abs(m_spinAngle)) * (left * left);
    }
    const float grind = GetMove() == Move::Grinding ? kGrindLean * FacingSign() : 0;
    return plant + m_spinAngle + grind;
}

SkaterFrame Skater3::Snapshot() const {
    return {.body = m_pose,
            .position = m_body.position,
            .cell = m_animation.GetCell(),
            .mirror = m_facing,
            .board = m_board.GetTransform(),
            .boardLoose = m_board.IsLoose()};
}

void Skater3::Dress(const SkaterFrame& frame) {
    const auto dress = [&](Sprite& sprite, const Transform& placement) {
        sprite.SetAnimation(GetSkin()->skater);
        sprite.SetFlipX(frame.mirror);
        sprite.SetTransform(placement);
    };
    dress(m_bodySprite, frame.body);
    m_bodySprite.SetFrame(frame.cell);
    m_bodySprite.SetScale(kBodyScale);
    if (frame.boardLoose) dress(m_boardSprite, frame.board);
}

void Skater3::Frame() {
    m_trail.Frame();
    m_sparks.Frame();
    m_cashPile.Frame();

    SkaterFrame now = Snapshot();
    // Set after the snapshot, so it shows on screen but not in the recorded frames.
    if (m_fakie && GetMove() == Move::Riding) now.cell = MoveAnimation::kFakieCell;
    Dress(now);
}

void Skater3::Render(Renderer& renderer) {
    m_trail.Render(renderer);
    m_burst.Render(renderer);
    Skater::Render(renderer);
    m_sparks.Render(renderer);

    if (NeedsExclaim()) m_prompts.RenderExclaim(renderer, m_bodySprite.GetTransform());
    m_prompts.RenderRating(renderer);
    if (m_tutorial != Tutorial::None && m_hold) m_prompts.RenderHint(renderer);
}

bool Skater3::NeedsExclaim() const {
    const Spin spin = GetSpin();
    if (m_phase != Phase::InAir || spin.quarter != 0) return false;
    if (m_hold && m_tutorial > Tutorial::Tap) return true;
    // Turn 1 excludes the upright quarter right after take-off, which is turn 0.
    return spin.turns == 1 && m_rampCount <= kLastMarkedRamp &&
           GameData::GetInstance()->GetMaxSkinUnlocked() == 0;
}

void Skater3::RenderShot(const SkaterFrame& frame, Renderer& renderer) {
    Dress(frame);
    m_bodySprite.Render(renderer);
    if (frame.boardLoose) m_boardSprite.Render(renderer);
}
