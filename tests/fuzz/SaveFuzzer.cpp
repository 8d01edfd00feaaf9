/*
 * Loads each input as a saved game, makes progress in it, and checks that saving, loading and
 * saving again gives the same bytes.
 */
#include "fuzz/Harness.h"
#include "game/data/SaveState.h"
#include "support/Bytes.h"

using namespace QLX;

namespace {

bool Load(SaveState& state, std::string_view file) {
    MemoryStream stream = StreamOf(file);
    // The state is one shared instance, so it is reset first; otherwise an earlier input could
    // show through.
    state.Reset();
    return state.Deserialize(stream).whole;
}

std::string Save(const SaveState& state) {
    MemoryStream stream;
    state.Serialize(stream);
    return ContentOf(stream);
}

}  // namespace

void Fuzz(std::string_view file) {
    SaveState& state = *SaveState::GetInstance();
    Load(state, file);
    Require(state.IsLocationUnlocked(0) && state.IsHeroUnlocked(0), "there is something to play");

    // A copy, so the calls below get the values as loaded, even if they change the record.
    const UserData user = *state.GetUserData();
    state.UnlockHero(user.heroIndex);
    state.UnlockLocation(user.locationIndex);
    state.ChallengeRewarded(user.locationIndex, user.trickTutorialsCompleted);
    state.GetPlayTimeIn(user.nextMenuAdTime);

    const std::string saved = Save(state);
    Require(Load(state, saved) && Save(state) == saved, "a saved record loads as it was");
}
