#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <string_view>

/// One line of the scripted host's output: a JSON object that names its event first.
///
///     EventLine("score").Add("frame", 7).Add("value", 207).Print();
class EventLine {
public:
    explicit EventLine(std::string_view event);

    /// Takes a truth value, an integer or a text.
    template <typename T>
    EventLine& Add(std::string_view key, const T& value) {
        Key(key);
        return Item(value);
    }
    /// Adds to the array that is open.
    template <typename T>
    EventLine& Item(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            m_writer.Bool(value);
        } else if constexpr (std::is_integral_v<T>) {
            m_writer.Int64(value);
        } else {
            Text(value);
        }
        return *this;
    }

    /// Without a key, the object is an item of the array that is open.
    EventLine& BeginObject(std::string_view key = {});
    EventLine& EndObject();
    EventLine& BeginArray(std::string_view key);
    EventLine& EndArray();

    /// Writes the line to standard output and flushes it.
    void Print();

private:
    void Key(std::string_view key) { Text(key); }
    void Text(std::string_view text);

    rapidjson::StringBuffer m_buffer;
    rapidjson::Writer<rapidjson::StringBuffer> m_writer{m_buffer};
};
