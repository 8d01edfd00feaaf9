#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view text)>;

/// Writes one line, formatted as by `printf`. Any thread may call it.
[[gnu::format(printf, 3, 4)]] void Log(LogLevel level, const char* tag, const char* format, ...);

/// An empty sink restores the default, which writes warnings and errors to standard error.
/// The sink runs under the log's lock, so it must not log.
void SetLogSink(LogSink sink);

}  // namespace engine
