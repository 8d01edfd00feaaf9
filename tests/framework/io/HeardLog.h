#pragma once

#include <string>
#include <vector>

#include "platform/engine/Log.h"

/// The lines of the engine's log, kept while this lives instead of being written.
class HeardLog {
public:
    HeardLog() {
        engine::SetLogSink([this](auto, std::string_view tag, std::string_view text) {
            lines.push_back(std::string(tag) + ": " + std::string(text));
        });
    }
    ~HeardLog() { engine::SetLogSink({}); }
    HeardLog(const HeardLog&) = delete;
    HeardLog& operator=(const HeardLog&) = delete;

    std::vector<std::string> lines;
};
