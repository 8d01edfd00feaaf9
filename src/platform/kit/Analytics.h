#pragma once

#include <map>
#include <string>

namespace kit {

using EventParams = std::map<std::string, std::string>;

/// Where analytics events go. This base drops them all: a host overrides what it has a use for.
class AnalyticsPlugin {
public:
    /// Uninstalls the plug-in if it is the installed one.
    virtual ~AnalyticsPlugin();

    virtual void Initialize() {}
    virtual void StartSession() {}
    virtual void EndSession() {}
    virtual void LogEvent(const std::string& /*name*/, const EventParams&, bool /*timed*/) {}
    virtual void EndTimedEvent(const std::string& /*name*/, const EventParams&) {}
    virtual void LogError(const std::string& /*id*/, const std::string& /*message*/,
                          const std::string& /*details*/) {}
};

/// The host keeps the plug-in alive. Null uninstalls.
void InstallAnalytics(AnalyticsPlugin* plugin);
/// The installed plug-in, or one that does nothing.
AnalyticsPlugin& Analytics();

}  // namespace kit
