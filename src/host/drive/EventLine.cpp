#include "host/drive/EventLine.h"

#include <cstdio>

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
    m_writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
}
