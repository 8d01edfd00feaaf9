/*
 * Describes a count as a list of runs, each adding one unit a number of times, and sums the part
 * that has been played so far. The two public functions differ in how they split the value into
 * runs and in which order they play them; CountUp does the rest for both.
 */
#include "shell/scene/Counter.h"

#include <algorithm>
#include <array>
#include <span>

#include "framework/core/Math.h"

namespace {

constexpr int kLargestPowerOfTen = 1'000'000'000;
constexpr int kDigitsOfInt = 10;
constexpr std::array kGroupUnits{1'000'000, 1000, 100, 10};
/// A shorter run is left to the smaller units.
constexpr int kShortestRun = 21;

/// `ticks` additions of `unit`.
struct Run {
    int unit = 0;
    int ticks = 0;
};

int CountUp(std::span<const Run> runs, float fraction) {
    int total = 0;
    for (const Run& run : runs) total += run.ticks;

    // Rounds down to whole ticks. 2350 has 2 + 3 + 5 = 10 ticks, so halfway 5 are spent and 2300
    // shows.
    int ticksLeft = static_cast<int>(total * std::clamp(fraction, 0.0f, 1.0f));
    int sum = 0;
    for (const Run& run : runs) {
        const int ticks = std::min(run.ticks, ticksLeft);
        sum += run.unit * ticks;
        ticksLeft -= ticks;
    }
    return sum;
}

}  // namespace

int GetCounterX(int value, float t, float duration) {
    if (value <= 0) return 0;
    std::array<Run, kDigitsOfInt> runs;
    int unit = kLargestPowerOfTen;
    // One run for each decimal digit. The tenth has unit 1, and the loop ends before the unit that
    // has become 0 could divide.
    for (Run& run : runs) {
        run = {unit, value / unit};
        value %= unit;
        unit /= 10;
    }
    return CountUp(runs, QLX::ShareOfTime(t, duration));
}

int GetCounter(int value, float fraction) {
    if (value <= 0) return 0;
    std::array<Run, kGroupUnits.size() + 1> runs;
    // Filled from the back, so the largest unit is played last. Runs left over at the front have
    // no ticks and add nothing.
    auto run = runs.rbegin();
    for (const int unit : kGroupUnits) {
        // One of each unit stays behind, so that the smaller ones have something to count.
        const int ticks = value / unit - 1;
        // For 2500 the thousands offer 1 tick and are skipped, the hundreds offer 24 and are
        // taken, and the 100 that remains is counted in ones.
        if (ticks < kShortestRun) continue;
        *run++ = {unit, ticks};
        value -= unit * ticks;
    }
    *run = {1, value};
    return CountUp(runs, fraction);
}
