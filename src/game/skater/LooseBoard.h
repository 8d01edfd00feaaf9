#pragma once

#include "framework/core/Transform.h"
#include "game/skater/Body.h"

/// The skateboard, from the moment that the rider loses it.
class LooseBoard {
public:
    enum class State { UnderRider, Flying, OnRamp, HasStruck };

    /// Sends it off as `body`, turning by `spin` radians a second.
    void Release(const Body& body, float spin);
    /// The two halves of a step. Between them the board may strike the rider.
    void Turn(float dt);
    void Travel(float dt);

    /// Whether it has slid back against a rider who lies at `x`. `side` is +1 when he has crashed
    /// on the left wall, -1 on the right.
    bool Reaches(float x, float side) const;
    void StopAtRider() { m_state = State::HasStruck; }

    State GetState() const { return m_state; }
    /// Until then the board is part of the rider's picture.
    bool IsLoose() const { return m_state != State::UnderRider; }
    const QLX::Transform& GetTransform() const { return m_transform; }

private:
    void Fall(float dt);

    State m_state = State::UnderRider;
    Body m_body;
    float m_spin = 0;
    QLX::Transform m_transform;
};
