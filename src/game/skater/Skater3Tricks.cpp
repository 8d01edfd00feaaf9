/*
 * Decides what a tap means and carries it out, from landings and bails to plants, fakies and
 * grinds. `JudgeTap` only reads state, so `GetRatingNow` and the tap itself agree; `Tap` then acts
 * on its answer. A tap on the ramp, or a further one in the air, only arms tricks, and the step
 * sets them off if the moment comes within their limit. What succeeds ends in `Score`, which adds
 * the points and starts the burst that pauses the rider.
 */
#include <algorithm>
#include <utility>

#include "game/data/SaveState.h"
#include "game/skater/Skater3.h"
#include "game/skater/VertData.h"
#include "services/analytics/FlurryLib.h"
#include "services/sound/Sound.h"

using namespace QLX;

namespace {

using TrickState = Skater3::TrickRecord::State;

constexpr int kQuarterBeforeUpright = 3;
constexpr float kAirClockAfterTap = -0.1f;

/// A plant hops from this far above the lip, at this speed.
constexpr float kPlantHeight = 64;
constexpr float kPlantHop = 72;
/// A perfect landing slams him down.
constexpr float kSlamDrop = 16;
constexpr float kSlamSpeed = 580;
constexpr float kPerfectCashDelay = 0.1f;

constexpr float kBailedBoardSpeed = 1.2f;
constexpr float kBailedBoardSpin = 1.5f * kPi;

const wchar_t* TextIdOf(Rating rating) {
    if (rating == Rating::Perfect) return L"Perfect";
    // Any other rating reads as Decent, so a failed tap must not come here; `Bail` shows its own
    // text.
    return rating == Rating::Good ? L"Good" : L"Decent";
}

void CompleteTrickTutorial(const char* event) {
    SaveState& record = *SaveState::GetInstance();
    // `ChooseTutorial` reads this count to pick a later round's tutorial.
    record.EditUserData([](UserData& user) { ++user.trickTutorialsCompleted; });
    LogEvent(event, FlurryParams().AddCount("Session", record.GetUserData()->sessionCount));
}

}  // namespace

Skater3::TapOutcome Skater3::JudgeTap() const {
    // A new player cannot miss the first air.
    const bool guarded = m_tutorial == Tutorial::Tap && m_rampCount == 0 && !m_hold;
    if (IsDead() || guarded) return TapOutcome::Ignored;
    if (IsLanded()) return TapOutcome::ArmsRampTricks;
    if (m_phase == Phase::Riding) return TapOutcome::Ignored;

    const TrickRecord& plant = GetTrick(TrickKind::Plant);
    const Spin spin = GetSpin();
    if (m_phase == Phase::InAir) {
        // The timers restart at take-off, so for 0.125 seconds after it an idle plant can still be
        // tapped.
        const bool justOffLip = plant.state == TrickState::Idle && plant.timer <= plant.limit;
        if (IsInPlant() || justOffLip) return TapOutcome::Plant;
        if (spin.IsInLandingWindow()) return TapOutcome::Rated;
    } else if (!IsInPlant() || IsFalling()) {
        // A tap while falling also ends here, so he cannot bail twice.
        return TapOutcome::ArmsGrind;
    }
    // He has missed the window, or is tapped out of a plant that began in the air.
    const bool early = spin.quarter == kQuarterBeforeUpright || spin.turns <= 0;
    return early ? TapOutcome::TooSoon : TapOutcome::TooLate;
}

Rating Skater3::GetRatingNow() const {
    switch (JudgeTap()) {
        case TapOutcome::Plant: return Rating::Perfect;
        case TapOutcome::Rated: return RateLanding(GetSpin().window);
        default: return Rating::Failed;
    }
}

void Skater3::Tap() {
    if (m_tutorial == Tutorial::Tap && m_rampCount > 1) m_tutorial = Tutorial::None;

    switch (JudgeTap()) {
        case TapOutcome::Ignored: return;
        case TapOutcome::ArmsRampTricks:
            Arm(TrickKind::Fakie, Tutorial::Fakie, "TutorialComplete_Fakie");
            Arm(TrickKind::Plant, Tutorial::Plant, "TutorialComplete_Invert");
            return;
        case TapOutcome::ArmsGrind:
            Arm(TrickKind::Grind, Tutorial::Grind, "TutorialComplete_Grind");
            return;
        case TapOutcome::Plant: Plant(); break;
        case TapOutcome::Rated: StickLanding(); break;
        case TapOutcome::TooSoon: Bail(L"TooSoon"); break;
        case TapOutcome::TooLate: Bail(L"TooLate"); break;
    }

    m_prompts.PlaceRating(m_body.position);
    m_trail.Restart();
    Simulate(0);
}

// A trick can be armed only once between take-offs, so tapping all the time gains nothing.
void Skater3::Arm(TrickKind kind, Tutorial taughtBy, const char* tutorialEvent) {
    TrickRecord& trick = Trick(kind);
    if (trick.state != TrickState::Idle) return;
    trick.state = TrickState::Armed;
    trick.timer = 0;
    // The tutorial is over once the tap is made, whether or not the trick comes off.
    if (m_tutorial == taughtBy) {
        m_tutorial = Tutorial::None;
        CompleteTrickTutorial(tutorialEvent);
    }
}

