#pragma once

#include <array>
#include <deque>

#include "game/data/TrickData.h"
#include "game/skater/Scoring.h"

class Skater3;

/// A scripted player. It watches the rider and says when to tap for the tricks that are wanted, one
/// after the other. An air in which the next one cannot be done, or with none wanted, gets a
/// perfect tap in its last turn. It also gives the taps that the tutorials wait for.
class TrickPilot {
public:
    struct Trick {
        TrickKind kind = TrickKind::Spin;
        /// For a spin, a quick or a plant. The fakie before it need not be asked for.
        bool back = false;
        Rating rating = Rating::Perfect;  ///< For a spin or a quick.
        int turns = 0;                    ///< For a spin; 0 is as many as the air has.
    };

    void Want(const Trick& trick) { m_wanted.push_back(trick); }
    /// The trick that a challenge asks for, once.
    void WantForChallenge(const TrickData& trick);
    /// Whether every trick that was wanted has been seen.
    bool IsDone() const { return m_wanted.empty(); }

    /// To be called once in every frame. True when the rider should be tapped now.
    bool Watch(const Skater3& rider);

private:
    void NoteTricks(const Skater3& rider);
    void NoteSpin(const Skater3& rider);
    bool IsTimeToLand(const Skater3& rider, const Trick& next) const;

    std::deque<Trick> m_wanted;
    std::array<int, kTrickKindCount> m_counts{};
    /// In quarter turns: where the board was a frame ago, and the most it has turned in one.
    float m_lastSpin = 0;
    float m_longestStride = 0;
    bool m_wasWatching = false;
};
