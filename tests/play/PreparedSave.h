#pragma once

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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

/// The record that the game has saved.
inline std::unique_ptr<SaveState> ReadSaveFile(const Game& game) {
    std::string bytes = game.Data().Read("vertigan.save");
    QLX::MemoryStream stream(reinterpret_cast<unsigned char*>(bytes.data()),
                             static_cast<int>(bytes.size()), QLX::IIOStream::ACCESS_READ);
    auto save = std::make_unique<SaveState>();
    EXPECT_TRUE(save->Deserialize(stream).whole);
    return save;
}

/// A record of which every 32-bit word holds `word`, as a damaged or doctored file may.
template <typename Record>
Record FillWords(int32_t word) {
    std::array<int32_t, sizeof(Record) / sizeof(int32_t)> words;
    words.fill(word);
    return std::bit_cast<Record>(words);
}

/// Completes and rewards the location's three challenges, from `first` on.
inline void FinishChallenges(SaveState& save, int location, int first = 0) {
    for (int challenge = first; challenge < 3; ++challenge) {
        save.ChallengeComplete(location, challenge);
        save.ChallengeRewarded(location, challenge);
    }
}
