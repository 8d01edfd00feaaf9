#pragma once

#include "game/data/TrickData.h"

enum class Rating { Failed, Decent, Good, Perfect };

/// This many perfect landings in a row are a fever.
inline constexpr int kFeverStreak = 5;

/// `window` runs from 0 to 1 while the board swings upright.
Rating RateLanding(float window);

/// What a landed trick is paid for.
struct LandedTrick {
    TrickKind kind = TrickKind::Spin;
    int rampCount = 0;
    // These count only for spins and quicks.
    Rating rating = Rating::Perfect;
    int perfectStreak = 0;  ///< With this landing.
    bool fakie = false;
};

int GetTrickPoints(const LandedTrick& trick);
/// What a spin earns on top during a fever; otherwise 0.
int GetStreakBonus(int perfectStreak);
/// For how many seconds a perfect landing leaves a trail.
float GetFeverTime(int perfectStreak, int rampCount);
