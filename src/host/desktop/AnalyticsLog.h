#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/kit/Analytics.h"

/// Writes the analytics events to a local file, a line each. A full file replaces the one before
/// it, FILE.old, so the two together stay bounded. The log appends only to a file of its own: a
/// link, a file with other links or anything else at the name is replaced by a new log. A log that
/// can be neither opened nor replaced is passed over for the rest of the run.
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
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using File = std::unique_ptr<std::FILE, Closer>;

    void Append(const std::string& name, const kit::EventParams& params);
    /// Moves a log that `bytes` more would overfill aside first. Null when it cannot be written.
    File OpenWithRoomFor(uintmax_t bytes);
    /// Null when the log cannot be written; `size` is what it holds already.
    File Open(uintmax_t& size);
    /// Null unless a regular file of the log's own stands at the name, a file no other name leads
    /// to.
    File OpenOwnFile(uintmax_t& size) const;
    /// Puts a new, empty file in place of whatever stands at the name, then opens it.
    File StartAfresh(uintmax_t& size) const;
    /// Says why the log is not written, and writes no more.
    void PassOver(const std::string& reason);

    std::filesystem::path m_file;
    Observer m_observer;
    bool m_passedOver = false;
};
