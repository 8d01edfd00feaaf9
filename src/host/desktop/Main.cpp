/*
 * Starts the program in steps that each depend on the one before: answer the command line, create
 * the window's engine, settle the save folder, launch the host, then run the loop until exit. The
 * first step that fails ends the program with one line on stderr and a failing status.
 */
#include <SDL_error.h>
#include <SDL_filesystem.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/desktop/GameHost.h"
#include "host/desktop/SaveFolder.h"
#include "host/desktop/SystemOutside.h"
#include "host/desktop/WindowLoop.h"
#include "platform/engine/Files.h"

namespace {

constexpr engine::Size kWindowShape{9, 16};

constexpr char kUsage[] = "usage: vertigan [--help]";
constexpr char kHelp[] =
    "Vertigan Hero, a one-touch skateboarding game. Your rider drops into a half-pipe, flies off\n"
    "the lip and spins; click, or touch, anywhere to bring the board down. Tap after a full turn,\n"
    "when the wheels face the wall: late in that moment is Perfect. Land it and the next air is\n"
    "higher. Miss and the round is over.\n"
    "\n"
    "Its files (the record, the leaderboard, the last shared GIF and the analytics log) are in\n"
    "$XDG_DATA_HOME/vertigan/, usually ~/.local/share/vertigan/, and nowhere else.\n"
    "\n"
    "README.md, beside the source, tells every trick and what each file is.\n";

int Fail(const std::string& reason) {
    std::fprintf(stderr, "vertigan: %s\n", reason.c_str());
    return EXIT_FAILURE;
}

/// Nothing when the game is to start; otherwise the exit status, once the answer is printed.
std::optional<int> Answer(std::span<char*> arguments) {
    if (arguments.empty()) return std::nullopt;
    const bool help = std::string_view(arguments[0]) == "--help";
    if (help && arguments.size() == 1) {
        std::printf("%s\n\n%s", kUsage, kHelp);
        return EXIT_SUCCESS;
    }
    // Names the first argument that does not fit: for `-x` that is `-x` itself, but for `--help
    // more` it is `more`, because `--help` is valid only alone.
    return Fail(std::string("cannot use ") + arguments[help ? 1 : 0] +
                ": there is no such option; " + kUsage);
}

bool UsePreferencePath(std::string& error) {
    // The XDG rules ignore a relative path there, which SDL would take as it stands.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data != '/') {
        // Has to happen before SDL_GetPrefPath(), which reads the variable. An empty value is
        // removed as well, since its first character is the terminator and not a slash.
        unsetenv("XDG_DATA_HOME");
    }
    // SDL allocates the path, so SDL_free() must release it; the pointer does so on each way out.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "vertigan"),
                                                          SDL_free);
    if (!path) error = std::string("no folder to save in (") + SDL_GetError() + ")";
    // With no path the test stops before CanSaveIn(), so SDL's reason stays in `error`. Either
    // reason then gets the same advice added to it.
    if (!path || !CanSaveIn(path.get(), error)) {
        error += "; set XDG_DATA_HOME to one that can be written";
        return false;
    }
    engine::SetWritableDirectory(path.get());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own name is skipped, so a plain start gives an empty span and goes on.
    if (const auto status = Answer({argv + 1, argv + argc})) return *status;
    std::string error;
    auto engine = engine::Engine::CreateWindowed(kWindowShape, error);
    if (!engine) return Fail(error);
    if (!UsePreferencePath(error)) return Fail(error);

    // Declared before the host, and therefore destroyed after it.
    SystemOutside outside;
    GameHost host(std::move(engine), outside);
    if (!host.Launch(error)) return Fail(error);
    if (!WindowLoop(host).Run(error)) return Fail(error);
    return EXIT_SUCCESS;
}
