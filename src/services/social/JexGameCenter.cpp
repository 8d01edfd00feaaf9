/*
 * Connects the game to the leaderboard plug-in. Requests go straight to the plug-in, with names
 * narrowed on the way; its events come back through a listener that widens the names and passes
 * them to the game's callback. The constructor sets up the plug-in and registers the listener,
 * which stays registered until the destructor.
 */
#include "services/social/JexGameCenter.h"

#include <atomic>

#include "framework/core/Unicode.h"
#include "platform/kit/Leaderboards.h"

using namespace QLX;

namespace {

CString<wchar_t> ToWide(const std::string& narrow) {
    CString<wchar_t> wide;
    ConvertAtoW(narrow.c_str(), wide);
    return wide;
}

}  // namespace

/// Passes on those of the plug-in's events that the game cares about.
class JexPlayListener final : public kit::LeaderboardListener {
public:
    void SetCallback(JexGameCenterCallback* callback) { m_callback = callback; }

    void OnScoreSubmitted(const std::string& board, int32_t, kit::NewBests) override {
        // The pointer is read once, so the test and the call use the same callback even if
        // SetCallback runs in between. With no callback set, the event is dropped.
        if (JexGameCenterCallback* callback = m_callback) {
            callback->ScoreReported(ToWide(board), true);
        }
    }
    void OnIncrementalUnlocked(const std::string& name) override {
        Report(name, kAchievementComplete);
    }
    // The steps are handed on as the percentage, which takes one step as one percent.
    void OnIncrementalStep(const std::string& name, int steps) override { Report(name, steps); }
    void OnUnlocked(const std::string& name, bool) override { Report(name, kAchievementComplete); }

private:
    void Report(const std::string& achievement, int percent) {
        if (JexGameCenterCallback* callback = m_callback) {
            callback->AchievementReported(ToWide(achievement), percent, true);
        }
    }

    // Atomic, so that it can be replaced while an event is being delivered on another thread.
    std::atomic<JexGameCenterCallback*> m_callback = nullptr;
};

JexGameCenter::JexGameCenter() : m_playListener(std::make_unique<JexPlayListener>()) {
    kit::Leaderboards().Initialize();
    kit::SetLeaderboardListener(m_playListener.get());
}

JexGameCenter::~JexGameCenter() {
    // The listener is a member and is destroyed after this body, so the plug-in must let go of it
    // here.
    kit::SetLeaderboardListener(nullptr);
}

void JexGameCenter::SetCallback(JexGameCenterCallback* callback) {
    m_playListener->SetCallback(callback);
}

void JexGameCenter::Authenticate() {
    kit::Leaderboards().SignIn();
}

bool JexGameCenter::IsAuthenticated() const {
    return kit::Leaderboards().IsSignedIn();
}

CString<wchar_t> JexGameCenter::GetPlayerId() {
    return ToWide(kit::Leaderboards().GetPlayerId());
}

void JexGameCenter::ShowLeaderboard() {
    kit::Leaderboards().ShowAllLeaderboards();
}

void JexGameCenter::ShowLeaderboard(const CString<wchar_t>& name) {
    // The narrowed string is a temporary that lives until the call returns; its pointer must not
    // be kept in a variable.
    kit::Leaderboards().ShowLeaderboard(Narrow(name).GetString());
}

void JexGameCenter::ReportScore(const CString<wchar_t>& name, long long score) {
    // The score goes out in 32 bits, so it arrives unchanged up to 2147483647.
    kit::Leaderboards().SubmitScore(Narrow(name).GetString(), static_cast<int32_t>(score));
}

void JexGameCenter::ReportAchievement(const CString<wchar_t>& name, int percent) {
    // Anything below completion counts as progress; completion and above take the unlocking call,
    // which needs no amount.
    if (percent < kAchievementComplete) {
        kit::Leaderboards().IncrementAchievement(Narrow(name).GetString(), percent);
    } else {
        kit::Leaderboards().UnlockAchievement(Narrow(name).GetString());
    }
}

void JexGameCenter::ShowAchievements() {
    kit::Leaderboards().ShowAchievements();
}
