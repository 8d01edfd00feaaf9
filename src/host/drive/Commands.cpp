/*
 * Turns a line of text into one call on the driver and answers it with a "done" or "error" line.
 * RunCommand trims the line and cuts off its first word, then Run looks that word up in a table,
 * whose handlers parse the rest. A handler returns nothing on success or else a reason, which
 * RunCommand prints after the command's name. Handlers check their arguments before they act, so a
 * badly written command leaves the game as it was. A run that cannot go on ends the process from
 * inside its command.
 */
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
/// Half an hour of play at 60 frames a second: a caller who asks for more has made a mistake,
/// and would wait for ever.
constexpr int kMostFrames = 100000;
/// Each air may take half a minute of play.
constexpr int kMostAirs = 100;
/// Of what a caller wrote, an error repeats no more than this many bytes.
constexpr size_t kLongestEcho = 64;
/// A finger may be dragged out of the view, but not out of the range of its pixels' type.
constexpr float kFarthestPixel = 1e6f;

std::string_view Trimmed(std::string_view text) {
    // In a text of nothing but blanks the search finds npos, which min turns into the size, so
    // everything is removed. The next search then gives npos too, and npos + 1 wraps to 0, which
    // makes the result empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// The start of `text`, cut between two characters.
std::string Echo(std::string_view text) {
    if (text.size() <= kLongestEcho) return std::string(text);
    // text[end] is the first byte left out. While it is a UTF-8 continuation byte the cut moves
    // back: with a two-byte character at bytes 63 and 64, end goes from 64 to 63 and the whole
    // character is dropped.
    size_t end = kLongestEcho;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

/// Cuts the first word off a trimmed text.
std::string_view TakeWord(std::string_view& text) {
    // Without a blank the search gives npos, so the word is the whole text and nothing is left
    // over. "12  40" gives "12" and leaves "40", already trimmed for the next call.
    const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
    text = Trimmed(text.substr(word.size()));
    return word;
}

/// `count` of `what`, from 0 to `most`.
Failure ParseCount(std::string_view text, int& count, int most, const std::string& what) {
    // Parsing accepts any count up to the largest int, so that 200000 frames is refused with the
    // limit of 100000 and not as something that is no number. A negative or longer number gets the
    // first message.
    if (!ParseNumber(text, count, 0, kLargestCount)) return "expected a number of " + what;
    if (count > most) return "at most " + std::to_string(most) + " " + what + " at a time";
    return {};
}

Failure Frames(Driver& driver, std::string_view arguments) {
    int count = 0;
    if (Failure failure = ParseCount(arguments, count, kMostFrames, "frames")) return failure;
    // A frame that fails ends the process inside StepFrame, so the loop has no failure to pass on.
    for (int i = 0; i < count; ++i) driver.StepFrame();
    return {};
}

// The phases are delivered in the order they are listed, all at the same point. A tap is therefore
// Began and Ended with no frame between them.
template <TouchPhase... kPhases>
Failure Touch(Driver& driver, std::string_view arguments) {
    engine::Point point;
    // TakeWord shortens `arguments` to what follows X, so X has to be read first. A third word
    // makes Y fail, because ParseNumber must use up its whole text.
    if (!ParseNumber(TakeWord(arguments), point.x, -kFarthestPixel, kFarthestPixel) ||
        !ParseNumber(arguments, point.y, -kFarthestPixel, kFarthestPixel)) {
        return "expected X and Y";
    }
    (driver.Touch(kPhases, point), ...);
    return {};
}

Failure PlayAirs(Driver& driver, std::string_view arguments) {
    int airs = 0;
    if (Failure failure = ParseCount(arguments, airs, kMostAirs, "airs")) return failure;
    return Autoplay(driver, airs);
}

Failure PlayChallenge(Driver& driver, std::string_view arguments) {
    int challenge = 0;
    if (!ParseNumber(arguments, challenge, 0, kLargestCount)) return "expected its number";
    return AttemptChallenge(driver, challenge);
}

Failure Shot(Driver& driver, std::string_view arguments) {
    // The rest of the line is one path, so a file name may have blanks inside it, though not at
    // its ends.
    const std::string path(arguments);
    if (path.empty()) return "expected a file name";
    if (!driver.GetEngine().GetView().SaveFrame(path)) return "cannot write " + Echo(path);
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
    // Print flushes the line before quick_exit, which runs no destructors or atexit handlers. No
    // "done" follows.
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
    // When false, Run refuses any arguments before the handler is called, which is why such
    // handlers ignore theirs.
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
    // Names must match exactly, including case. A search without a match gives the end of the
    // table, which must not be dereferenced.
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
    // TakeWord has left only the arguments in `line`.
    if (const Failure failure = Run(driver, name, line)) {
        EventLine("error").Add("message", Echo(name) + ": " + *failure).Print();
    } else {
        ReportDone(driver);
    }
}

// Closes a command that worked. It is also printed once after the launch, so a caller can wait for
// it before sending the first command.
void ReportDone(Driver& driver) {
    EventLine("done")
        .Add("frame", driver.GetFrame())
        .Add("draws", driver.GetEngine().Statistics().draws)
        .Print();
}
