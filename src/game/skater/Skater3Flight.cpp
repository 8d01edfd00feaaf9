/*
 * Takes the rider through one air: sizes it from the count of landings, launches him, tracks his
 * spin, and lands or crashes him. `PrepareNextAir` sets the apex height and the ramp gravity, from
 * which `Travel` works out the speed to build up; `TakeOff` then replaces the gravity with one
 * fitted to the speed he really has. `TouchRamp` ends the air, and `Land` restores the ramp
 * gravity for the next one.
 */
#include <algorithm>
#include <cmath>

#include "framework/core/Random.h"
#include "game/data/SaveState.h"
#include "game/effects/ScreenShake.h"
#include "game/skater/Skater3.h"
#include "services/sound/Sound.h"

using namespace QLX;

namespace {

struct Air {
    int turns;
    float apexHeight;
};

/// By the number of airs landed. From the last one on, the turns vary by chance.
constexpr Air kAirs[] = {{1, 250}, {1, 275}, {1, 300}, {2, 350}, {2, 375}, {2, 400},
                         {3, 500}, {3, 425}, {3, 525}, {4, 550}, {4, 600}, {4, 650}};
constexpr int kLastAir = std::size(kAirs) - 1;
constexpr float kChanceOfOtherTurns = 0.333f;

/// The gravity on the ramp sets the pace, which rises by steps late in a round.
constexpr float kRampGravity = 450;
constexpr float kGravityStep = 100;
constexpr int kGravityRisesAfter = 14;
constexpr int kGravitySteps = 7;

constexpr int kQuarters = 4;
/// The board counts as upright this many half turns before it is.
constexpr float kUprightLead = 0.18f;

const Air& AirAfter(int rampCount) {
    return kAirs[std::clamp(rampCount, 0, kLastAir)];
}

void CountLanding(int rampCount, int turns) {
    SaveState::GetInstance()->EditRoundData([&](RoundData& round) {
        round.rampCount = rampCount;
        round.totalTurns += turns;
        round.mostTurnsInAir = std::max(round.mostTurnsInAir, turns);
        if (turns < std::ssize(round.airsByTurns)) ++round.airsByTurns[turns];
    });
}

}  // namespace

void Skater3::PrepareNextAir() {
    m_apexHeight = AirAfter(m_rampCount).apexHeight;
    // Flat up to 14 landings, then 550 at 15, 650 at 16 and so on, to 1150 from 21 on.
    m_gravity = kRampGravity +
                kGravityStep * std::clamp(m_rampCount - kGravityRisesAfter, 0, kGravitySteps);
}

void Skater3::TakeOff() {
    m_phase = Phase::InAir;
    m_airClock = 0;
    m_spinAngle = 0;
    m_turns = m_turnsAnnounced = 0;
    PlanTurns();

    // Whatever his speed, the air peaks at its height and lasts for its turns and a half.
    const float speed = VecLength(m_body.velocity);
    // For example, speed 600 and apex 250 give a gravity of 720 and an air of 1.67 seconds. With
    // one turn planned he spins at 3 * pi / 1.67, about 5.65 radians a second, which makes 1.5
    // turns.
    m_gravity = speed * speed / (2 * m_apexHeight);
    const float airTime = 2 * speed / m_gravity;
    m_spinRate = (2 * m_targetTurns + 1) * kPi / airTime;
    m_spinDirection = SignOf(m_body.position.x);

    m_animation.Play(Move::TakingOff);
    Sound::PostEvent(SoundEvent::Spin);

    // Runs before the loop below clears the armed state. Done makes `JudgeTap` answer Plant.
    if (TrickRecord& plant = Trick(TrickKind::Plant); plant.IsPrimed()) {
        plant.state = TrickRecord::State::Done;
        Tap();
    }
    for (TrickRecord& trick : m_tricks) {
        trick.state = TrickRecord::State::Idle;
        trick.timer = 0;
    }
}

void Skater3::PlanTurns() {
    m_targetTurns = AirAfter(m_rampCount).turns;
    // From 12 landings on, about one air in six has 3 turns and one in six has 5, instead of 4.
    if (m_rampCount > kLastAir && g_rng.GenerateF32(0, 1) < kChanceOfOtherTurns) {
        m_targetTurns += g_rng.GenerateF32(0, 1) < 0.5f ? 1 : -1;
    }
}

