#pragma once

#include <chrono>

namespace engine {

/// Time since an arbitrary moment. It never runs backwards while the same clock is in use.
std::chrono::nanoseconds MonotonicTime();

/// Wall-clock time since 1970-01-01.
std::chrono::nanoseconds EpochTime();

/// Stops both clocks, the monotonic one at 0 and the wall clock at `epochTime`. From then on only
/// `AdvanceSimulatedClock` moves them.
void UseSimulatedClock(std::chrono::nanoseconds epochTime);
void AdvanceSimulatedClock(std::chrono::nanoseconds elapsed);
void UseSystemClock();

}  // namespace engine
