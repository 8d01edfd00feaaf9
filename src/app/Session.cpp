/*
 * Updates the player's record when the application starts, goes to the background and returns, and
 * reports each event to the analytics. Each function works on a copy of the user data, so a change
 * counts only once `StoreAndSave` has put the copy back and written the file. `BeginSession` needs
 * the game data loaded, because it checks the chosen location and hero against it.
 */
#include "app/Session.h"

#include <utility>

#include "framework/core/Math.h"
#include "game/data/GameData.h"
#include "game/data/PlayerParams.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveState.h"
#include "services/analytics/FlurryLib.h"

using namespace QLX;

namespace {

/// Seconds of play for which a new player is left in peace.
constexpr double kGraceBeforeMenuAd = 60;
constexpr double kGraceBeforeRatePopup = 900;

int FallBackToUnlockedLocation(int location) {
    // An index past the end becomes the last one, then steps down to an unlocked location. With 4
    // locations, a stored 5 becomes 3, and then 2 if 3 is locked. Location 0 is accepted without a
    // check.
    location = GetClamped(location, GameData::GetInstance()->GetSkinCount() - 1);
    while (location > 0 && !SaveState::GetInstance()->IsLocationUnlocked(location)) --location;
    return location;
}

int FallBackToUnlockedHero(int hero) {
    const SaveState& save = *SaveState::GetInstance();
    const GameData& data = *GameData::GetInstance();
    if (data.GetHero(hero) && save.IsHeroUnlocked(hero)) return hero;
    // Unlike locations, the search starts at the highest hero, not at the chosen one. Hero 0 is
    // the last resort and is not checked.
    for (int other = data.GetHeroCount() - 1; other > 0; --other) {
        if (save.IsHeroUnlocked(other)) return other;
    }
    return 0;
}

void SpareNewPlayer(UserData& user) {
    const SaveState& save = *SaveState::GetInstance();
    // Both limits are set in play time, so time spent away from the game does not use them up.
    user.nextMenuAdTime = save.GetPlayTimeIn(kGraceBeforeMenuAd);
    user.ratePopupCount = 0;
    user.nextRatePopupTime = save.GetPlayTimeIn(kGraceBeforeRatePopup);
}

/// Returns how long the player was away, as the analytics word it.
CString<char> MarkActive(UserData& user, uint32_t now = UserData::Now()) {
    const uint32_t before = std::exchange(user.lastActivityTime, now);
    // Zero means no earlier activity. The second test covers a clock that was set back: from 1000
    // to 900 the unsigned difference would wrap to 4294967196.
    return before != 0 && now > before ? GetTimeRangeString(now - before) : "0";
}

void StoreAndSave(const UserData& user) {
    // `SaveGameData` takes no record, so the copy has to be stored first.
    SaveState::GetInstance()->SetUserData(user);
    SaveGameData();
}

}  // namespace

void BeginSession() {
    UserData user = *SaveState::GetInstance()->GetUserData();
    const StatData stats = *SaveState::GetInstance()->GetStatData();

    user.locationIndex = FallBackToUnlockedLocation(user.locationIndex);
    user.heroIndex = FallBackToUnlockedHero(user.heroIndex);
    if (stats.IsNewPlayer()) SpareNewPlayer(user);

    // One reading serves both fields, so on a first start the install time and the last activity
    // are equal.
    const uint32_t now = UserData::Now();
    if (user.installTime == 0) user.installTime = now;
    const CString<char> timeAway = MarkActive(user, now);
    // Counted before the event is logged, so a first session reports 1. At its limit the counter
    // stays there instead of wrapping to 0.
    AddSaturated(user.sessionCount, 1);
    user.sessionRoundCount = 0;
    user.crossPromoStage = CrossPromoStage::StartUp;

    LogEvent("SessionStart", FlurryParams()
                                 .AddParam("Session", user.sessionCount)
                                 .AddCount("RoundCount", stats.roundCount)
                                 .AddParam("TimeFromLastSession", timeAway.GetString())
                                 .AddParam("TutorialsCompleted", user.trickTutorialsCompleted));
    StoreAndSave(user);
}

void SuspendSession() {
    UserData user = *SaveState::GetInstance()->GetUserData();
    // Brought up to date first, so that the file and the event carry the same run time.
    user.UpdateRunTime();
    StoreAndSave(user);
    LogEvent("Suspend", FlurryParams()
                            .AddCount("SessionRoundCount", user.sessionRoundCount)
                            .AddPlayerAge(user.runTime, user.GetTimeFromInstall())
                            .AddParam("TutorialsCompleted", user.trickTutorialsCompleted));
}

void ResumeSession() {
    UserData user = *SaveState::GetInstance()->GetUserData();
    const CString<char> timeAway = MarkActive(user);
    StoreAndSave(user);
    LogEvent("Resume", FlurryParams()
                           .AddParam("AppSuspendTime", timeAway.GetString())
                           .AddParam("TutorialsCompleted", user.trickTutorialsCompleted));
}
