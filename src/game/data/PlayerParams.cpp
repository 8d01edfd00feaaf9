#include "game/data/PlayerParams.h"

#include "framework/core/QLXPlatform.h"
#include "game/data/SaveState.h"

using namespace QLX;

FlurryParams GetProgressParams() {
    const SaveState& save = *SaveState::GetInstance();
    return FlurryParams().AddProgress(save.GetUserData()->sessionCount,
                                      save.GetStatData()->roundCount);
}

FlurryParams GetPlayerAgeParams() {
    const UserData& user = *SaveState::GetInstance()->GetUserData();
    const auto now = static_cast<uint32_t>(QLXPlatform::GetEpochTime());
    return FlurryParams().AddPlayerAge(user.runTime, now - user.installTime);
}
