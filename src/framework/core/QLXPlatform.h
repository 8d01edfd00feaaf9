#pragma once

#include <cstdint>

namespace QLX {

/// The framework's view of the operating system. Time and chance come from the engine, so that a
/// host can simulate them.
class QLXPlatform {
public:
    QLXPlatform() = delete;

    static void Initialize(int /*argc*/, char** /*argv*/) {}
    static void RegisterTermination(void (*function)());
    /// Calls the registered functions, the latest first, and forgets them.
    static void Terminate();

    static void Sleep(unsigned milliseconds);
    /// Whole seconds since 1970.
    static uint64_t GetEpochTime();
    static uint32_t GetRandom();

    // A phone application has no folders to move between and no capabilities to report.
    static unsigned GetCurrentDirectory(char* /*buffer*/, unsigned /*size*/) { return 0; }
    static bool SetCurrentDirectory(const char* /*path*/) { return true; }
    static void SetProcessDirectory(const char* /*path*/) {}
    static const char* GetProcessDirectory() { return nullptr; }
    static bool IsNetworkAvailable() { return false; }
    static unsigned GetCapabilities() { return 0; }

    /// Prints `text` as a line of standard output and adds it, without the break, to the log.
    static void DebugOutput(const char* text);
    static const char* GetDebugLog();
    static void ClearDebugLog();
};

}  // namespace QLX
