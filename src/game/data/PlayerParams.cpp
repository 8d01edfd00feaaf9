/*
 * Builds analytics parameters from the player's records in SaveState, read afresh on each call,
 * for events to extend with their own.
 */
#include "game/data/PlayerParams.h"

#include "game/data/SaveState.h"

FlurryParams GetProgressParams() {
    const SaveState& save = *SaveState::GetInstance();
    return FlurryParams().AddProgress(save.GetUserData()->sessionCount,
                                      save.GetStatData()->roundCount);
}

FlurryParams GetPlayerAgeParams() {
    const UserData& user = *SaveState::GetInstance()->GetUserData();
    return FlurryParams().AddPlayerAge(user.runTime, user.GetTimeFromInstall());
}
