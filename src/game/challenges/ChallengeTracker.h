#pragma once

#include "framework/core/Array.h"
#include "game/challenges/TrickChain.h"

/// Follows all the challenges of a location through a round.
class ChallengeTracker {
public:
    void Start(QLX::VertexBuffer* vb, int location);
    /// Offers a landed trick to every challenge that is still open. One that it completes is marked
    /// in the player's record and counted in the round's.
    void Match(const TrickLink& trick);
    void BreakChains();

    void Simulate(float dt);
    /// Stacks the lines that are showing, upwards from the centre of the lowest.
    void Render(QLX::Renderer& renderer, QLX::Vec3 lowest);

private:
    QLX::Array<TrickChain> m_chains;  ///< One for each challenge.
    int m_location = 0;
};
