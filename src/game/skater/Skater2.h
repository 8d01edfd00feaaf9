#pragma once

#include "game/skater/Skater.h"

/// A rider who is pumped rather than tapped: holding the input speeds him up on his way down a
/// wall and across the floor, and slows him on his way up.
class Skater2 : public Skater {
public:
    void Simulate(float dt) override;
    void Tap() override {}

private:
    QLX::Vec3 Pump() const;
};
