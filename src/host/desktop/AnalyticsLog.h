#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/kit/Analytics.h"

/// Writes the analytics events to a local file, a line each. A full file replaces the one before
/// it, FILE.old, so the two together stay bounded.
class AnalyticsLog : public kit::AnalyticsPlugin {
public:
    using Observer = std::function<void(const std::string& name, const kit::EventParams&)>;

    static constexpr uintmax_t kMaxFileBytes = 128 * 1024;

    explicit AnalyticsLog(std::filesystem::path file) : m_file(std::move(file)) {}

    /// Told of every logged event.
    void SetObserver(Observer observer) { m_observer = std::move(observer); }

    void LogEvent(const std::string& name, const kit::EventParams& params, bool timed) override;
    void EndTimedEvent(const std::string& name, const kit::EventParams& params) override;
    void LogError(const std::string& id, const std::string& message,
                  const std::string& details) override;

private:
    void Append(const std::string& name, const kit::EventParams& params) const;

    std::filesystem::path m_file;
    Observer m_observer;
};
