#include "host/desktop/AnalyticsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iomanip>
#include <sstream>
#include <system_error>

#include "framework/core/QLXPlatform.h"
#include "framework/io/FileStream.h"
#include "platform/engine/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "analytics";

/// Only a regular file that no other name leads to is the log's own, to append to.
bool IsOwnFile(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_nlink == 1;
}

/// What stands at a name in place of a log of its own.
std::string Describe(const struct stat& status) {
    if (S_ISLNK(status.st_mode)) return "a link";
    if (S_ISDIR(status.st_mode)) return "a folder";
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    return "a file with " + std::to_string(status.st_nlink) + " links";
}

}  // namespace

void AnalyticsLog::LogEvent(const std::string& name, const kit::EventParams& params,
                            bool /*timed*/) {
    if (m_observer) m_observer(name, params);
    Append(name, params);
}

void AnalyticsLog::EndTimedEvent(const std::string& name, const kit::EventParams& params) {
    Append(name + ".End", params);
}

void AnalyticsLog::LogError(const std::string& id, const std::string& message,
                            const std::string& details) {
    Append("Error", {{"Id", id}, {"Message", message}, {"Details", details}});
}

void AnalyticsLog::Append(const std::string& name, const kit::EventParams& params) {
    if (m_passedOver) return;
    std::ostringstream line;
    line << QLX::QLXPlatform::GetEpochTime() << ' ' << name;
    for (const auto& [key, value] : params) line << ' ' << key << '=' << std::quoted(value);
    line << '\n';

    // A log that cannot be written is no reason to trouble the player.
    const std::string text = line.str();
    if (const File log = OpenWithRoomFor(text.size())) std::fputs(text.c_str(), log.get());
}

AnalyticsLog::File AnalyticsLog::OpenWithRoomFor(uintmax_t bytes) {
    uintmax_t size = 0;
    File log = Open(size);
    if (!log || size + bytes <= kMaxFileBytes) return log;
    log.reset();
    // The rename neither opens nor follows what stands at the old name, but a folder stops it.
    const fs::path old = m_file.string() + ".old";
    std::error_code error;
    fs::rename(m_file, old, error);
    if (!error) return Open(size);
    PassOver("cannot move " + m_file.string() + " to " + old.string() + ": " + error.message());
    return nullptr;
}

AnalyticsLog::File AnalyticsLog::Open(uintmax_t& size) {
    if (File log = OpenOwnFile(size)) return log;
    const std::error_code openError(errno, std::generic_category());
    struct stat status {};
    if (lstat(m_file.c_str(), &status) != 0) {
        if (File log = StartAfresh(size)) return log;
        PassOver("cannot make " + m_file.string());
        return nullptr;
    }
    if (IsOwnFile(status)) {
        PassOver("cannot open " + m_file.string() + " (" + openError.message() + ")");
        return nullptr;
    }
    // Written through, another name would get the events; and a FIFO or a device may never end.
    const std::string what = m_file.string() + " is " + Describe(status);
    if (File log = StartAfresh(size)) {
        engine::Log(engine::LogLevel::Warning, kTag, "%s: a new log is started in its place",
                    what.c_str());
        return log;
    }
    PassOver(what + " and cannot be replaced");
    return nullptr;
}

AnalyticsLog::File AnalyticsLog::OpenOwnFile(uintmax_t& size) const {
    const int descriptor =
        QLX::OpenRegularDescriptor(m_file.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    File log(fstat(descriptor, &status) == 0 && IsOwnFile(status) ? fdopen(descriptor, "a")
                                                                  : nullptr);
    if (!log) {
        close(descriptor);
        return nullptr;
    }
    size = status.st_size;
    return log;
}

AnalyticsLog::File AnalyticsLog::StartAfresh(uintmax_t& size) const {
    QLX::FileStream file;
    return file.CreateAfresh(m_file.c_str()) && file.Close(&file) ? OpenOwnFile(size) : nullptr;
}

void AnalyticsLog::PassOver(const std::string& reason) {
    m_passedOver = true;
    engine::Log(engine::LogLevel::Warning, kTag, "%s: the events are not logged", reason.c_str());
}
