/*
 * Reads each input both as the game's strings and as its settings, then completes every challenge
 * and looks up the names that the settings give.
 */
#include "framework/core/Unicode.h"
#include "framework/xml/XMLParser.h"
#include "fuzz/Harness.h"
#include "game/data/GameData.h"
#include "game/data/GameStrings.h"
#include "game/data/SaveState.h"
#include "support/Bytes.h"

using namespace QLX;

namespace {

void CompleteEveryChallenge(const GameData& data, SaveState& state) {
    for (int location = 0; location < data.GetSkinCount(); ++location) {
        const int count = data.GetChallengeCount(location);
        for (int i = 0; i < count; ++i) state.ChallengeComplete(location, i);
        // A location without challenges must not count as complete, however many others are.
        Require(state.IsLocationComplete(location) == (count > 0),
                "the record can mark every challenge");
    }
}

}  // namespace

void Fuzz(std::string_view file) {
    MemoryStream stream = StreamOf(file);
    const CString<wchar_t> text = ReadText(stream);
    GameStrings::GetInstance()->ParseStringsFile(text);
    GameData& data = *GameData::GetInstance();
    data.InitSettings(XMLParser(text));

    SaveState& state = *SaveState::GetInstance();
    state.Reset();
    CompleteEveryChallenge(data, state);
    data.GetMaxSkinUnlocked();
    for (int hero = 0; hero < data.GetHeroCount(); ++hero) {
        GetGameString(data.GetHero(hero)->name.GetString());
    }
    GetGameString(L"Title");

    // Destroyed in the reverse of the order of their first use here, so that the next input starts
    // with new instances.
    SaveState::Destroy();
    GameData::Destroy();
    GameStrings::Destroy();
}
