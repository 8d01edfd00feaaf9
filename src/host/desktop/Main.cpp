#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "host/desktop/GameHost.h"
#include "host/desktop/SystemOutside.h"
#include "host/desktop/WindowLoop.h"
#include "platform/engine/Files.h"

namespace {

constexpr engine::Size kWindowShape{9, 16};

int Fail(const std::string& reason) {
    std::fprintf(stderr, "vertigan: %s\n", reason.c_str());
    return EXIT_FAILURE;
}

/// A game that could not keep its record would lose all that the player earns in it.
bool UsePreferencePath(std::string& error) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "vertigan"),
                                                          SDL_free);
    if (path && access(path.get(), W_OK) == 0) {
        engine::SetWritableDirectory(path.get());
        return true;
    }
    const std::string reason =
        path ? std::string(path.get()) + ": " + std::strerror(errno) : SDL_GetError();
    error = "no folder to save in (" + reason + "); set XDG_DATA_HOME to one that can be written";
    return false;
}

}  // namespace

int main() {
    std::string error;
    auto engine = engine::Engine::CreateWindowed(kWindowShape, error);
    if (!engine) return Fail(error);
    if (!UsePreferencePath(error)) return Fail(error);

    SystemOutside outside;
    GameHost host(std::move(engine), outside);
    if (!host.Launch(error)) return Fail(error);
    if (!WindowLoop(host).Run(error)) return Fail(error);
    return EXIT_SUCCESS;
}
