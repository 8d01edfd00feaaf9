// Every location and every hero is picked in its list. The time is the longest stall: from the
// lifting of the finger to the last pixel of the next frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

#include "Run.h"
#include "game/data/GameData.h"
#include "game/data/SaveState.h"
#include "host/drive/Sight.h"

using engine::TouchPhase;

namespace {

// In world units. Taps this close together miss no slot of either list.
constexpr int kListTop = -360;
constexpr int kListBottom = 240;
constexpr int kTapSpacing = 75;
constexpr float kColumns[] = {-140, 140};
constexpr int kDragStep = 20;
constexpr int kFramesToSettle = 60;
constexpr int kMostPages = 20;

/// Drags the list by almost its height, and holds it still before letting go.
void TurnPage(Run& run) {
    const Run::FastForward quickly;
    Driver& driver = run.GetDriver();
    driver.Touch(TouchPhase::Began, WorldToView(0, kListBottom));
    for (int y = kListBottom; y >= kListTop; y -= kDragStep) {
        driver.Touch(TouchPhase::Moved, WorldToView(0, y));
        run.Frames(1);
    }
    run.Frames(kFramesToSettle);
    driver.Touch(TouchPhase::Ended, WorldToView(0, kListTop));
    run.Frames(kFramesToSettle);
}

/// Taps all over the list, and notes the longest stall for each choice that a tap brings about.
void TapPage(Run& run, int32_t UserData::*choice, std::map<int, double>& stalls) {
    const auto chosen = [choice] { return SaveState::GetInstance()->GetUserData()->*choice; };
    for (int y = kListTop; y <= kListBottom; y += kTapSpacing) {
        for (const float x : kColumns) {
            const int before = chosen();
            const auto stall = Time([&] {
                run.GetDriver().Tap(WorldToView(x, y));
                run.Frames(1);
            });
            if (chosen() != before) stalls[chosen()] = std::max(stalls[chosen()], stall.count());
        }
    }
}

void PickEach(benchmark::State& state, const char* button, int32_t UserData::*choice,
              int (GameData::*getCount)() const) {
    Run run;
    {
        const Run::FastForward quickly;
        run.UnlockEverything();
        run.Click(button);
    }
    run.Frames(1);
    const auto count = static_cast<size_t>((GameData::GetInstance()->*getCount)());

    for ([[maybe_unused]] auto sweep : state) {
        std::map<int, double> stalls;
        // The first page comes twice, for the slot that was chosen already.
        TapPage(run, choice, stalls);
        for (int page = 0; stalls.size() < count; ++page) {
            if (page == kMostPages) return state.SkipWithError("some were never picked");
            TapPage(run, choice, stalls);
            TurnPage(run);
        }
        const auto seconds = [](const auto& stall) { return stall.second; };
        state.SetIterationTime(std::ranges::max_element(stalls, {}, seconds)->second);
        state.counters["picked"] = static_cast<double>(stalls.size());
    }
}

void PickLocation(benchmark::State& state) {
    PickEach(state, "location_button", &UserData::locationIndex, &GameData::GetSkinCount);
}

void PickHero(benchmark::State& state) {
    PickEach(state, "skater_button", &UserData::heroIndex, &GameData::GetHeroCount);
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(PickLocation)->Name("Pick/location")->Apply(Once);
BENCHMARK(PickHero)->Name("Pick/hero")->Apply(Once);

}  // namespace
