/*
 * Builds one JSON object piece by piece and writes it as a line. The constructor opens the outer
 * object and Print closes it, so whatever is begun between them must be ended, and Print comes
 * last and once.
 */
#include "host/drive/EventLine.h"

#include <rapidjson/memorystream.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

bool IsUtf8(std::string_view text) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    // The size ends the loop, not a zero byte, so text with a zero inside is checked to its end.
    for (unsigned codePoint = 0; stream.Tell() < text.size();) {
        if (!rapidjson::UTF8<>::Decode(stream, &codePoint)) return false;
    }
    return true;
}

}  // namespace

EventLine::EventLine(std::string_view event) {
    BeginObject().Add("event", event);
}

EventLine& EventLine::BeginObject(std::string_view key) {
    if (!key.empty()) Key(key);
    m_writer.StartObject();
    return *this;
}

EventLine& EventLine::EndObject() {
    m_writer.EndObject();
    return *this;
}

EventLine& EventLine::BeginArray(std::string_view key) {
    Key(key);
    m_writer.StartArray();
    return *this;
}

EventLine& EventLine::EndArray() {
    m_writer.EndArray();
    return *this;
}

void EventLine::Print() {
    EndObject();
    std::puts(m_buffer.GetString());
    std::fflush(stdout);
}

void EventLine::Text(std::string_view text) {
    // A path or a bad command may hold any bytes, and the line has to stay JSON.
    std::string valid(text);
    if (!IsUtf8(text))
        std::ranges::replace_if(
            valid, [](unsigned char c) { return c > 0x7F; }, '?');
    m_writer.String(valid.c_str(), static_cast<rapidjson::SizeType>(valid.size()));
}
