#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Geometry.h"

/// How a scripted run is set up.
struct Options {
    engine::Size size{576, 1024};
    double fps = 60;
    uint32_t seed = 1;
    std::string dataDirectory;    ///< Empty for a new install that is thrown away afterwards.
    std::string assetsDirectory;  ///< Empty for the build's.
};

/// Nothing, with one line in `error`, when the arguments are wrong.
std::optional<Options> ParseOptions(std::span<const std::string_view> arguments,
                                    std::string& error);

/// False unless the whole text is a number from `low` to `high`.
template <typename T>
bool ParseNumber(std::string_view text, T& number, std::type_identity_t<T> low,
                 std::type_identity_t<T> high) {
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, number);
    return status == std::errc() && stop == end && number >= low && number <= high;
}
