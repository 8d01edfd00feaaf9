#include "menus/ElasticScroll.h"

#include <algorithm>

#include "framework/core/Math.h"

using namespace QLX;

namespace {

/// How far past an end the content moves before it starts to resist.
constexpr float kSlack = 10;
/// A throw carries on for this many times the last step of its drag.
constexpr float kThrowReach = 24;

// How many times its distance a value closes in a second.
constexpr float kTargetReturnRate = 8;
constexpr float kFollowRate = 4;
constexpr float kOverscrollFollowRate = 6;

}  // namespace

void ElasticScroll::StartDrag(float y) {
    m_dragging = true;
    m_lastTouchY = y;
}

void ElasticScroll::DragTo(float y) {
    m_dragDistance += y - m_lastTouchY;
    m_lastTouchY = y;
}

/// The share of a push that gets through, from 0 to 1.
float ElasticScroll::GetResistance(float overflow) const {
    const float pastAnEnd = std::max(m_target, -overflow - m_target);
    return pastAnEnd > kSlack ? kSlack / pastAnEnd : 1;
}

void ElasticScroll::Simulate(float dt, float contentHeight, float viewHeight) {
    const float overflow = std::max(contentHeight - viewHeight, 0.0f);
    const float resistance = GetResistance(overflow);
    const auto limit = [&](float offset) {
        return std::clamp(offset, -overflow - viewHeight, viewHeight);
    };

    if (m_dragging) {
        m_offset = m_target = limit(m_offset + resistance * m_dragDistance);
    } else {
        m_target = limit(m_target + m_velocity * kThrowReach * resistance);
        m_velocity = 0;
        m_target += (std::clamp(m_target, -overflow, 0.0f) - m_target) * kTargetReturnRate * dt;
    }
    if (!IsZero(m_dragDistance)) m_velocity = m_dragDistance;
    m_dragDistance = 0;

    const bool pastAnEnd = m_offset > 0 || m_offset < -overflow;
    m_offset += (m_target - m_offset) * (pastAnEnd ? kOverscrollFollowRate : kFollowRate) * dt;
}
