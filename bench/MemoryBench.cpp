// The resident memory of the game against that of an empty GL window, each in a process of its own.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <stdexcept>

#include "Run.h"
#include "Trial.h"
#include "host/drive/Sight.h"
#include "platform/engine/FrameBuffer.h"

namespace {

constexpr int kRoundsToWarmUp = 5;
constexpr int kRounds = 100;
constexpr int kAirsInRound = 2;
constexpr int kFramesToLook = 30;
/// In world units: in either list, a slot that is not the chosen one.
constexpr engine::Point kOtherSlot{140, -240};
constexpr double kBytesInMegabyte = 1e6;

/// A line of the kernel's report on this process, in megabytes.
double ReadStatus(const std::string& label) {
    constexpr double kBytesInUnit = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(label)) continue;
        return std::stod(line.substr(label.size())) * kBytesInUnit / kBytesInMegabyte;
    }
    throw std::runtime_error("the kernel does not report " + label);
}

double GetPeak() {
    return ReadStatus("VmHWM:");
}

double GetResident() {
    return ReadStatus("VmRSS:");
}

/// What is allocated and not freed, by the GL driver too. A small leak shows here first.
double GetHeap() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesInMegabyte;
}

enum WindowFigure { kCleared, kPresented };

Trial::Figures MeasureEmptyWindow() {
    std::string error;
    const auto engine = engine::Engine::CreateOffscreen(Options().size, error);
    if (!engine) throw std::runtime_error(error);
    engine->DrawFrame();
    const double cleared = GetPeak();

    // A window on a display also presents its frames. That takes one shader, for which a software
    // renderer brings in its compiler.
    engine::FrameBuffer(engine::Image({1, 1}), {}).CopyToWindow({0, 0, 1, 1});
    glFinish();
    return {cleared, GetPeak()};
}

/// A pick in each list, a round that fills the stands, and its GIF.
void SeeEverything(Run& run) {
    run.SetUpVeteran();
    for (const char* list : {"location_button", "skater_button"}) {
        run.Click(list);
        run.GetDriver().Tap(WorldToView(kOtherSlot.x, kOtherSlot.y));
        run.Frames(kFramesToLook);
        run.Click("back_button");
    }
    {
        const Run::FastForward quickly;
        run.LandAirs(kAirsToFillStands);
    }
    run.AskToShare();
    run.Frames(kFramesToLook);
    run.EndRound();
}

void PlayRounds(Run& run, int count) {
    const Run::FastForward quickly;
    for (int i = 0; i < count; ++i) {
        run.LandAirs(kAirsInRound);
        run.EndRound();
    }
}

enum GameFigure { kPeak, kResidentGrowth, kHeapGrowth };

Trial::Figures MeasureGame() {
    Run run;
    SeeEverything(run);
    PlayRounds(run, kRoundsToWarmUp);
    const double resident = GetResident();
    const double heap = GetHeap();
    PlayRounds(run, kRounds);
    return {GetPeak(), GetResident() - resident, GetHeap() - heap};
}

const Trial kEmptyWindow("empty-window", MeasureEmptyWindow);
const Trial kGame("rounds", MeasureGame);

void Memory(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        const Trial::Figures window = kEmptyWindow.RunInNewProcess();
        const Trial::Figures game = kGame.RunInNewProcess();
        state.counters["peak_mb"] = game.at(kPeak);
        state.counters["above_window_mb"] = game.at(kPeak) - window.at(kPresented);
        state.counters["above_context_mb"] = game.at(kPeak) - window.at(kCleared);
        state.counters["growth_mb"] = game.at(kResidentGrowth);
        state.counters["heap_growth_mb"] = game.at(kHeapGrowth);
    }
}

BENCHMARK(Memory)->Name("Memory/rounds")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
