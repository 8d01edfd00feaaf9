// The fullest frames of play: the stadium with both stands full, in a fever, over whole airs with
// their landings, speech bubbles and texts.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "GlTime.h"
#include "Run.h"
#include "game/round/GameUI.h"
#include "host/drive/Autoplay.h"
#include "host/drive/TrickPilot.h"
#include "support/AllocationCounter.h"

namespace {

/// Several airs.
constexpr int kFramesInBatch = 900;

void FrameInFever(benchmark::State& state) {
    Run run;
    {
        const Run::FastForward quickly;
        run.SetUpVeteran();
        run.LandAirs(kAirsToFillStands);
    }
    Driver& driver = run.GetDriver();
    // One air in full, in which the GL driver compiles what it needs.
    Autoplay(driver, 1);

    const Skater3& rider = run.GetRound().GetSkater();
    const int airsBefore = rider.GetRampCount();
    TrickPilot pilot;
    int mostDraws = 0;
    bool inFever = true;
    int64_t allocated = 0;
    std::chrono::duration<double> time{};
    const auto glBefore = GetTimeInGl();
    while (state.KeepRunningBatch(kFramesInBatch)) {
        const AllocationCounter allocations;
        time += Time([&] {
            for (int frame = 0; frame < kFramesInBatch; ++frame) {
                PlayFrame(driver, pilot);
                mostDraws = std::max(mostDraws, driver.GetEngine().Statistics().draws);
                inFever &= rider.GetPerfectStreak() >= kFeverStreak && !rider.IsDead();
            }
        });
        allocated += allocations.Count();
    }
    state.counters["allocations"] = {static_cast<double>(allocated),
                                     benchmark::Counter::kAvgIterations};
    state.counters["draws"] = mostDraws;
    state.counters["own_share"] = 1 - (GetTimeInGl() - glBefore) / time;
    state.counters["airs"] = rider.GetRampCount() - airsBefore;
    if (!inFever) state.SkipWithError("the fever did not last");
}

BENCHMARK(FrameInFever)->Name("Frame/fever")->Unit(benchmark::kMillisecond);

}  // namespace
