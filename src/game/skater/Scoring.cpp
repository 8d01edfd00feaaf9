/*
 * Rates a landing by its timing and turns landed tricks into points and fever time. Rewards rise
 * in a straight line with the air count up to a top level, and a streak of perfect landings adds
 * to them. The functions keep no state, so the caller has to count airs and streaks.
 */
#include "game/skater/Scoring.h"

#include <algorithm>

namespace {

/// The shares of the window, counted back from its end.
constexpr float kPerfectShare = 0.35f;
constexpr float kPerfectFrom = 0.65f;
constexpr float kGoodShare = 0.25f;

/// Rewards grow with every air landed, up to this many.
constexpr int kTopLevel = 10;
constexpr int kTopStreakBonus = 10;

/// The points at the first air of a round, and at the top level.
struct Tariff {
    int first;
    int top;
};

struct RatedTariffs {
    constexpr Tariff For(Rating rating) const {
        if (rating == Rating::Perfect) return perfect;
        // Any rating other than perfect and good, a failed one too, is paid as decent.
        return rating == Rating::Good ? good : decent;
    }

    Tariff decent;
    Tariff good;
    Tariff perfect;
};

constexpr RatedTariffs kSpin{.decent = {1, 10}, .good = {2, 15}, .perfect = {3, 20}};
constexpr RatedTariffs kQuick{.decent = {3, 20}, .good = {4, 30}, .perfect = {5, 40}};
constexpr Tariff kPlant{5, 30};
constexpr Tariff kFakie{1, 10};
constexpr Tariff kGrind{2, 10};

int LevelOf(int rampCount) {
    return std::clamp(rampCount, 0, kTopLevel);
}

}  // namespace

// Perfect begins above 0.65 and good above 0.4, while anything earlier is decent. `Failed` is
// never returned, so a failed tap has to be recognised elsewhere.
Rating RateLanding(float window) {
    if (1 - window < kPerfectShare) return Rating::Perfect;
    return kPerfectFrom - window < kGoodShare ? Rating::Good : Rating::Decent;
}

int GetTrickPoints(const LandedTrick& trick) {
    const auto pay = [&](Tariff tariff) {
        // Integer division rounds the growth down: a perfect spin at count 3 pays 3 + 17 * 3 / 10
        // = 8.
        return tariff.first + (tariff.top - tariff.first) * LevelOf(trick.rampCount) / kTopLevel;
    };
    const auto withFakie = [&](int points) { return trick.fakie ? points + points / 2 : points; };

    switch (trick.kind) {
        case TrickKind::Spin:
            // The streak bonus is added before the fakie's extra half, and so grows with it. At
            // the top level, a perfect fakie spin with a streak of 5 pays 20 + 5 = 25, then 25 +
            // 12 = 37.
            return withFakie(pay(kSpin.For(trick.rating)) + GetStreakBonus(trick.perfectStreak));
        case TrickKind::Quick: return withFakie(pay(kQuick.For(trick.rating)));
        case TrickKind::Plant: return pay(kPlant);
        case TrickKind::Fakie: return pay(kFakie);
        case TrickKind::Grind: return pay(kGrind);
    }
    return 0;
}

int GetStreakBonus(int perfectStreak) {
    // A streak of 4 earns nothing, 5 earns 5, and 12 is held at 10.
    return perfectStreak < kFeverStreak ? 0 : std::min(perfectStreak, kTopStreakBonus);
}

float GetFeverTime(int perfectStreak, int rampCount) {
    constexpr float kFirstTime = 0.25f;
    constexpr float kTopTime = 0.5f;
    constexpr float kFeverGain = 5;

    const float heat =
        static_cast<float>(std::clamp(perfectStreak, 0, kFeverStreak)) / kFeverStreak;
    const float level = static_cast<float>(LevelOf(rampCount)) / kTopLevel;
    // Squaring the heat keeps short streaks modest. The time runs from 0.25 seconds with no streak
    // at count 0 to 6 * 0.5 = 3 seconds at the top; a streak of 3 at count 5 gives 2.8 * 0.375 =
    // 1.05.
    return (1 + kFeverGain * (heat * heat)) * (kTopTime * level + kFirstTime * (1 - level));
}
