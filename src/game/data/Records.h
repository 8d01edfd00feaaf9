#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// How far a session has come towards its one cross-promotion.
enum class CrossPromoStage : int32_t { StartUp, MenuSeen, Shown };

/// Who the player is and what they own. The save file holds it byte for byte.
struct UserData {
    /// The wall clock, as the record stores it.
    static uint32_t Now();
    /// Adds the wall-clock time since the last activity to the run time.
    void UpdateRunTime();
    /// Seconds, by the wall clock read again.
    uint32_t GetTimeFromInstall() const { return Now() - installTime; }

    uint32_t installTime = 0;       ///< Seconds since the epoch.
    uint32_t lastActivityTime = 0;  ///< Seconds since the epoch.
    uint32_t runTime = 0;           ///< Seconds.
    int32_t sessionCount = 0;
    int32_t sessionRoundCount = 0;
    std::array<int32_t, 2> reserved0{};
    int32_t cash = 0;        ///< What there is to spend.
    int32_t gameCash = 0;    ///< All that rounds have paid.
    int32_t rewardCash = 0;  ///< All that rewarded videos have paid.
    int32_t heroIndex = 0;
    int32_t locationIndex = 0;
    int32_t highestLocationSeen = 0;
    int32_t trickTutorialsCompleted = 0;
    int32_t shareCount = 0;
    int32_t reserved1 = 0;
    int32_t socialConnected = 0;  ///< 1 once the social service has been connected.
    int32_t ratePopupCount = 0;
    int32_t reserved2 = 0;
    int32_t menuAdsShown = 0;
    int32_t roundsSinceMenuAd = 0;
    uint32_t nextMenuAdTime = 0;  ///< Seconds of play time.
    CrossPromoStage crossPromoStage = CrossPromoStage::StartUp;
    int32_t reserved3 = 0;
    uint32_t nextRatePopupTime = 0;  ///< Seconds of play time.
    // Bytes and not bools, because a file may hold any value in them.
    uint8_t soundOn = 1;
    uint8_t musicOn = 1;
    std::array<uint8_t, 2> reservedSwitches{1, 1};
    std::array<int32_t, 7> reserved4{};
    int32_t newHeroCount = 0;  ///< Heroes unlocked and not yet shown.
    std::array<int32_t, 3> reserved5{};
};
static_assert(sizeof(UserData) == 148);
static_assert(offsetof(UserData, cash) == 28 && offsetof(UserData, soundOn) == 100 &&
              offsetof(UserData, newHeroCount) == 132);

/// The player's bests, each within one round. The save file holds it byte for byte.
struct StatData {
    /// A player who has not yet got past the first ramp is shown the tutorial and spared the ads.
    bool IsNewPlayer() const { return bestRampCount <= 1; }

    int32_t lastScore = 0;
    int32_t highestScore = 0;
    int32_t bestScore = 0;  ///< The one that is shown and sent to the leaderboard.
    int32_t bestRampCount = 0;
    int32_t mostTurns = 0;
    int32_t mostTurnsInAir = 0;
    int32_t mostCash = 0;
    int32_t mostPerfects = 0;
    int32_t bestPerfectStreak = 0;
    int32_t roundCount = 0;
    int32_t mostFevers = 0;
    int32_t mostFakies = 0;
    int32_t mostGrinds = 0;
    int32_t mostPlants = 0;
    int32_t mostQuicks = 0;
    std::array<int32_t, 8> reserved{};
};
static_assert(sizeof(StatData) == 92);
static_assert(offsetof(StatData, roundCount) == 36);

/// The round being played. It is never saved.
struct RoundData {
    int32_t cash = 0;
    int32_t score = 0;
    int32_t rampCount = 0;
    int32_t totalTurns = 0;
    int32_t mostTurnsInAir = 0;
    std::array<int32_t, 8> airsByTurns{};  ///< How many airs were landed with so many turns.
    int32_t perfectCount = 0;
    int32_t bestPerfectStreak = 0;
    int32_t challengesCompleted = 0;
    float time = 0;  ///< Seconds.
};
static_assert(sizeof(RoundData) == 68);
