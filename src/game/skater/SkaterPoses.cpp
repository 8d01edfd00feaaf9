// The simple game of `Skater`, in which the first four moves serve as poses.

#include "framework/core/Random.h"
#include "game/skater/Skater.h"

using namespace QLX;

namespace {

constexpr int kPoseCount = 4;
constexpr float kPoseTime = 0.3f;
constexpr float kFrameTime = 0.2f;
constexpr int kPatternGroups = 8;
constexpr int kLongestGroup = 5;

constexpr Vec3 kGravity{0, 600, 0};
constexpr float kCruisingSpeed = 800;
constexpr float kSettleRate = 32;

}  // namespace

// Each group is the one pose that he can land in, then a random number of the others.
void Skater::DrawTapPattern() {
    m_tapPattern.RemoveAll();
    m_tapPatternIndex = 0;
    for (int group = 0; group < kPatternGroups; ++group) {
        m_tapPattern.Push(Move::Riding);
        const int length = static_cast<int>(g_rng.GenerateU32(1, kLongestGroup));
        // The cast values run 1, 2, 3 and start over, so a length of 5 pushes 1, 2, 3, 1, 2, and 0
        // never comes from this loop.
        for (int i = 0; i < length; ++i) {
            m_tapPattern.Push(static_cast<Move>(i % (kPoseCount - 1) + 1));
        }
    }
}

void Skater::Tap() {
    if (IsDead()) return;
    // Leaving InAir stops CyclePoses from changing the pose, so the tapped one holds until the
    // next tap or landing.
    if (m_phase == Phase::InAir) m_phase = Phase::Tapped;
    if (!IsLanded()) DropCash(0);
    // The index moves on before it is read, so the first tap after DrawTapPattern takes entry 1,
    // not the Riding at entry 0. The pattern must not be empty, or the modulo would divide by
    // zero.
    m_tapPatternIndex = (m_tapPatternIndex + 1) % m_tapPattern.GetCount();
    StrikePose(m_tapPattern[m_tapPatternIndex]);
}

void Skater::StrikePose(Move pose) {
    m_animation.Play(pose);
    m_body.angle = pose == Move::Riding ? WallAngle() : 0;
}

void Skater::Simulate(float dt) {
    SimulatePoses(dt, {}, {});
}

void Skater::CyclePoses(float dt) {
    m_animation.AdvanceFrames(dt / kFrameTime);
    m_airClock += dt;
    if (m_phase == Phase::InAir && m_airClock > kPoseTime) {
        m_airClock = 0;
        // Pose 3 is followed by pose 0.
        StrikePose(static_cast<Move>((static_cast<int>(GetMove()) + 1) % kPoseCount));
    }
}

void Skater::SimulatePoses(float dt, const Vec3& push, const Braking& braking) {
    if (!IsActive()) return;
    CyclePoses(dt);

    Vec3 acceleration = kGravity;
    if (IsLanded()) {
        m_phase = Phase::Riding;
        if (IsDead()) {
            Brake(acceleration, braking, 0);
        } else {
            acceleration += PullTowards(kCruisingSpeed) + push;
        }
        CollectCash();
    } else if (m_phase == Phase::Riding && !IsDead()) {
        // The phase is still Riding from the last landed step, so this runs once per take-off, and
        // the cleared clock gives the first pose its full time.
        m_phase = Phase::InAir;
        m_airClock = 0;
    }
    m_body.Advance(acceleration, dt, m_body.normal);

    if (GetMove() == Move::Riding || GetMove() == Move::Crashed) {
        m_body.SettleOnSurface(kSettleRate, dt);
    }
    FaceAlongRamp(false);
    // Being landed in any pose but Riding is a crash, whether he came down in it or a tap struck
    // it on the ramp. The test follows the move, so it goes by where this step left him.
    if (IsLanded() && !IsDead() && GetMove() != Move::Riding) {
        m_animation.Play(Move::Crashed);
        m_body.angle = m_body.SurfaceAngle();
        m_cashPile.Clear();
    }
    m_cashPile.Simulate(dt);
}
