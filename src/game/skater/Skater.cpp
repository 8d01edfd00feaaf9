/*
 * Sets up a rider and his sprites, draws them, and supplies the helpers that the riders' steps are
 * built from. The helpers share `m_body`, in which y grows downwards, so a smaller y is higher.
 * `PullTowards` and `Brake` shape the acceleration that the caller then applies, while `SimBoard`
 * moves the loose board and can knock a fallen rider back.
 */
#include "game/skater/Skater.h"

#include <algorithm>

#include "game/data/GameData.h"
#include "game/skater/SkaterFrame.h"
#include "game/skater/VertData.h"
#include "services/sound/Sound.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr Vec3 kCashAboveFloor{0, -20, 0};
constexpr int kPileValue = 10;
constexpr float kSlowestPickup = 10;

constexpr float kSlidingFriction = 2;
constexpr float kGripFriction = 14;
constexpr float kRestSpeed = 14;

constexpr float kStrikeKnockBack = 7;
constexpr float kGroanDelay = 0.14f;

}  // namespace

void Skater::Initialize(VertexBuffer* vb) {
    RestartSkaterFrames();
    m_cashPile.Initialize(vb, g_vg.bottomCenter + kCashAboveFloor);
    InitializeSprite(m_bodySprite, vb, 0);
    InitializeSprite(m_boardSprite, vb, MoveAnimation::kBoardCell);
    DrawTapPattern();

    SetActive(true);
    // Assigning whole structs also overwrites the fields not named, so no velocity or loose board
    // is carried over from the last round.
    m_body = {
        .position = g_vg.leftLip + kAxisX * kCollisionRadius, .normal = kAxisX, .angle = -kHalfPi};
    m_board = {};
    m_animation.Play(Move::Riding);
    m_phase = Phase::Riding;
    m_airClock = 0;
    m_rampCount = 0;
    m_facing = false;
    m_inputHeld = false;
}

void Skater::InitializeSprite(Sprite& sprite, VertexBuffer* vb, int cell) {
    SetUpSprite(sprite, vb, AnimationData{}, {kPivot.x / kCellSize.x, kPivot.y / kCellSize.y});
    sprite.SetFrame(cell);
}

void Skater::Render(Renderer& renderer) {
    if (!IsActive()) return;
    m_cashPile.Render(renderer);
    m_bodySprite.Render(renderer);
    if (m_board.IsLoose()) m_boardSprite.Render(renderer);
}

bool Skater::IsLanded() const {
    return m_body.position.y >= g_vg.LipY();
}

float Skater::WallAngle() const {
    return IsOnRight() ? kHalfPi : -kHalfPi;
}

SoundEvent Skater::Voice(SoundEvent male, SoundEvent female) {
    const HeroData* hero = GameData::GetInstance()->GetSelectedHero();
    // Without a selected hero this falls back to the female sound.
    return hero && hero->male ? male : female;
}

Vec3 Skater::PullTowards(float speed) const {
    Vec3 direction = m_body.velocity;
    direction.Normalize();
    return speed * direction - m_body.velocity;
}

void Skater::Brake(Vec3& acceleration, const Braking& braking, float extraFriction) {
    const float speed = VecLength(m_body.velocity);
    // The grip grows as he slows: with the default `gripSpeed` of 256, a speed of 128 gives a grip
    // of 0.5 and a friction of 2 + 14 * 0.25 = 5.5, before `extraFriction`.
    const float grip = 1 - std::min(speed / braking.gripSpeed, 1.0f);
    const float friction = kSlidingFriction + extraFriction + kGripFriction * (grip * grip);

    const float restLine = g_vg.bottomCenter.y - braking.restDepth * g_vg.Depth();
    // Both are cleared, or gravity would set him off again in the same step.
    if (speed < kRestSpeed && m_body.position.y > restLine) m_body.velocity = acceleration = {};
    acceleration -= friction * m_body.velocity;
}

void Skater::FaceAlongRamp(bool backwards) {
    if (!IsLanded() || GetMove() > Move::Grinding) return;
    const float x = m_body.position.x;
    // On the left wall heading left means going up, and on the right wall going down, hence the
    // two diagonals. At x = 0 neither applies.
    const bool headingLeft = (x < 0 && VecDot(m_body.velocity, {-1, -1, 0}) > 0) ||
                             (x > 0 && VecDot(m_body.velocity, {-1, 1, 0}) > 0);
    m_facing = headingLeft != backwards;
}

void Skater::CollectCash() {
    if (std::abs(m_body.velocity.x) > kSlowestPickup) {
        m_cashPile.Pickup(m_body.position.x, SignOf(m_body.velocity.x));
    }
}

void Skater::DropCash(float delay) {
    m_cashPile.AddValue(kPileValue, delay);
}

void Skater::SimBoard(float dt) {
    if (!m_board.IsLoose()) return;
    m_board.Turn(dt);
    const float side = m_facing ? -1 : 1;
    if (IsDead() && m_board.Reaches(m_body.position.x, side)) StruckByBoard(side);
    m_board.Travel(dt);
}

void Skater::StruckByBoard(float side) {
    m_board.StopAtRider();
    m_body.velocity = {};
    m_body.position.x -= kStrikeKnockBack * side;
    m_animation.Play(Move::Struck);
    Sound::PostEvent(SoundEvent::BoardStrike);
    Sound::QueueEvent(Voice(SoundEvent::GroanMale, SoundEvent::GroanFemale), audio::kGlobalObject,
                      kGroanDelay);
}
