/*
 * Reads the command line as pairs of a name and a value, on top of the default options. A table
 * holds for each option its name, the wording of its value and the function that stores it. Use
 * finds the row and words any refusal; the first refusal ends the parsing and gets the usage line
 * added.
 */
#include "host/drive/Options.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;
constexpr int kLowestFps = 1;
constexpr int kHighestFps = 10000;
constexpr uint32_t kLargestSeed = std::numeric_limits<uint32_t>::max();

constexpr char kUsage[] =
    "usage: vertigan-drive [--size 576x1024] [--fps 60] [--seed 1] [--data DIR] [--assets DIR]";

bool ParseSize(std::string_view text, engine::Size& size) {
    // "576x1024" splits into 576 and 1024. "576x1024x2" is refused, because the height would be
    // "1024x2", which is not a number as a whole.
    const size_t cross = text.find('x');
    return cross != std::string_view::npos &&
           ParseNumber(text.substr(0, cross), size.width, kSmallestSide, kLargestSide) &&
           ParseNumber(text.substr(cross + 1), size.height, kSmallestSide, kLargestSide);
}

struct Option {
    std::string_view name;
    /// What the value must be, and for a number its range, for the line that refuses it.
    std::string_view form;
    // The two limits serve only the message. `parse` checks the value itself, so both must be
    // given the same range; equal limits mean that there is none to describe.
    int64_t low = 0;
    int64_t high = 0;
    bool (*parse)(std::string_view value, Options& options) = nullptr;

    std::string DescribeValue() const {
        std::string text(form);
        if (low < high) text += " from " + std::to_string(low) + " to " + std::to_string(high);
        return text;
    }
};

const std::array kOptions{
    Option{"--size", "WIDTHxHEIGHT, each", kSmallestSide, kLargestSide,
           [](std::string_view value, Options& options) { return ParseSize(value, options.size); }},
    Option{"--fps", "a number", kLowestFps, kHighestFps,
           [](std::string_view value, Options& options) {
               // The lower limit keeps the driver's 1 / fps finite, with a frame of at most one
               // second.
               return ParseNumber<double>(value, options.fps, kLowestFps, kHighestFps);
           }},
    Option{"--seed", "a whole number", 0, kLargestSeed,
           [](std::string_view value, Options& options) {
               return ParseNumber(value, options.seed, 0, kLargestSeed);
           }},
    Option{"--data", "a folder", 0, 0,
           [](std::string_view value, Options& options) {
               // The assignment yields the stored string, so an empty value is refused. Empty is
               // what the field holds when the option is not given.
               return !(options.dataDirectory = value).empty();
           }},
    Option{"--assets", "a folder", 0, 0,
           [](std::string_view value, Options& options) {
               return !(options.assetsDirectory = value).empty();
           }},
};

/// Empty when the option and its value are used; otherwise why not.
std::string Use(std::span<const std::string_view> arguments, size_t at, Options& options) {
    const std::string name(arguments[at]);
    const auto* const option = std::ranges::find(kOptions, arguments[at], &Option::name);
    if (option == kOptions.end()) return "cannot use " + name + ": there is no such option";
    // With an odd number of arguments the last name has no value, and reading the next element
    // would run past the end.
    if (at + 1 == arguments.size()) {
        return "cannot use " + name + " without a value: it takes " + option->DescribeValue();
    }
    if (option->parse(arguments[at + 1], options)) return "";
    return "cannot use " + name + " " + std::string(arguments[at + 1]) + ": it takes " +
           option->DescribeValue();
}

}  // namespace

std::optional<Options> ParseOptions(std::span<const std::string_view> arguments,
                                    std::string& error) {
    Options options;
    // Names stand at even places. A repeated option overwrites the earlier one: "--seed 1 --seed
    // 2" leaves 2.
    for (size_t i = 0; i < arguments.size(); i += 2) {
        if (const std::string refusal = Use(arguments, i, options); !refusal.empty()) {
            error = refusal + "; " + kUsage;
            return std::nullopt;
        }
    }
    return options;
}
