/*
 * Advances the rider by one time step, from setup and the choice of tutorial to the recorded
 * replay frame. `Step` runs in a fixed order: clocks, tutorial stop, spin, animation, travel and
 * straightening, and only then the pose, which the effects and the replay read. Ramp contact and
 * take-off are judged after the travel, on the new position. `Tap` and `Plant` re-enter this
 * through `Simulate(0)`, which refreshes the pose without letting time pass.
 */
#include "game/skater/Skater3.h"

#include <algorithm>
#include <cmath>

#include "game/data/SaveState.h"
#include "game/skater/VertData.h"

using namespace QLX;

namespace {

constexpr float kPlantLimit = 0.125f;
constexpr float kFakieLimit = 0.175f;
constexpr float kGrindLimit = 0.175f;
constexpr std::array kTrickTutorials{Skater3::Tutorial::Grind, Skater3::Tutorial::Plant,
                                     Skater3::Tutorial::Fakie};

/// He is on his way up a wall from this far off the middle, while moving outwards this fast.
constexpr float kWallFrom = 82;
constexpr float kWallSpeed = 20;

/// The ramp drives him towards the speed for the next air, except while he rises faster than this.
constexpr float kDriveGain = 12;
constexpr float kCoastingClimb = 50;
/// A crash at speed brakes harder, by this much at this speed.
constexpr float kSkidFriction = 4;
constexpr float kSkidSpeed = 1000;

constexpr float kSettleRate = 48;
constexpr float kUnwindRate = 14;
constexpr float kSparkDepth = 48;
constexpr float kRecordedAfterCrash = 1.5f;

}  // namespace

void Skater3::Initialize(VertexBuffer* vb) {
    Skater::Initialize(vb);
    m_prompts.Initialize(vb);
    m_burst.Initialize(m_bodySprite);
    m_trail.Initialize(vb);
    m_sparks.Initialize(vb);

    // This wipes the limits along with the rest, so they have to be set after it.
    m_tricks = {};
    Trick(TrickKind::Plant).limit = kPlantLimit;
    Trick(TrickKind::Fakie).limit = kFakieLimit;
    Trick(TrickKind::Grind).limit = kGrindLimit;

    m_spinAngle = 0;
    m_spinRate = kTwoPi;
    m_spinDirection = 1;
    m_targetTurns = m_turns = m_turnsAnnounced = m_perfectStreak = 0;
    m_plantTimer = m_feverTime = m_timeSinceCrash = 0;
    m_hold = m_fakie = false;
    PrepareNextAir();
    ChooseTutorial();

    // A step of no time fills `m_pose`, and `Frame` then dresses the sprites from it, so he can be
    // drawn before the first real step.
    Simulate(0);
    Frame();
}

void Skater3::ChooseTutorial() {
    const SaveState& record = *SaveState::GetInstance();
    const StatData stats = *record.GetStatData();
    const int completed = record.GetUserData()->trickTutorialsCompleted;

    m_tutorial = Tutorial::None;
    if (stats.IsNewPlayer()) {
        m_tutorial = Tutorial::Tap;
    } else if (stats.roundCount > 0 && completed >= 0 && completed < std::ssize(kTrickTutorials)) {
        // The number of finished tutorials is the index of the next: 0 gives Grind, 2 gives Fakie,
        // and at 3 there is none left.
        m_tutorial = kTrickTutorials[completed];
        m_prompts.SetTrickHint(completed);
    }
}

void Skater3::Simulate(float dt) {
    if (!IsActive()) return;
    // A zero step passes even during a burst, as a tap uses it to refresh the pose after starting
    // one.
    if (m_burst.IsActive() && dt > 0) {
        m_burst.Simulate(dt);
    } else {
        Step(dt);
    }
}

void Skater3::Step(float dt) {
    AdvanceClocks(dt);
    const bool stopped = IsStoppedByTutorial();
    // Cleared in each step unless a trick tutorial stops him. `AdvanceSpin` may set it again for
    // the Tap tutorial, which does not stop the travel below.
    m_hold = stopped;
    if (m_phase == Phase::InAir) AdvanceSpin(dt);
    Animate(dt);

    const float startSide = SignOf(m_body.position.x);
    Travel(stopped ? 0 : dt);
    Straighten(dt);
    m_pose = Pose(Twist());
    const Transform spinPose = Pose(m_spinAngle);
    FaceAlongRamp(m_fakie);

    if (Trick(TrickKind::Fakie).IsPrimed() && SignOf(m_body.position.x) != startSide) TurnFakie();
    if (IsLanded()) {
        TouchRamp();
    } else if (m_phase == Phase::Riding && m_body.velocity.y < 0) {
        TakeOff();
    }

    UpdateEffects(dt, spinPose);
    SimBoard(dt);
    RecordReplayFrame();
}

