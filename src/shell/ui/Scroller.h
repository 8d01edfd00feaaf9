#pragma once

#include <array>
#include <optional>

#include "framework/core/Rect.h"
#include "framework/core/Vector.h"
#include "shell/ui/InputMessage.h"

/// Turns the pointer into a scroll position: a drag moves it, a release throws it, and a spring
/// brings it to rest between the ends.
class Scroller {
public:
    /// At rest on the first of `count` items, without snapping. The axis and the hit area stay.
    void Initialize(int count, float spacing);

    /// The direction of scrolling, of length 1. A drag against it raises the position.
    void SetAxis(const QLX::Vec3& axis) { m_axis = axis; }
    /// Where a press can start a drag, in the space of the points given to `Input`.
    void SetHitArea(const QLX::TRect<float>& area) { m_hitArea = area; }
    const QLX::TRect<float>& GetHitArea() const { return m_hitArea; }
    /// Whether it comes to rest on whole items only.
    void SetSnapping(bool snapping) { m_snapping = snapping; }
    /// Replaces the position of the last item as the far end. Below 0 counts as 0.
    void SetMaxPosition(float position);
    float GetMaxPosition() const { return m_maxPosition; }
    /// Jumps to `position`, or to the nearer end, and rests there.
    void JumpTo(float position);

    float GetPosition() const { return m_position; }
    /// Units a second.
    float GetVelocity() const { return m_velocity; }
    /// From a press in the hit area until its release.
    bool HasFocus() const { return m_state != State::Idle; }
    /// The press has become a drag, and is no tap on an item any more.
    bool IsScrolling() const { return m_state == State::Dragging; }

    void Input(InputMessageType type, const QLX::Vec3& point);
    void Simulate(float dt);

private:
    enum class State { Idle, Pressed, Dragging };
    static constexpr int kMaxSamples = 5;

    void Press(const QLX::Vec3& point);
    void Drag(const QLX::Vec3& point);
    void Throw();
    void RecordSpeed(float dt);
    float FindRestingPlace() const;

    State m_state = State::Idle;
    int m_count = 0;
    float m_spacing = 0;
    float m_position = 0;
    float m_delta = 0;  ///< How far the last input would move the position.
    float m_velocity = 0;
    float m_maxPosition = 0;
    std::optional<float> m_target;
    std::array<float, kMaxSamples> m_samples{};  ///< Recent speeds of the drag, oldest first.
    int m_sampleCount = 0;
    bool m_snapping = false;
    QLX::Vec3 m_axis;
    QLX::Vec3 m_anchor;
    QLX::Vec3 m_previousPoint;
    QLX::TRect<float> m_hitArea;
};
