#include "host/drive/Options.h"

#include <limits>

namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;
constexpr double kHighestFps = 10000;

constexpr char kUsage[] =
    "usage: vertigan-drive [--size 576x1024] [--fps 60] [--seed 1] [--data DIR] [--assets DIR]";

bool ParseSize(std::string_view text, engine::Size& size) {
    const size_t cross = text.find('x');
    return cross != std::string_view::npos &&
           ParseNumber(text.substr(0, cross), size.width, kSmallestSide, kLargestSide) &&
           ParseNumber(text.substr(cross + 1), size.height, kSmallestSide, kLargestSide);
}

bool ParseOption(std::string_view name, std::string_view value, Options& options) {
    if (name == "--size") return ParseSize(value, options.size);
    if (name == "--fps") return ParseNumber(value, options.fps, 1, kHighestFps);
    if (name == "--seed") {
        return ParseNumber(value, options.seed, 0, std::numeric_limits<uint32_t>::max());
    }
    if (name == "--data") return !(options.dataDirectory = value).empty();
    if (name == "--assets") return !(options.assetsDirectory = value).empty();
    return false;
}

}  // namespace

std::optional<Options> ParseOptions(std::span<const std::string_view> arguments,
                                    std::string& error) {
    Options options;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 == arguments.size() || !ParseOption(arguments[i], arguments[i + 1], options)) {
            error = "cannot use " + std::string(arguments[i]) + "; " + kUsage;
            return std::nullopt;
        }
    }
    return options;
}
