/*
 * Carries out the platform calls with the engine's clock and random source, `nanosleep` and
 * standard output. The registered functions and the debug log live in two file-level objects that
 * persist between calls.
 */
#include "framework/core/QLXPlatform.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Random.h"

namespace QLX {
namespace {

Array<void (*)()> g_terminations;
CString<char> g_debugLog;

}  // namespace

void QLXPlatform::RegisterTermination(void (*function)()) {
    g_terminations.Push(function);
}

void QLXPlatform::Terminate() {
    // Counting down from the size at the start means that a function registered during this loop
    // is not called.
    for (int i = g_terminations.GetCount() - 1; i >= 0; --i) g_terminations[i]();
    g_terminations.Purge();
}

// The nanoseconds must stay below a billion, so whole seconds are split off: 1500 ms becomes 1 s
// and 500000000 ns.
void QLXPlatform::Sleep(unsigned milliseconds) {
    // A signal cuts the sleep short, and what is left is not slept.
    const timespec span = {.tv_sec = milliseconds / 1000,
                           .tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000};
    nanosleep(&span, nullptr);
}

uint64_t QLXPlatform::GetEpochTime() {
    return std::chrono::duration_cast<std::chrono::seconds>(engine::EpochTime()).count();
}

uint32_t QLXPlatform::GetRandom() {
    return engine::NextRandom();
}

void QLXPlatform::DebugOutput(const char* text) {
    if (!text) return;
    std::puts(text);
    g_debugLog += text;
}

const char* QLXPlatform::GetDebugLog() {
    return g_debugLog.GetString();
}

void QLXPlatform::ClearDebugLog() {
    g_debugLog.Clear();
}

}  // namespace QLX
