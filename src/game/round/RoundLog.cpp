/*
 * Turns the player's stored records into analytics events. Each function copies the records out of
 * `SaveState` when it is called, builds its parameters from that copy and hands them to
 * `LogEvent`. What an event reports therefore depends on when the call is made: an update to the
 * records made after it is not in the event.
 */
#include "game/round/RoundLog.h"

#include "game/data/PlayerParams.h"
#include "game/data/SaveState.h"

namespace {

// The member initializers run for each new object, so the `{}` passed to `DescribeProgress` also
// takes a fresh copy of all three records.
struct Records {
    UserData user = *SaveState::GetInstance()->GetUserData();
    StatData stats = *SaveState::GetInstance()->GetStatData();
    RoundData round = *SaveState::GetInstance()->GetRoundData();
};

FlurryParams DescribeProgress(const Records& now) {
    return GetProgressParams().AddCount("RampCount", now.round.rampCount);
}

}  // namespace

void LogRoundQuit() {
    LogEvent("RoundQuit", DescribeProgress({}));
}

void LogDeath() {
    const Records now;
    FlurryParams params = DescribeProgress(now);
    params.AddCount("SessionRoundCount", now.user.sessionRoundCount);
    LogEvent("Death", params);
    if (now.stats.IsNewPlayer() && now.round.rampCount > 1) {
        LogEvent("TutorialComplete_Basic", params);
    }
}

void LogRoundComplete() {
    const Records now;
    // The cast drops the fraction of a second: a time of 59.9 is passed on as 59.
    LogEvent("RoundComplete", FlurryParams()
                                  .AddParam("HeroIndex", now.user.heroIndex)
                                  .AddParam("ZoneIndex", now.user.locationIndex)
                                  .AddRange("Time", static_cast<int>(now.round.time), 0, 200, 10)
                                  .AddRange("Cash", now.round.cash, 0, 1000, 50)
                                  .AddCount("RampCount", now.round.rampCount)
                                  .AddParam("MostFlips", now.round.totalTurns)
                                  .AddParam("PerfectCount", now.round.perfectCount)
                                  .AddParam("PerfectChain", now.round.bestPerfectStreak));
}

// `SummaryUI::Share` calls this before it raises `shareCount`, so the event carries the number of
// shares made before this one.
void LogShare() {
    const Records now;
    LogEvent("Share", GetProgressParams()
                          .AddRange("Score", now.round.score, 0, 1000, 50)
                          .AddRange("RampCount", now.round.rampCount, 0, 50, 5)
                          .AddParam("HeroIndex", now.user.heroIndex)
                          .AddParam("ZoneIndex", now.user.locationIndex)
                          .AddParam("ShareCount", now.user.shareCount)
                          .AddCount("SessionRoundCount", now.user.sessionRoundCount));
}

void LogRoundExit() {
    LogEvent("RoundExit", DescribeProgress({}));
}