void Skater3::EndSpin(Move move) {
    // Leaving InAir stops `AdvanceSpin`, so the spin angle no longer grows.
    m_phase = Phase::Tapped;
    m_airClock = kAirClockAfterTap;
    m_animation.Play(move);
    m_body.angle = WallAngle();
}

void Skater3::Plant() {
    EndSpin(Move::Nailed);
    m_prompts.HideRating();
    m_plantTimer = kPlantTime;
    m_facing = IsOnRight();
    m_body.position.y = g_vg.LipY() - kPlantHeight;
    m_body.velocity.y = -kPlantHop;
    // Another tap now breaks the plant, unless it came from `TakeOff`, which sets the state back
    // to Idle.
    Trick(TrickKind::Plant).state = TrickState::Done;

    // The burst copies the sprite, which has to be in its new place by then.
    Simulate(0);
    Frame();
    Reward(TrickKind::Plant, Rating::Perfect);
}

void Skater3::StickLanding() {
    const Spin spin = GetSpin();
    const Rating rating = RateLanding(spin.window);

    EndSpin(Move::Nailed);
    m_prompts.ShowRating(TextIdOf(rating));
    // Cancels any climb, so he starts down at once; a perfect tap adds 580 on top, from 16 lower.
    m_body.velocity.y = std::max(m_body.velocity.y, 0.0f);
    if (rating == Rating::Perfect) {
        m_body.position.y += kSlamDrop;
        m_body.velocity.y += kSlamSpeed;
    }
    // Stopping at turn 1 of an air planned for 3 is Quick; turn 1 of 1, or turn 2 of 3, is Spin.
    Reward(m_targetTurns > 1 && spin.turns == 1 ? TrickKind::Quick : TrickKind::Spin, rating);
}

void Skater3::Reward(TrickKind kind, Rating rating) {
    g_trickRating = rating;
    if (rating == Rating::Perfect) {
        // Raised before the fever time and `Score` read it, so this tap counts towards its own
        // reward.
        ++m_perfectStreak;
        m_feverTime = GetFeverTime(m_perfectStreak, m_rampCount);
        DropCash(kPerfectCashDelay);
        SaveState::GetInstance()->EditRoundData([this](RoundData& round) {
            ++round.perfectCount;
            round.bestPerfectStreak = std::max(round.bestPerfectStreak, m_perfectStreak);
        });
        Sound::PostEvent(SoundEvent::TapPerfect);
    } else {
        m_perfectStreak = 0;
        m_feverTime = 0;
        Sound::PostEvent(SoundEvent::TapGood);
    }
    Score(kind, rating);
    if (g_420stage == EggStage::Running) g_420stage = EggStage::Over;
}

void Skater3::Bail(const wchar_t* textId) {
    // Released first, as `EndSpin` and the lines after it replace the angle and the facing that
    // the board takes over.
    m_board.Release({.position = m_pose.GetTranslation(),
                     .velocity = kBailedBoardSpeed * m_body.velocity,
                     .normal = m_body.normal,
                     .angle = m_body.angle + m_spinAngle},
                    FacingSign() * kBailedBoardSpin);
    SimBoard(0);

    EndSpin(Move::Falling);
    g_trickRating = Rating::Failed;
    m_perfectStreak = 0;
    m_feverTime = 0;
    m_facing = IsOnRight();
    m_tutorial = Tutorial::None;
    m_prompts.ShowRating(textId);
    Cry();
}

void Skater3::TurnFakie() {
    Trick(TrickKind::Fakie).state = TrickState::Done;
    m_fakie = !m_fakie;
    // `FaceAlongRamp` has already run in this step with the old value, so the facing is flipped by
    // hand.
    m_facing = !m_facing;
    Frame();
    Score(TrickKind::Fakie, Rating::Perfect);
    if (GetMove() == Move::Grinding) m_animation.Play(Move::RidingUp);
}

void Skater3::Grind() {
    Trick(TrickKind::Grind).state = TrickState::Done;
    m_animation.Play(Move::Grinding);
    m_facing = IsOnRight();
    Frame();
    Score(TrickKind::Grind, Rating::Perfect);
}

void Skater3::Score(TrickKind kind, Rating rating) {
    TrickRecord& trick = Trick(kind);
    // Replaces points not yet taken; the round's score below gets each award in full.
    trick.points = GetTrickPoints({.kind = kind,
                                   .rampCount = m_rampCount,
                                   .rating = rating,
                                   .perfectStreak = m_perfectStreak,
                                   .fakie = m_fakie});
    trick.perfect = rating == Rating::Perfect;
    ++trick.count;
    SaveState::GetInstance()->EditRoundData([&](RoundData& round) { round.score += trick.points; });
    m_burst.Start(m_bodySprite, 0);
}

int Skater3::TakeTrickPoints(TrickKind kind) {
    TrickRecord& trick = Trick(kind);
    trick.perfect = false;
    return std::exchange(trick.points, 0);
}