void Skater3::AdvanceClocks(float dt) {
    m_airClock += dt;
    m_feverTime -= dt;
    m_plantTimer -= dt;
    if (IsDead()) m_timeSinceCrash += dt;
    for (TrickRecord& trick : m_tricks) trick.timer += dt;
    m_prompts.Simulate(dt);
}

// A trick's tutorial stops him half the trick's limit ahead of where it happens.
bool Skater3::IsStoppedByTutorial() const {
    // At a fall of 800 with the grind's limit of 0.175, the lead is 800 * 0.5 * 0.175 = 70, so he
    // stops once he is 70 or less above the lip.
    const auto lead = [this](TrickKind kind) {
        return m_body.velocity * 0.5f * GetTrick(kind).limit;
    };
    const Vec3& position = m_body.position;

    switch (m_tutorial) {
        case Tutorial::Grind:
            // In a plant the tap that it asks for would throw him, so it waits for the next air.
            return m_phase == Phase::Tapped && !IsInPlant() &&
                   position.y + lead(TrickKind::Grind).y >= g_vg.LipY();
        case Tutorial::Plant:
            return m_phase == Phase::Riding && position.y + lead(TrickKind::Plant).y < g_vg.LipY();
        case Tutorial::Fakie:
            return m_phase == Phase::Riding && std::abs(position.x) <= lead(TrickKind::Fakie).x;
        default: return false;
    }
}

void Skater3::Animate(float dt) {
    if (m_animation.Advance(dt)) {
        if (GetMove() == Move::TakingOff) m_animation.Play(Move::SpinningEven);
        if (GetMove() == Move::Landing) m_animation.Play(Move::Riding);
    }

    const float offCenter = m_body.position.x - g_vg.bottomCenter.x;
    const bool upWall =
        std::abs(offCenter) > kWallFrom && m_body.velocity.x * SignOf(offCenter) > kWallSpeed;
    if (upWall && GetMove() <= Move::Grinding) m_animation.Play(Move::RidingUp);
}

void Skater3::Travel(float dt) {
    Vec3 acceleration{0, m_gravity, 0};
    if (IsLanded() && IsDead()) {
        // The cube keeps this small until he is fast: 500 gives 0.125 * 4 = 0.5, and 1000 or more
        // gives 4.
        const float skid = std::min(VecLength(m_body.velocity) / kSkidSpeed, 1.0f);
        Brake(acceleration, {}, kSkidFriction * (skid * skid * skid));
    } else if (IsLanded() && m_body.velocity.y > -kCoastingClimb) {
        // The speed at the floor that carries him up the ramp's depth and on to the apex, from v *
        // v = 2 * g * h. With gravity 450 and 500 to climb it is about 671.
        const float speedForApex = std::sqrt(2 * m_gravity * (g_vg.Depth() + m_apexHeight));
        acceleration += kDriveGain * PullTowards(speedForApex);
    }
    m_body.Advance(acceleration, dt, m_body.normal);
}

void Skater3::Straighten(float dt) {
    const Move move = GetMove();
    if (move >= Move::TakingOff && move != Move::Landing && move != Move::Crashed) return;
    m_body.SettleOnSurface(kSettleRate, dt);
    // Takes away a share of the rest, about 23% at 60 steps a second. A step longer than 1/14
    // second would overshoot.
    m_spinAngle += (NearestWholeTurn() - m_spinAngle) * kUnwindRate * dt;
}

void Skater3::UpdateEffects(float dt, const Transform& spinPose) {
    m_trail.Follow(dt, {.position = m_pose.GetTranslation(),
                        .feverTime = m_feverTime,
                        .perfectStreak = m_perfectStreak,
                        .green = g_420stage == EggStage::Running});

    if (GetMove() == Move::Grinding && m_body.position.y < g_vg.LipY() + kSparkDepth) {
        m_sparks.Emit(dt, m_pose, spinPose, FacingSign());
    } else {
        m_sparks.StopEmitting();
    }

    m_cashPile.Simulate(dt);
    m_trail.Simulate(dt);
    m_sparks.Simulate(dt);
}

void Skater3::RecordReplayFrame() {
    // After the crash, a change to another dead move ends the recording even before the time is
    // up.
    if (!IsDead() || (GetMove() == Move::Crashed && m_timeSinceCrash < kRecordedAfterCrash)) {
        RecordSkaterFrame(Snapshot());
    }
}
