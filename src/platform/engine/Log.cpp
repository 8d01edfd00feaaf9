/*
 * Formats a line on the caller's stack, then hands it to the installed sink, or to standard error
 * when there is none, under one mutex that also guards replacing the sink.
 */
#include "platform/engine/Log.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kLongestLine = 2048;

std::mutex g_mutex;

// Never destroyed: the destructors of other globals may still log.
LogSink& Sink() {
    static auto* const sink = new LogSink;
    return *sink;
}

}  // namespace

void Log(LogLevel level, const char* tag, const char* format, ...) {
    std::array<char, kLongestLine> text;
    va_list arguments;
    va_start(arguments, format);
    // Text beyond 2047 characters is cut off, and the result still ends in a null.
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);

    const std::scoped_lock lock(g_mutex);
    if (Sink()) {
        Sink()(level, tag, text.data());
    } else if (level >= LogLevel::Warning) {
        std::fprintf(stderr, "%s: %s\n", tag, text.data());
    }
}

void SetLogSink(LogSink sink) {
    const std::scoped_lock lock(g_mutex);
    Sink() = std::move(sink);
}

}  // namespace engine
