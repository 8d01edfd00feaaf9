#include "host/desktop/AnalyticsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iomanip>
#include <sstream>

#include "framework/core/QLXPlatform.h"
#include "framework/io/FileStream.h"
#include "platform/engine/Log.h"

namespace fs = std::filesystem;

namespace {

/// Something other than a file stands at the name: a link, which the log does not follow, a
/// folder, a FIFO or a device.
bool StandsInTheWay(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    return !error && fs::exists(status) && !fs::is_regular_file(status);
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
    const int descriptor =
        QLX::OpenRegularDescriptor(m_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW);
    if (descriptor < 0) {
        if (StandsInTheWay(m_file)) PassOver(m_file.string() + " is not a regular file");
        return nullptr;
    }
    struct stat status {};
    File log(fstat(descriptor, &status) == 0 ? fdopen(descriptor, "a") : nullptr);
    if (!log) {
        close(descriptor);
        return nullptr;
    }
    size = status.st_size;
    return log;
}

void AnalyticsLog::PassOver(const std::string& reason) {
    m_passedOver = true;
    engine::Log(engine::LogLevel::Warning, "analytics", "%s: the events are not logged",
                reason.c_str());
}