Skater3::Spin Skater3::GetSpin() const {
    const float forwards = SignOf(m_body.position.x) * SignOf(m_spinDirection);
    // At 340 degrees the lead makes this 3.78 + 0.36 = 4.14 quarters, so the nearest is 4: quarter
    // 0 of turn 1, with the window at 0.64. That window is open from about 283 to 373 degrees.
    const float quarters =
        (std::abs(m_spinAngle) + forwards * kUprightLead * kPi) / kTwoPi * kQuarters;
    // It truncates, so that a spin just short of its start is still in the first quarter.
    const int nearest = static_cast<int>(std::trunc(quarters + 0.5f));
    const float window = quarters - nearest + 0.5f;
    return {.quarter = nearest % kQuarters,
            .turns = nearest / kQuarters,
            .window = forwards < 0 ? 1 - window : window};
}

void Skater3::AdvanceSpin(float dt) {
    m_spinAngle += m_spinDirection * m_spinRate * dt;

    // The spin sound waits until the window closes. Raising `m_turns` limits the cash to one pile
    // per turn.
    if (const Spin spin = GetSpin(); spin.IsInLandingWindow()) {
        if (m_tutorial == Tutorial::Tap) m_hold = true;
        if (spin.turns > m_turns) {
            m_turns = spin.turns;
            DropCash(0);
        }
        return;
    }

    const bool evenTurn = static_cast<int>(std::abs(m_spinAngle) / kTwoPi) % 2 == 0;
    const Move spinning = evenTurn ? Move::SpinningEven : Move::SpinningOdd;
    if (GetMove() > Move::TakingOff && GetMove() != spinning) m_animation.Play(spinning);
    if (m_turns > m_turnsAnnounced) {
        m_turnsAnnounced = m_turns;
        Sound::PostEvent(SoundEvent::Spin);
    }
}

float Skater3::NearestWholeTurn() const {
    // Adding half a turn in the spin's own direction makes the cut round to the nearest on both
    // sides: 350 degrees gives 360, -350 gives -360, and 170 gives 0.
    return std::trunc(m_spinAngle / kTwoPi + 0.5f * SignOf(m_spinAngle)) * kTwoPi;
}

void Skater3::TouchRamp() {
    if (!IsDead() && m_phase != Phase::Riding) {
        if (IsNailed() && m_phase == Phase::Tapped) {
            Land();
        } else {
            Crash();
        }
    }
    // Cleared only after `Land`, so a grind started there still scores with the fakie he came in
    // on.
    if (m_phase == Phase::Tapped) m_fakie = false;
    m_phase = Phase::Riding;
    CollectCash();
}

void Skater3::Land() {
    m_animation.Play(Move::Landing);
    // What is left of the spin moves into the body's angle, for `Straighten` to settle: landing at
    // 350 degrees leaves him 10 short of the surface angle.
    m_body.angle = m_body.SurfaceAngle() + m_spinAngle - NearestWholeTurn();
    m_spinAngle = 0;
    CountLanding(++m_rampCount, m_turns);
    PrepareNextAir();
    // Comes after the count has gone up, so its points are for the new count, and after Landing is
    // played, which its own move replaces.
    if (Trick(TrickKind::Grind).IsPrimed()) Grind();
    Sound::PostEvent(SoundEvent::TouchDown);
}

void Skater3::Crash() {
    // After a failed tap he has cried out already.
    if (!IsFalling()) Cry();
    m_animation.Play(Move::Crashed);
    m_body.angle = m_body.SurfaceAngle();
    m_spinAngle = 0;
    m_facing = IsOnRight();
    m_tutorial = Tutorial::None;
    // `Step` computed the pose before this contact, with the spin still in it.
    m_pose = m_body.Placement();
    if (!m_board.IsLoose()) m_board.Release(m_body, 0);

    m_cashPile.Clear();
    Sound::PostEvent(SoundEvent::Crash);
    Sound::PostEvent(SoundEvent::BoardClatter);
    ShakeScreen();
}

void Skater3::Cry() {
    Sound::PostEvent(Voice(SoundEvent::CryMale, SoundEvent::CryFemale));
}
