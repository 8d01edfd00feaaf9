#pragma once

#include <functional>

#include "framework/io/MemoryStream.h"
#include "game/data/SaveState.h"
#include "play/Game.h"

/// A game that starts from the record of a player who is past the tutorials, after `change`.
inline Game::Setup PrepareSave(const std::function<void(SaveState&)>& change) {
    SaveState save;
    save.Reset();
    save.EditStatData([](StatData& stats) { stats.bestRampCount = 10; });
    save.EditUserData([](UserData& user) { user.trickTutorialsCompleted = 3; });
    change(save);

    QLX::MemoryStream stream;
    save.Serialize(stream);
    return {.save = {stream.GetBytes().begin(), stream.GetBytes().end()}};
}

/// Completes and rewards the location's three challenges, from `first` on.
inline void FinishChallenges(SaveState& save, int location, int first = 0) {
    for (int challenge = first; challenge < 3; ++challenge) {
        save.ChallengeComplete(location, challenge);
        save.ChallengeRewarded(location, challenge);
    }
}
