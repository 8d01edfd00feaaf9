// vertigan-soak FRAMES [the options of vertigan-drive]: lets a random player loose on the game, and
// lists where that led. An odd seed starts from a new install, an even one from a regular's record.

#include <cstdlib>
#include <iostream>
#include <limits>
#include <vector>

#include "game/data/SaveFile.h"
#include "game/data/SaveState.h"
#include "game/scenery/StadiumLocation.h"
#include "host/drive/Driver.h"
#include "soak/RandomPlayer.h"
#include "soak/Witness.h"

namespace {

/// Someone with cash to spend, whom the game asks for a rating, one challenge short of new places.
void SaveRegularsRecord() {
    SaveState& save = *SaveState::GetInstance();
    save.Reset();
    save.SetUserData({.sessionCount = 9, .cash = 30000});
    save.SetStatData({.bestScore = 300, .bestRampCount = 6, .roundCount = 40});
    for (int location = 0; location < kStadiumLocation; location += 2) {
        save.UnlockLocation(location);
        for (const int challenge : {1, 2}) save.ChallengeRewarded(location, challenge);
    }
    SaveGameData();
}

void Soak(const Options& options, int frames) {
    std::string error;
    const auto driver = Driver::Create(options, error);
    if (!driver) throw std::runtime_error(error);
    if (options.seed % 2 == 0) SaveRegularsRecord();

    Witness witness(*driver);
    if (!driver->Launch(error)) throw std::runtime_error(error);
    RandomPlayer player(*driver, witness, options.seed);
    while (witness.GetFramesDrawn() < frames || !witness.HasSeenARoundEnd()) player.DoSomething();
    witness.Report(std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        int frames = 0;
        if (argc < 2 || !ParseNumber(argv[1], frames, 1, std::numeric_limits<int>::max())) {
            throw std::runtime_error("expected a number of frames");
        }
        std::string error;
        const std::vector<std::string_view> arguments(argv + 2, argv + argc);
        const auto options = ParseOptions(arguments, error);
        if (!options) throw std::runtime_error(error);
        Soak(*options, frames);
    } catch (const std::runtime_error& failure) {
        std::cerr << "vertigan-soak: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
