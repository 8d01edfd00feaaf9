#include "host/desktop/AnalyticsLog.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "framework/core/QLXPlatform.h"

namespace fs = std::filesystem;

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

void AnalyticsLog::Append(const std::string& name, const kit::EventParams& params) const {
    std::ostringstream line;
    line << QLX::QLXPlatform::GetEpochTime() << ' ' << name;
    for (const auto& [key, value] : params) line << ' ' << key << '=' << std::quoted(value);
    line << '\n';

    // A log that cannot be written is no reason to trouble the player.
    std::error_code error;
    const uintmax_t size = fs::file_size(m_file, error);
    if (!error && size + line.str().size() > kMaxFileBytes) {
        fs::rename(m_file, m_file.string() + ".old", error);
        if (error) return;
    }
    std::ofstream(m_file, std::ios::app) << line.str();
}
