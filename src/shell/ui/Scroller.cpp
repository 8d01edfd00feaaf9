/*
 * Keeps a position along one axis that follows a drag, coasts after the release and is then drawn
 * to a resting place. Input carries the state from idle through pressed to dragging and moves the
 * position by each pointer step. While the pointer has the focus, Simulate only samples the drag's
 * speed; after the release it moves the position itself. Throw joins the two halves by turning the
 * samples into a velocity.
 */
#include "shell/ui/Scroller.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace QLX;

namespace {

constexpr float kDragThreshold = 16;
constexpr float kDragGain = 0.85f;
constexpr float kOverscrollGain = 0.25f;

constexpr float kThrowGain = 0.75f;
constexpr float kMaxThrowSpeed = 8000;
/// A drag too short to be sampled is taken to have lasted one frame at this rate.
constexpr float kAssumedFrameRate = 60;
constexpr float kShortestStep = 0.0001f;

constexpr float kFriction = 2;
constexpr float kOverscrollFriction = 30;
/// At this speed a throw picks its resting place, and the spring never moves faster.
constexpr float kSettleSpeed = 1600;
constexpr float kLookAheadSeconds = 0.125f;
constexpr float kSpringStrength = 8;

}  // namespace

void Scroller::Initialize(int count, float spacing) {
    m_state = State::Idle;
    m_count = count;
    m_spacing = spacing;
    m_position = m_delta = m_velocity = 0;
    m_snapping = false;
    m_target.reset();
    m_sampleCount = 0;
    // An empty list gives a negative product, which ends up as 0.
    SetMaxPosition(spacing * (count - 1));
}

void Scroller::SetMaxPosition(float position) {
    m_maxPosition = std::max(position, 0.0f);
}

void Scroller::JumpTo(float position) {
    m_position = std::clamp(position, 0.0f, m_maxPosition);
    // With the target at the position itself the spring has no pull, and Simulate does not go
    // looking for another resting place.
    m_target = m_position;
    m_velocity = 0;
}

void Scroller::Input(InputMessageType type, const Vec3& point) {
    m_delta = -VecDot(m_axis, point - m_previousPoint);
    m_previousPoint = point;

    if (type == MSG_PRESS) Press(point);
    // The distance is measured along the axis, so a sideways movement starts no drag. The message
    // that crosses the threshold moves the position by its own delta only, not by the whole way
    // since the press.
    if (m_state == State::Pressed && std::abs(VecDot(m_axis, point - m_anchor)) > kDragThreshold) {
        m_state = State::Dragging;
    }
    if (IsScrolling()) Drag(point);
    if (type == MSG_RELEASE) {
        if (IsScrolling()) Throw();
        m_state = State::Idle;
        m_sampleCount = 0;
    }
}

void Scroller::Press(const Vec3& point) {
    if (!m_hitArea.Contains(point.x, point.y)) {
        m_state = State::Idle;
        return;
    }
    m_state = State::Pressed;
    m_anchor = point;
    // The delta was measured from the last point of the previous gesture and says nothing about
    // this one.
    m_delta = 0;
    m_sampleCount = 0;
    m_target.reset();
}

void Scroller::Drag(const Vec3& point) {
    const bool pastAnEnd = m_position < 0 || m_position > m_maxPosition;
    // A pointer step of 100 moves the position by 85 between the ends, but by 25 once it is past
    // one.
    m_position += (pastAnEnd ? kOverscrollGain : kDragGain) * m_delta;
    m_anchor = point;
}

void Scroller::Throw() {
    m_target.reset();
    if (m_sampleCount == 0) {
        m_velocity = m_delta * kAssumedFrameRate;
        return;
    }
    const float sum = std::accumulate(m_samples.begin(), m_samples.begin() + m_sampleCount, 0.0f);
    m_velocity = std::clamp(kThrowGain * (sum / m_sampleCount), -kMaxThrowSpeed, kMaxThrowSpeed);
}

void Scroller::Simulate(float dt) {
    if (HasFocus()) {
        RecordSpeed(dt);
        return;
    }
    float acceleration = 0;
    if (m_target) {
        // The spring's speed is 8 times the distance left, so the limit of 1600 applies while the
        // target is more than 200 away.
        m_velocity =
            std::clamp(kSpringStrength * (*m_target - m_position), -kSettleSpeed, kSettleSpeed);
    } else if (std::abs(m_velocity) <= kSettleSpeed) {
        m_target = FindRestingPlace();
    } else {
        const bool atAnEnd = m_position < 0 || m_position >= m_maxPosition;
        // Friction grows with the speed: at 4000 between the ends it is -8000, which takes 80 off
        // the velocity in a step of 0.01.
        acceleration = -(atAnEnd ? kOverscrollFriction : kFriction) * m_velocity;
    }
    m_position += m_velocity * dt + acceleration * dt * dt / 2;
    m_velocity += acceleration * dt;
}

void Scroller::RecordSpeed(float dt) {
    // When full, the samples move down by one, so the oldest drops out and the mean in Throw
    // covers the latest five.
    if (m_sampleCount == kMaxSamples) {
        std::copy(m_samples.begin() + 1, m_samples.end(), m_samples.begin());
        --m_sampleCount;
    }
    m_samples[m_sampleCount++] = m_delta / (std::abs(dt) < kFloatEpsilon ? kShortestStep : dt);
}

float Scroller::FindRestingPlace() const {
    // From 100 at a speed of 800 this looks ahead to 200. With snapping and a spacing of 150, 200
    // / 150 + 0.5 is 1.83, so item 1 at 150 is chosen.
    const float ahead =
        std::clamp(m_position + kLookAheadSeconds * m_velocity, 0.0f, m_maxPosition);
    if (!m_snapping || m_spacing <= 0) return ahead;
    // The nearest item. The sum is a float, so a hair under a half rounds up too.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): `ahead` is never negative.
    const int item = static_cast<int>(ahead / m_spacing + 0.5f);
    return m_spacing * GetClamped(item, m_count - 1);
}
