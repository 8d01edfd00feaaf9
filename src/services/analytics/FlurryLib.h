#pragma once

#include "framework/core/Singleton.h"
#include "services/analytics/Buckets.h"
#include "services/analytics/FlurryParams.h"

/// Hands the game's log to the analytics plug-in. Used on the GL thread.
class FlurryLib : public QLX::Singleton<FlurryLib> {
public:
    /// The plug-in reads its own settings, so the key is not used.
    void Initialize(const char* key);
    void StartSession();
    void EndSession();

    void LogEvent(const char* name, bool timed);
    void LogEvent(const char* name, const FlurryParams& params, bool timed);
    void EndTimedEvent(const char* name);
    void EndTimedEvent(const char* name, const FlurryParams& params);
    void LogError(const char* id, const char* message);
};

void LogEvent(const char* name, bool timed = false);
void LogEvent(const char* name, const FlurryParams& params, bool timed = false);
