/*
 * Decides frame by frame whether a tap now would serve the tricks that are wanted. Watch first
 * compares the rider with the previous frame, takes the front trick off the queue if it was just
 * done, and then answers according to what a tap would do at this moment. Only the front of the
 * queue counts; when it is empty, the aim is a perfect landing. Watch must see each frame, since
 * its notes are differences between calls.
 */
#include "host/drive/TrickPilot.h"

#include <algorithm>
#include <utility>

#include "game/skater/Skater3.h"
#include "game/skater/VertData.h"

namespace {

using Trick = TrickPilot::Trick;
using TapOutcome = Skater3::TapOutcome;

constexpr int kDegreesInTurn = 360;
constexpr int kQuartersInTurn = 4;

bool HasSides(TrickKind kind) {
    return kind != TrickKind::Fakie && kind != TrickKind::Grind;
}

bool IsOnSideFor(const Skater3& rider, const Trick& trick) {
    return !HasSides(trick.kind) || rider.IsFakie() == trick.back;
}

/// Whether `kind` can be armed, and he will come to its place in half the time that it stays
/// primed.
bool IsTimeToArm(const Skater3& rider, TrickKind kind) {
    const Skater3::TrickRecord& record = rider.GetTrick(kind);
    if (record.state != Skater3::TrickRecord::State::Idle) return false;

    // A straight-line forecast from the present velocity. For a fakie he must cross x = 0 by then;
    // for the other kinds he must cross the lip, in either direction.
    const QLX::Vec3 soon = rider.GetPos() + rider.GetVelocity() * (record.limit / 2);
    if (kind == TrickKind::Fakie) return (soon.x < 0) != (rider.GetPos().x < 0);
    return (soon.y >= g_vg.LipY()) != rider.IsLanded();
}

/// The landing window in which `trick` comes about in this air, or 0 when there is none.
int TurnFor(const Skater3& rider, const Trick& trick) {
    const int last = rider.GetTargetTurns();
    if (!IsOnSideFor(rider, trick)) return 0;
    if (trick.kind == TrickKind::Quick) return last > 1 ? 1 : 0;
    if (trick.kind != TrickKind::Spin) return 0;

    // No turns given means the last one. With a last turn of 3, a spin of 2 gives 2, but a spin of
    // 1 gives 0, since landing the first of several turns counts as quick. A spin of 4 gives 0 as
    // out of reach.
    const int turn = trick.turns == 0 ? last : trick.turns;
    const bool wouldBeQuick = turn == 1 && last > 1;
    return turn > last || wouldBeQuick ? 0 : turn;
}

}  // namespace

void TrickPilot::WantForChallenge(const TrickData& trick) {
    // 720 degrees become 2 turns, and 0 stays 0, which accepts any number.
    Want({.kind = trick.type, .back = trick.back, .turns = trick.spin / kDegreesInTurn});
}

bool TrickPilot::Watch(const Skater3& rider) {
    NoteTricks(rider);
    NoteSpin(rider);
    // Set after both notes, so the first call only records counts and spin and takes no earlier
    // trick for a new one.
    m_wasWatching = true;

    const Trick next = IsDone() ? Trick{.back = rider.IsFakie()} : m_wanted.front();
    const bool wantsPlant = next.kind == TrickKind::Plant && IsOnSideFor(rider, next);
    // A trick wanted on the back side needs a fakie first if he is not riding that way yet.
    const bool wantsFakie =
        next.kind == TrickKind::Fakie || (HasSides(next.kind) && next.back && !rider.IsFakie());

    switch (rider.JudgeTap()) {
        case TapOutcome::ArmsRampTricks:
            return rider.IsHeld() || (wantsFakie && IsTimeToArm(rider, TrickKind::Fakie)) ||
                   (wantsPlant && IsTimeToArm(rider, TrickKind::Plant));
        case TapOutcome::ArmsGrind:
            return rider.IsHeld() ||
                   (next.kind == TrickKind::Grind && IsTimeToArm(rider, TrickKind::Grind));
        // After a fakie's tap the plant cannot be armed any more, and is done just off the lip.
        case TapOutcome::Plant: return wantsPlant;
        case TapOutcome::Rated: return IsTimeToLand(rider, next);
        default: return false;
    }
}

void TrickPilot::NoteTricks(const Skater3& rider) {
    for (const TrickKind kind : kTrickKinds) {
        const int count = rider.GetTrick(kind).count;
        // The count is stored even when the trick is not the wanted one, so it cannot be credited
        // later.
        const int before = std::exchange(m_counts[static_cast<int>(kind)], count);
        if (!m_wasWatching || count <= before || IsDone()) continue;

        const Trick& next = m_wanted.front();
        const bool turnsFit =
            kind != TrickKind::Spin || next.turns == 0 || next.turns == rider.GetTurns();
        if (next.kind == kind && IsOnSideFor(rider, next) && turnsFit) m_wanted.pop_front();
    }
}

void TrickPilot::NoteSpin(const Skater3& rider) {
    const Skater3::Spin spin = rider.GetSpin();
    // Progress in quarter turns: 1 turn, quarter 2 and window 0.5 make 6.5. If the last frame had
    // 6.2, the stride is 0.3.
    const float quarters = kQuartersInTurn * spin.turns + spin.quarter + spin.window;
    const float stride = quarters - std::exchange(m_lastSpin, quarters);
    const bool spinning = m_wasWatching && rider.GetPhase() == Skater::Phase::InAir;
    // Keeps the longest stride of this air and goes back to 0 outside it.
    m_longestStride = spinning ? std::max(m_longestStride, stride) : 0;
}

bool TrickPilot::IsTimeToLand(const Skater3& rider, const Trick& next) const {
    const int turn = TurnFor(rider, next);
    const Skater3::Spin spin = rider.GetSpin();
    // If the wanted turn does not come, the last turn is used all the same, so the air still gets
    // its landing tap.
    if (spin.turns != turn && !rider.IsInLastTurn()) return false;

    // At a low frame rate the window may be over by the next frame.
    const bool lastChance = spin.window + m_longestStride >= 1;
    // With the window at 0.8 and a stride of 0.3 the next frame could be past 1, so he taps now
    // whatever the rating. Otherwise he waits for the rating asked for, or for a perfect one when
    // the trick has no turn in this air.
    return lastChance || rider.GetRatingNow() >= (turn == 0 ? Rating::Perfect : next.rating);
}
