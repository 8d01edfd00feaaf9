#pragma once

#include <cstdint>
#include <string>

namespace kit {

/// The periods in which a submitted score is the player's best.
struct NewBests {
    bool allTime = false;
    bool week = false;
    bool day = false;
};

struct ServiceError {
    int code = 0;
    std::string message;
};

/// What the leaderboard plug-in tells the game, on any thread. Tables come as JSON text.
class LeaderboardListener {
public:
    virtual ~LeaderboardListener() = default;

    virtual void OnConnectionChanged(bool /*signedIn*/) {}
    virtual void OnScoreSubmitted(const std::string& /*board*/, int32_t /*score*/, NewBests) {}
    virtual void OnOwnScore(const std::string& /*board*/, int32_t /*score*/) {}
    virtual void OnOwnScoreError(const std::string& /*board*/, const ServiceError&) {}
    virtual void OnNearbyScores(const std::string& /*board*/, const std::string& /*table*/) {}
    virtual void OnNearbyScoresError(const std::string& /*board*/, const ServiceError&) {}

    virtual void OnIncrementalUnlocked(const std::string& /*achievement*/) {}
    virtual void OnIncrementalStep(const std::string& /*achievement*/, int /*steps*/) {}
    virtual void OnIncrementalStepError(const std::string& /*achievement*/, const ServiceError&) {}
    virtual void OnUnlocked(const std::string& /*achievement*/, bool /*newly*/) {}
    virtual void OnUnlockError(const std::string& /*achievement*/, const ServiceError&) {}
    virtual void OnAchievementsLoaded(const std::string& /*table*/) {}
    virtual void OnStepsSet(const std::string& /*achievement*/, int /*steps*/) {}
    virtual void OnStepsSetError(const std::string& /*achievement*/, const ServiceError&) {}
    virtual void OnRevealed(const std::string& /*achievement*/) {}
    virtual void OnRevealError(const std::string& /*achievement*/, const ServiceError&) {}
};

/// Sign-in, leaderboards and achievements. This base never signs in and does nothing: a host
/// overrides what it offers.
class LeaderboardPlugin {
public:
    /// Uninstalls the plug-in if it is the installed one.
    virtual ~LeaderboardPlugin();

    virtual void Initialize() {}
    virtual void SignIn() {}
    virtual bool IsSignedIn() const { return false; }
    virtual std::string GetPlayerId() const { return {}; }

    virtual void ShowAllLeaderboards() {}
    virtual void ShowLeaderboard(const std::string& /*board*/) {}
    /// Confirm with `Listener().OnScoreSubmitted`, at once or later, or the game sends it again.
    virtual void SubmitScore(const std::string& /*board*/, int32_t /*score*/) {}

    virtual void ShowAchievements() {}
    virtual void IncrementAchievement(const std::string& /*achievement*/, int /*steps*/) {}
    virtual void UnlockAchievement(const std::string& /*achievement*/) {}

    /// The game's listener, or one that ignores everything.
    static LeaderboardListener& Listener();
};

/// The host keeps the plug-in alive. Null uninstalls.
void InstallLeaderboards(LeaderboardPlugin* plugin);
/// The installed plug-in, or one that does nothing.
LeaderboardPlugin& Leaderboards();

/// The listener serves whichever plug-in is installed, now or later. Null removes it.
void SetLeaderboardListener(LeaderboardListener* listener);

}  // namespace kit
