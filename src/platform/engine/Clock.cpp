/*
 * Gives the time from the system's clocks or from a simulated one. Both simulated times are built
 * on one elapsed count, so they advance together.
 */
#include "platform/engine/Clock.h"

#include <atomic>

namespace engine {
namespace {

using std::chrono::nanoseconds;

std::atomic<bool> g_simulated = false;
std::atomic<nanoseconds::rep> g_simulatedStart = 0;
std::atomic<nanoseconds::rep> g_simulatedElapsed = 0;

}  // namespace

nanoseconds MonotonicTime() {
    if (g_simulated) return nanoseconds(g_simulatedElapsed.load());
    return std::chrono::steady_clock::now().time_since_epoch();
}

nanoseconds EpochTime() {
    if (g_simulated) return nanoseconds(g_simulatedStart + g_simulatedElapsed);
    return std::chrono::system_clock::now().time_since_epoch();
}

void UseSimulatedClock(nanoseconds epochTime) {
    g_simulatedStart = epochTime.count();
    g_simulatedElapsed = 0;
    // Set last, so that a thread that sees the flag also sees the new start and the elapsed count
    // of 0.
    g_simulated = true;
}

void AdvanceSimulatedClock(nanoseconds elapsed) {
    g_simulatedElapsed += elapsed.count();
}

void UseSystemClock() {
    g_simulated = false;
}

}  // namespace engine
