// A cold start: from before the window opens until all that the menu and a round need is loaded.

#include <benchmark/benchmark.h>

#include <optional>

#include "Run.h"
#include "Trial.h"
#include "menus/LoadScreen.h"

namespace {

constexpr int kStarts = 5;

Trial::Figures TimeLoading() {
    const auto isLoaded = [] { return LoadScreen::extraStage == LoadScreen::FirstStart::Finished; };
    std::optional<Run> run;
    return {Time([&] { run.emplace().WaitUntil("the end of loading", isLoaded); }).count()};
}

const Trial kLoading("loading", TimeLoading);

void Load(benchmark::State& state) {
    for ([[maybe_unused]] auto start : state) {
        state.SetIterationTime(kLoading.RunInNewProcess().at(0));
    }
}

BENCHMARK(Load)
    ->Name("Load/title")
    ->Iterations(kStarts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
