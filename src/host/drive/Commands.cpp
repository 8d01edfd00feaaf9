#include "host/drive/Commands.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "host/drive/Autoplay.h"
#include "host/drive/Driver.h"
#include "host/drive/EventLine.h"
#include "host/drive/Reports.h"

using engine::TouchPhase;

namespace {

/// Why a command failed.
using Failure = std::optional<std::string>;

constexpr std::string_view kBlanks = " \t\r";
constexpr int kLargestCount = std::numeric_limits<int>::max();
/// A finger may be dragged out of the view, but not out of the range of its pixels' type.
constexpr float kFarthestPixel = 1e6f;

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Cuts the first word off a trimmed text.
std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
    text = Trimmed(text.substr(word.size()));
    return word;
}

Failure Frames(Driver& driver, std::string_view arguments) {
    int count = 0;
    if (!ParseNumber(arguments, count, 0, kLargestCount)) return "expected a number of frames";
    for (int i = 0; i < count; ++i) driver.StepFrame();
    return {};
}

template <TouchPhase... kPhases>
Failure Touch(Driver& driver, std::string_view arguments) {
    engine::Point point;
    if (!ParseNumber(TakeWord(arguments), point.x, -kFarthestPixel, kFarthestPixel) ||
        !ParseNumber(arguments, point.y, -kFarthestPixel, kFarthestPixel)) {
        return "expected X and Y";
    }
    (driver.Touch(kPhases, point), ...);
    return {};
}

Failure PlayAirs(Driver& driver, std::string_view arguments) {
    int airs = 0;
    if (!ParseNumber(arguments, airs, 0, kLargestCount)) return "expected a number of airs";
    return Autoplay(driver, airs);
}

Failure PlayChallenge(Driver& driver, std::string_view arguments) {
    int challenge = 0;
    if (!ParseNumber(arguments, challenge, 0, kLargestCount)) return "expected its number";
    return AttemptChallenge(driver, challenge);
}

Failure Shot(Driver& driver, std::string_view arguments) {
    const std::string path(arguments);
    if (path.empty()) return "expected a file name";
    if (!driver.GetEngine().GetView().SaveFrame(path)) return "cannot write " + path;
    return {};
}

Failure Background(Driver& driver, std::string_view /*arguments*/) {
    driver.GetEngine().EnterBackground();
    return {};
}

Failure Foreground(Driver& driver, std::string_view /*arguments*/) {
    driver.GetEngine().EnterForeground();
    return {};
}

Failure LoseContext(Driver& driver, std::string_view /*arguments*/) {
    if (driver.GetEngine().LoseContext()) return {};
    EventLine("error").Add("message", "lose-context: no new context to be had").Print();
    std::quick_exit(EXIT_FAILURE);
}

Failure Look(Driver& driver, std::string_view /*arguments*/) {
    ReportState(driver);
    return {};
}

Failure Ads(Driver& driver, std::string_view arguments) {
    HouseAds& ads = driver.GetServices().ads;
    if (arguments == "none") {
        ads.SetStock(HouseAds::Stock::None);
    } else if (arguments == "videos") {
        ads.SetStock(HouseAds::Stock::RewardedVideos);
    } else if (arguments == "all") {
        ads.SetStock(HouseAds::Stock::All);
    } else {
        return "expected none, videos or all";
    }
    return {};
}

struct Command {
    std::string_view name;
    Failure (*run)(Driver&, std::string_view arguments);
    bool takesArguments = true;
};

constexpr Command kCommands[] = {
    {"frames", Frames},
    {"press", Touch<TouchPhase::Began>},
    {"move", Touch<TouchPhase::Moved>},
    {"release", Touch<TouchPhase::Ended>},
    {"tap", Touch<TouchPhase::Began, TouchPhase::Ended>},
    {"autoplay", PlayAirs},
    {"challenge", PlayChallenge},
    {"shot", Shot},
    {"ads", Ads},
    {.name = "background", .run = Background, .takesArguments = false},
    {.name = "foreground", .run = Foreground, .takesArguments = false},
    {.name = "lose-context", .run = LoseContext, .takesArguments = false},
    {.name = "look", .run = Look, .takesArguments = false},
};

Failure Run(Driver& driver, std::string_view name, std::string_view arguments) {
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) return "no such command";
    if (!command->takesArguments && !arguments.empty()) return "expected no arguments";
    return command->run(driver, arguments);
}

}  // namespace

void RunCommand(Driver& driver, std::string_view line) {
    line = Trimmed(line);
    if (line.empty()) return;
    const std::string_view name = TakeWord(line);
    if (const Failure failure = Run(driver, name, line)) {
        EventLine("error").Add("message", std::string(name) + ": " + *failure).Print();
    } else {
        ReportDone(driver);
    }
}

void ReportDone(Driver& driver) {
    EventLine("done")
        .Add("frame", driver.GetFrame())
        .Add("draws", driver.GetEngine().Statistics().draws)
        .Print();
}
