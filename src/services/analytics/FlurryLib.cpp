/*
 * Forwards the game's log calls to the analytics plug-in. The plug-in is looked up anew for each
 * call, so one installed later receives the calls that follow, and without one they are dropped.
 * The free functions take the same path through the singleton.
 */
#include "services/analytics/FlurryLib.h"

#include "platform/kit/Analytics.h"

namespace {

kit::EventParams ToMap(const FlurryParams& params) {
    kit::EventParams map;
    for (const FlurryParams::FlurryParam& param : params.GetParams()) {
        // Keeps the first value when a name occurs twice: "level" given as 1 and then as 2 is sent
        // as 1.
        map.try_emplace(param.name.GetString(), param.value.GetString());
    }
    return map;
}

}  // namespace

void FlurryLib::Initialize(const char* /*key*/) {
    kit::Analytics().Initialize();
}

void FlurryLib::StartSession() {
    kit::Analytics().StartSession();
}

void FlurryLib::EndSession() {
    kit::Analytics().EndSession();
}

void FlurryLib::LogEvent(const char* name, bool timed) {
    // The plug-in takes a std::string, which cannot be built from null, so `name` must point to a
    // text.
    kit::Analytics().LogEvent(name, {}, timed);
}

void FlurryLib::LogEvent(const char* name, const FlurryParams& params, bool timed) {
    kit::Analytics().LogEvent(name, ToMap(params), timed);
}

void FlurryLib::EndTimedEvent(const char* name) {
    kit::Analytics().EndTimedEvent(name, {});
}

void FlurryLib::EndTimedEvent(const char* name, const FlurryParams& params) {
    kit::Analytics().EndTimedEvent(name, ToMap(params));
}

void FlurryLib::LogError(const char* id, const char* message) {
    kit::Analytics().LogError(id, message, "");
}

void LogEvent(const char* name, bool timed) {
    FlurryLib::GetInstance()->LogEvent(name, timed);
}

void LogEvent(const char* name, const FlurryParams& params, bool timed) {
    FlurryLib::GetInstance()->LogEvent(name, params, timed);
}
